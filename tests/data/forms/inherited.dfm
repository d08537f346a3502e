inherited FixtureDerived: TFixtureDerived
  Caption = 'Derived'
  inherited Panel1: TPanel
    Color = clYellow
    object Label2: TLabel [0]
      Left = 100
      Top = 8
      Width = 60
      Height = 13
      AutoSize = False
      Caption = 'New label'
    end
    inherited Label1: TLabel
      Caption = 'Derived label'
    end
  end
  object Edit2: TEdit [1]
    Left = 8
    Top = 90
    Width = 121
    Height = 21
    TabOrder = 2
  end
  inherited Edit1: TEdit
    OnChange = DerivedEditChange
  end
end
