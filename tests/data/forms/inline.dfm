object Fixture: TPanel
  Left = 0
  Top = 0
  Width = 300
  Height = 120
  Ctl3D = True
  inline Frame1: TFixtureFrame
    Left = 10
    Top = 20
    inherited Label1: TLabel
      Caption = 'Your name:'
    end
    inherited Edit2: TEdit [1]
      Text = 'second'
    end
    inherited Edit1: TEdit
    end
  end
  object Label2: TLabel
    Left = 8
    Top = 90
    Width = 40
    Height = 13
    AutoSize = False
    Caption = 'Other:'
    FocusControl = Frame1.Edit2
  end
end
