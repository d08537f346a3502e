object FixtureBase: TFixtureBase
  Left = 0
  Top = 0
  Width = 320
  Height = 200
  Caption = 'Base'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 200
    Height = 40
    TabOrder = 0
    object Label1: TLabel
      Left = 8
      Top = 8
      Width = 60
      Height = 13
      AutoSize = False
      Caption = 'Base label'
    end
  end
  object Edit1: TEdit
    Left = 8
    Top = 60
    Width = 121
    Height = 21
    TabOrder = 1
    OnChange = EditChange
  end
end
