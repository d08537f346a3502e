object Form1: TForm
  Left = 0
  Top = 0
  Width = 320
  Height = 200
  Caption = 'Brought along'
  ClientHeight = 173
  OldCreateOrder = False
  OnShow = FormShow
  object Label1: TLabel
    Caption = 'Kept'
    Font.Style = [fsBold, 3]
    Font.Quality = fqClearType
  end
  object Chart1: TChart
    Left = 8
    SeriesList = <
      item
        Title = 'A'
      end>
    BackImage.Data = {
      0102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F20
      2122}
    object Series1: TLineSeries
      Marks.Visible = False
    end
  end
  inline Frame2: TFrameWeLack [0]
    Left = 4
    inherited Button1: TButton
    end
  end
  object Edit1: TEdit
    Text = 'Also kept'
    ImeMode = imDisable
    OnChange = Edit1Change
    OnDblClick = FormShow
  end
end
