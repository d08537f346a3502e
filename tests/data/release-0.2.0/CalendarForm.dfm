object ReleaseForm: TCalendarForm
  Left = 120
  Top = 80
  Width = 560
  Height = 420
  Caption = 'Kalender '#8211' Release 0.2.0'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object Calendar1: TWyCalendar
    Left = 8
    Top = 8
    Width = 260
    Height = 220
    BorderStyle = bsSingle
    Caption4Year = 'Monat w'#228'hlen'
    Ctl3D = False
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clMaroon
    Font.Height = -13
    Font.Name = 'Arial'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
    ShowHint = True
    StartOfWeek = Monday
    Colors.BackColor = clWhite
    Colors.TextColor = clBlack
    Colors.TitleBackColor = clNavy
    Colors.TitleTextColor = clYellow
    Colors.MonthBackColor = $00F0F0F0
    Colors.TrailingTextColor = clGray
    Colors.TodaysColor = $0080FFFF
    Colors.TodaysBorderColor = clBlue
    Colors.SelectedBorderColor = clRed
    Colors.SelectedColor = clNavy
    Colors.FlyByColor = clGreen
    ViewStyle = cvMonthView
    Options = [coAllowViewChange, coPerformTrailingDay, coShowTrailingDays, coShowHorzLines, coShowFocusRect, coShowFrame, coShowWeekNumbers, coShowNavButtons, coShowTitle]
    OnViewChange = CalendarViewChange
    OnChange = CalendarChange
  end
  object Calendar2: TWyCalendar
    Left = 280
    Top = 8
    Width = 260
    Height = 220
    Caption4Year = 'Monat ausw'#228'hlen'
    Ctl3D = False
    ShowHint = False
    StartOfWeek = Sunday
    Colors.BackColor = clBlack
    Colors.TextColor = clWhite
    Colors.TitleBackColor = $004F4F4F
    Colors.MonthBackColor = clBlack
    Colors.TrailingTextColor = clGray
    Colors.TodaysBorderColor = clBlue
    Colors.SelectedBorderColor = clSilver
    Options = [coAllowViewChange, coPerformTrailingDay, coShowTrailingDays, coShowHorzLines, coShowHeading, coAcceptHoliday, coShowFocusRect, coShowFrame, coShowCellFrames, coShowWeekNumbers, coShowNavButtons, coShowTitle]
  end
  object Panel1: TPanel
    Left = 8
    Top = 240
    Width = 532
    Height = 140
    Ctl3D = True
    object Grid1: TCalendarGrid
      Left = 4
      Top = 4
      Width = 300
      Height = 130
      Caption4Year = 'Choose a month'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -12
      Font.Name = 'Courier New'
      Font.Style = [fsUnderline]
      ParentFont = False
      StartOfWeek = Sunday
      CalOptions = [coShowHeading, coShowFrame, coShowWeekNumbers]
      OnChange = CalendarChange
      OnViewChange = CalendarViewChange
      CalendarView = cvYearView
      TabStop = False
    end
  end
end
