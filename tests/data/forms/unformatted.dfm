OBJECT Form1: TForm1
    Caption='Wide' + ' text'
 Grid.ColWidths = (64 64 120)
  Font.Style = [ fsBold,3 ]
     object Bar: TStatusBar [2]
   Panels = <item Width = 50 end
   item end>
   Glyph.Data = {0001020304050607080910111213141516171819202122232425262728293031 3233}
   Link = Frame1 . Edit1
   end
inline Frame1: TFrame1
 end
END
