object FixtureFrame: TFixtureFrame
  Left = 0
  Top = 0
  Width = 200
  Height = 60
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 40
    Height = 13
    AutoSize = False
    Caption = 'Name:'
    FocusControl = Edit1
  end
  object Edit1: TEdit
    Left = 56
    Top = 4
    Width = 121
    Height = 21
    TabOrder = 0
  end
  object Edit2: TEdit
    Left = 56
    Top = 32
    Width = 121
    Height = 21
    TabOrder = 1
  end
end
