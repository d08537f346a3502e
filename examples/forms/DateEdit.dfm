object OrderForm: TOrderForm
  Left = 200
  Top = 120
  Width = 300
  Height = 140
  Caption = 'Order'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object OrderDate: TWyDateEdit
    Left = 16
    Top = 16
    Width = 140
    Height = 22
    TabOrder = 0
    Date = 46372.000000000000000000
    CalendarColors.TitleBackColor = clBtnFace
    CalendarColors.TitleTextColor = clWindowText
    CalendarColors.SelectedColor = clNavy
    StartOfWeek = Monday
    WeekNumbers = True
    OnChange = OrderDateChange
    OnInvalidDate = OrderDateInvalid
  end
  object DueDate: TWyDateEdit
    Left = 16
    Top = 56
    Width = 140
    Height = 22
    TabOrder = 1
    AllowEmpty = True
    MinDate = 46023.000000000000000000
    MaxDate = 46752.000000000000000000
    Date = 0.000000000000000000
    DateFormat = 'yyyy-mm-dd'
    CalendarColors.TitleBackColor = clBtnFace
    CalendarColors.TitleTextColor = clWindowText
    OnGetDateMark = DueDateGetDateMark
  end
end
