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
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object btnCreate: TSpeedButton
    Left = 24
    Top = 264
    Width = 25
    Height = 25
    Hint = 'Create Calendar'
    Glyph.Data = {
      4E010000424D4E010000000000004E0000002800000020000000100000000100
      0400000000000001000000000000000000000600000000000000008000008000
      000080808000C0C0C000FF00FF00FFFFFF004444444444444444444444444444
      4444422222222222222442222222222222244252525252525524423333333333
      3324425555555550002442333333333222244252525252500024423333333332
      2224425555555000000042333333322222224252525250000000423333333222
      2222425555555000000042333333322222224252525252500024423333333332
      2224425555555550002442333333333222244255555555555524423333333333
      3324421111111111112442222222222222244211111111111124422222222222
      2224421111111111112442222222222222244444444444444444444444444444
      444444444444444444444444444444444444}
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
    Glyph.Data = {
      4E010000424D4E010000000000004E0000002800000020000000100000000100
      04000000000000010000000000000000000006000000000000000000FF008000
      000080808000C0C0C000FF00FF00FFFFFF004444444444444444444444444444
      4444422222222222222442222222222222244252525252525524423333333333
      3324425555555005550042333333322333224252525252005004423333333322
      3224425555555550002442333333333222244252525252500024423333333332
      2224425555555500500442333333332232244252525250025500423333333223
      3322425555555555552442333333333333244255555555555524423333333333
      3324421111111111112442222222222222244211111111111124422222222222
      2224421111111111112442222222222222244444444444444444444444444444
      444444444444444444444444444444444444}
    NumGlyphs = 2
    Enabled = False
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
      Caption = 'Color settings'
      object Label4: TLabel
        Left = 24
        Top = 16
        Width = 115
        Height = 13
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
          Width = 41
          Height = 13
          Caption = '&Element:'
          FocusControl = cboColorItems
        end
        object Label3: TLabel
          Left = 16
          Top = 48
          Width = 43
          Height = 13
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
          Caption = ''
          TabOrder = 1
          object btnColorDialog: TSpeedButton
            Left = 176
            Top = 0
            Width = 33
            Height = 25
            Hint = 'Farbe ausw'#228'hlen...'
            Glyph.Data = {
              D6000000424DD600000000000000560000002800000010000000100000000100
              04000000000080000000000000000000000008000000000000000000FF0000FF
              000000FFFF00800080009FCFEF00FF000000FF00FF00FFFFFF00666666666666
              6666666666666666666666666666666666666444444444444446644444444447
              7746645554333447774664555433344777466455543334444446644444444444
              4446640004222411144664000422241114466400042224111446644444444444
              4446666666666666666666666666666666666666666666666666}
            ShowHint = True
            OnClick = btnColorDialogClick
          end
        end
      end
    end
    object tsOptions: TTabSheet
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
  object ColorDialog1: TColorDialog
    Ctl3D = True
  end
end
