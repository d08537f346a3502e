object CalendarForm: TCalendarForm
  Left = 200
  Top = 120
  Width = 340
  Height = 300
  Caption = 'Pick a day'
  Color = clBtnFace
  OnCreate = FormCreate
  object Calendar1: TWyCalendar
    Left = 0
    Top = 0
    Width = 340
    Height = 300
    Align = alClient
    Caption4Year = 'Pick a month'
    StartOfWeek = Monday
    ViewStyle = cvMonthView
    Options = [coAllowViewChange, coPerformTrailingDay, coShowTrailingDays, coShowHorzLines, coShowFocusRect, coShowFrame, coShowWeekNumbers, coShowNavButtons, coShowTitle]
    Colors.BackColor = clWhite
    Colors.TextColor = clBlack
    Colors.TitleBackColor = clNavy
    Colors.TitleTextColor = clWhite
    Colors.MonthBackColor = clWhite
    Colors.SelectedColor = clNavy
    Colors.SelectedTextColor = clWhite
    Colors.TodaysColor = $0080FFFF
    Colors.TodaysTextColor = clBlack
    OnChange = CalendarChange
    OnViewChange = CalendarViewChange
  end
end
