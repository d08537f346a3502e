object Fixture: TPanel
  Left = 0
  Top = 0
  Width = 300
  Height = 120
  Ctl3D = True
  object DrawGrid1: TDrawGrid
    Left = 8
    Top = 8
    Width = 280
    Height = 100
    ColCount = 3
    RowCount = 2
    ColWidths = (
      64
      30
      120)
    RowHeights = (
      24
      40)
  end
end
