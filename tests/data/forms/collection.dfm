object Fixture: TPanel
  Left = 0
  Top = 0
  Width = 300
  Height = 120
  Ctl3D = True
  object StatusBar1: TStatusBar
    Left = 1
    Top = 100
    Width = 298
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 80
      end
      item
        Alignment = taRightJustify
        Bevel = pbRaised
        Text = 'Line 1'
        Width = 50
      end>
  end
  object StatusBar2: TStatusBar
    Left = 1
    Top = 81
    Width = 298
    Height = 19
    Panels = <>
    SimplePanel = True
    SimpleText = 'Simple'
  end
end
