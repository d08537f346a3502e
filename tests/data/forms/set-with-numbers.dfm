object Form1: TStreamForm
  object Button1: TStreamProbe
    Count = 0
    Checked = False
    Options = [poAllowViewChange, poShowTitle, 14]
    Color = clWindow
    Accent = $00BF5F5F
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
  end
end
