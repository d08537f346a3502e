object Form1: TForm1
  Left = 227
  Top = 229
  Width = 696
  Height = 354
  Caption = 'Wyntra Calendar demo'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object ColorDialog1: TColorDialog
  end
  object btnCreate: TSpeedButton
    Left = 24
    Top = 264
    Width = 25
    Height = 25
    Hint = 'Create Calendar'
    NumGlyphs = 2
    ShowHint = True
    OnClick = btnCreateClick
  end
  object btnDestroy: TSpeedButton
    Left = 56
    Top = 264
    Width = 25
    Height = 25
    Hint = 'Destroy Calendar'
    Enabled = False
    NumGlyphs = 2
    ShowHint = True
    OnClick = btnDestroyClick
  end
  object Bevel1: TBevel
    Left = 28
    Top = 20
    Width = 209
    Height = 213
  end
  object PageControl1: TPageControl
    Left = 264
    Top = 24
    Width = 385
    Height = 269
    ActivePage = tsColors
    Enabled = False
    TabOrder = 0
    object tsColors: TTabSheet
      Left = 4
      Top = 27
      Width = 377
      Height = 238
      Caption = 'Color settings'
      object Label4: TLabel
        Left = 24
        Top = 16
        Width = 109
        Height = 11
        Caption = '&Caption during Yearview'
        FocusControl = editCaption
      end
      object editCaption: TEdit
        Left = 168
        Top = 16
        Width = 161
        Height = 21
        TabOrder = 1
        Text = 'Select month'
        OnChange = editCaptionChange
      end
      object GroupBox1: TGroupBox
        Left = 16
        Top = 48
        Width = 345
        Height = 137
        Caption = 'Color attributes'
        TabOrder = 0
        object Label1: TLabel
          Left = 16
          Top = 24
          Width = 40
          Height = 11
          Caption = '&Element:'
          FocusControl = cboColorItems
        end
        object Label3: TLabel
          Left = 16
          Top = 48
          Width = 42
          Height = 11
          Caption = 'Example:'
        end
        object cboColorItems: TComboBox
          Left = 96
          Top = 16
          Width = 217
          Height = 21
          Style = csDropDownList
          Ctl3D = False
          ItemHeight = 13
          Items.Strings = (
            'Hintergrund'
            'Standardtext'
            'Titel Hintergrund'
            'Titel Text'
            'Hintergrund des Monats'
            'Tage des angrenzenden Monats'
            'Heutiger Tag Hintergrund'
            'Rahmen f'#252'r heutigen Tag'
            'Auswahl Hintergrund'
            'Auswahl Rahmen Hintergrund'
            'Auswahl Text'
            'Fly by ')
          TabOrder = 0
          OnClick = cboColorItemsClick
        end
        object pnlColor: TPanel
          Left = 96
          Top = 44
          Width = 217
          Height = 37
          BevelOuter = bvNone
          BorderStyle = bsSingle
          Ctl3D = True
          TabOrder = 1
          object btnColorDialog: TSpeedButton
            Left = 180
            Top = 0
            Width = 33
            Height = 33
            Hint = 'Farbe ausw'#228'hlen...'
            ShowHint = True
            OnClick = btnColorDialogClick
          end
        end
      end
    end
    object tsOptions: TTabSheet
      Left = 4
      Top = 27
      Width = 377
      Height = 238
      Caption = 'Settings'
      object GroupBox2: TGroupBox
        Left = 8
        Top = 8
        Width = 353
        Height = 45
        Caption = ' Style '
        TabOrder = 0
        object rbMonthView: TRadioButton
          Left = 16
          Top = 16
          Width = 97
          Height = 17
          Caption = '&Month view'
          Checked = True
          TabOrder = 0
          TabStop = True
          OnClick = rbMonthViewClick
        end
        object rbYearView: TRadioButton
          Left = 188
          Top = 16
          Width = 97
          Height = 17
          Caption = '&Year view'
          TabOrder = 1
          OnClick = rbMonthViewClick
        end
      end
      object GroupBox3: TGroupBox
        Left = 8
        Top = 56
        Width = 353
        Height = 149
        Caption = ' Optionen '
        TabOrder = 1
        object chkTrailingDays: TCheckBox
          Left = 16
          Top = 24
          Width = 117
          Height = 17
          Caption = 'Show &Trailing days'
          TabOrder = 0
          OnClick = chkOptionsClick
        end
        object chkHorzLines: TCheckBox
          Left = 16
          Top = 44
          Width = 125
          Height = 17
          Caption = 'Show horizontal &lines'
          TabOrder = 1
          OnClick = chkOptionsClick
        end
        object chkFrames: TCheckBox
          Left = 16
          Top = 64
          Width = 113
          Height = 17
          Caption = 'Paint border of &cells'
          TabOrder = 2
          OnClick = chkOptionsClick
        end
        object chkWeekNo: TCheckBox
          Left = 16
          Top = 84
          Width = 117
          Height = 17
          Caption = 'Show &weeknumbers'
          TabOrder = 3
          OnClick = chkOptionsClick
        end
        object chkNavButtons: TCheckBox
          Left = 16
          Top = 104
          Width = 141
          Height = 17
          Caption = 'Show &navigator buttons'
          TabOrder = 4
          OnClick = chkOptionsClick
        end
        object chkShowFrame: TCheckBox
          Left = 192
          Top = 20
          Width = 97
          Height = 17
          Caption = 'Show &frame'
          TabOrder = 5
          OnClick = chkOptionsClick
        end
        object chkPerformTrailingDay: TCheckBox
          Left = 192
          Top = 40
          Width = 141
          Height = 17
          Caption = '&Handle Trailing day click'
          TabOrder = 6
          OnClick = chkOptionsClick
        end
        object chkAllowViewChange: TCheckBox
          Left = 192
          Top = 60
          Width = 145
          Height = 17
          Caption = '&Allow change of viewstyle'
          TabOrder = 7
          OnClick = chkOptionsClick
        end
        object chkTitle: TCheckBox
          Left = 192
          Top = 80
          Width = 117
          Height = 17
          Caption = 'show whole &titleline'
          TabOrder = 8
          OnClick = chkOptionsClick
        end
        object chkFocusRect: TCheckBox
          Left = 192
          Top = 100
          Width = 97
          Height = 17
          Caption = 'Show &Focusrect'
          TabOrder = 9
          OnClick = chkOptionsClick
        end
      end
    end
  end
end
