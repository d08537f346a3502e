// SPDX-License-Identifier: MIT
// The Wyntra calendar: a month and year calendar grid, its colour scheme, the title-bar
// buttons and the calendar panel that puts them together. This header holds the panel and
// includes the others, one class each:
//
//   CalendarTypes.h ....... TDayOfWeek, TDatePart, TCalOption/TCalendarOptions, TCalendarView,
//                           TTypeOfCell, TWeekNumberRule, TKeyboardMode, TDateMark, the
//                           calendar's events
//   CalendarCells.h ....... the cell model: TCalendarCell, TCalendarPage
//   CalendarKeys.h ........ the keyboard modes' keys: TCalendarAction, KeyAction
//   CalendarGrid.h ........ TCalendarGrid: date, cell map, layout of both views, input, painting
//   CalendarColors.h ...... TWyCalendarColors: the colour scheme
//   CalendarButton.h ...... TCalendarButton: fly-by colour, own enabled state, repeat
//   WyCalendar.h .......... TWyCalendar: the calendar panel, title bar over the grid
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "wyntra/calendar/CalendarButton.h"
#include "wyntra/calendar/CalendarCells.h"
#include "wyntra/calendar/CalendarColors.h"
#include "wyntra/calendar/CalendarGrid.h"
#include "wyntra/calendar/CalendarKeys.h"
#include "wyntra/calendar/CalendarTypes.h"
#include "wyntra/calendar/Export.h"
#include "wyntra/vcl/controls/Panel.h"

namespace wy {

// The calendar control: a title bar (arrow, title, arrow) above a calendar grid, painted in
// a colour scheme. It keeps no date of its own: date, view and options are the grid's.
class WY_CALENDAR_EXPORT TWyCalendar : public vcl::TCustomPanel {
    VCL_CLASS(TWyCalendar, vcl::TCustomPanel)

    // Makes the panel with its title bar and grid, in the year view on today.
    explicit TWyCalendar(vcl::TComponent* owner);
    ~TWyCalendar() override;

    // Year (dpYear), month (dpMonth) or day (dpDay) of the selected date; -1 for any other index.
    int GetDatePart(int index) const;
    // Sets one part of the selected date, within the range; OnChange fires where it changed.
    void SetDatePart(int index, int value);
    // The selected date's day of the month.
    int Day() const { return GetDatePart(dpDay); }
    void SetDay(int value) { SetDatePart(dpDay, value); }
    // The selected date's month, 1 to 12.
    int Month() const { return GetDatePart(dpMonth); }
    void SetMonth(int value) { SetDatePart(dpMonth, value); }
    // The selected date's year, 1 to 9999.
    int Year() const { return GetDatePart(dpYear); }
    void SetYear(int value) { SetDatePart(dpYear, value); }
    // The selected date as a whole (TCalendarGrid::SetDate): moved into the range, never
    // raising.
    TDateTime Date() const { return FGrid->SelectedDate(); }
    void SetDate(TDateTime value) { FGrid->SetDate(value); }
    // One month back, as the left arrow does (the right one right to left).
    void StepBackMonth();
    // One month forward.
    void StepForwardMonth();
    // One year back, as the arrows do in the year view.
    void StepBackYear();
    // One year forward.
    void StepForwardYear();
    // The grid's range (TCalendarGrid::MinDate). An arrow whose step the range refuses
    // shows disabled; set the range here, not on the grid, so that the arrows follow it.
    TDateTime MinDate() const { return FGrid->MinDate(); }
    void SetMinDate(TDateTime value);
    // The last allowed day (TCalendarGrid::MaxDate).
    TDateTime MaxDate() const { return FGrid->MaxDate(); }
    void SetMaxDate(TDateTime value);
    // Sets both bounds at once; the arrows follow.
    void SetDateRange(TDateTime minDate, TDateTime maxDate);
    // A span of days (TCalendarGrid::MultiSelect).
    bool MultiSelect() const { return FGrid->MultiSelect(); }
    void SetMultiSelect(bool value) { FGrid->SetMultiSelect(value); }
    // The most days a span holds (TCalendarGrid::MaxSelectDays).
    int MaxSelectDays() const { return FGrid->MaxSelectDays(); }
    void SetMaxSelectDays(int value) { FGrid->SetMaxSelectDays(value); }
    // A form's span applies once the form is read, after its range.
    TDateTime SelStart() const { return FGrid->SelStart(); }
    void SetSelStart(TDateTime value);
    // The span's last day (TCalendarGrid::SelEnd).
    TDateTime SelEnd() const { return FGrid->SelEnd(); }
    void SetSelEnd(TDateTime value);
    // Anchors the span at start and ends it at end (TCalendarGrid::SetSelection).
    void SetSelection(TDateTime start, TDateTime end) { FGrid->SetSelection(start, end); }
    // Several months side by side (TCalendarGrid::MonthColumns); the title names the first
    // and the last of them.
    int MonthColumns() const { return FGrid->MonthColumns(); }
    void SetMonthColumns(int value);
    // The rows of months (TCalendarGrid::MonthRows).
    int MonthRows() const { return FGrid->MonthRows(); }
    void SetMonthRows(int value);
    // How many months the month view's arrows step: 1 (the default), up to 12, a page of
    // several months where it is their count. Each arrow shows enabled while the month next
    // to the months shown lies partly in the range.
    int MonthStep() const { return FMonthStep; }
    void SetMonthStep(int value);

    // The panel's and the grid's options together (TCalOption): title bar, arrows, frame, trailing
    // days, lines, week numbers.
    TCalendarOptions GetOptions() const;
    void SetOptions(TCalendarOptions value);
    // The month or the year view.
    TCalendarView GetViewStyle() const;
    void SetViewStyle(TCalendarView value);
    // The weekday of the month view's first column.
    TDayOfWeek GetStartOfWeek() const;
    void SetStartOfWeek(TDayOfWeek value);
    // The text before the year in the year view's caption row.
    const String& GetCaption4Year() const;
    void SetCaption4Year(const String& value);
    // The day names the heading shows where they fit (hnShort by default).
    THeadingNames HeadingNames() const { return FHeadingNames; }
    void SetHeadingNames(THeadingNames value);
    // How the week-number column numbers a row (TCalendarGrid::WeekNumberRule).
    TWeekNumberRule GetWeekNumberRule() const;
    void SetWeekNumberRule(TWeekNumberRule value);
    // The grid's keys (TCalendarGrid::KeyboardMode).
    TKeyboardMode GetKeyboardMode() const;
    void SetKeyboardMode(TKeyboardMode value);
    // The names the calendar shows and reads out (TCalendarGrid::SetLocaleSettings).
    void SetLocaleSettings(std::optional<vcl::TFormatSettings> settings);
    // The grid's marks have changed (TCalendarGrid::MarksChanged).
    void MarksChanged();
    // The panel's colour scheme, owned by the panel; every change shows at once.
    TWyCalendarColors* Colors() const { return FColors; }
    // Copies another scheme's colours into the panel's own scheme.
    void SetColors(const TWyCalendarColors* value);
    // The grid's source of today's date (TCalendarGrid::SetTodaySource).
    void SetTodaySource(std::function<TDateTime()> source);

    // The scheme's reaction to a colour write: BackColor, TitleBackColor, TitleTextColor and
    // FlyByColor are mirrored into the panel's parts.
    void ColorChanged(int index, vcl::TColor value);
    // Repaints, once the scheme holds it, what paints in the colour of that index: every
    // change shows at once, and only where the colour is used.
    void RepaintColor(int index);
    // Repaints the span's inner days, whose colour changed.
    void RepaintSpan();

    // The parts, under fixed names: TitlePanel, PrevButton, TitleButton, NextButton, Grid.
    vcl::TPanel* TitlePanel() const { return FTitlePanel; }
    // The grid, which holds the date, the view and the options.
    TCalendarGrid* Grid() const { return FGrid; }
    // The title between the arrows; a click switches the view where coAllowViewChange holds.
    TCalendarButton* TitleButton() const { return FTitleButton; }
    // The arrow to the previous month (year in the year view).
    TCalendarButton* PrevButton() const { return FPrevButton; }
    // The arrow to the next month (year in the year view).
    TCalendarButton* NextButton() const { return FNextButton; }

    // Fires after a switch between the month and the year view, with the panel as the sender.
    vcl::TNotifyEvent OnViewChange;
    // Fires after every change of the selected date, with the panel as the sender.
    vcl::TNotifyEvent OnChange;
    // The grid's OnSelectionChange, with the panel as the sender.
    vcl::TNotifyEvent OnSelectionChange;
    // The grid's OnActivate, with the panel as the sender.
    vcl::TNotifyEvent OnActivate;
    // The grid's page has changed (TCalendarGrid::OnPageChange).
    vcl::TNotifyEvent OnPageChange;
    // Asked with the panel as the sender.
    TGetDateMarkEvent OnGetDateMark;

    // Handlers wired to the grid and the buttons.
    void GridDrawCell(vcl::TObject* sender, const String& text, int col, int row, vcl::TRect rect,
                      vcl::TGridDrawState state, TTypeOfCell type);
    // The grid's date changed: new title and arrows, then OnChange.
    void GridChange(vcl::TObject* sender);
    // The grid's span changed: OnSelectionChange.
    void GridSelectionChange(vcl::TObject* sender);
    // The grid's page changed: new title and arrows, then OnPageChange.
    void GridPageChange(vcl::TObject* sender);
    // The grid's view changed: new title and arrows, then OnViewChange.
    void GridViewChange(vcl::TObject* sender);
    // Passes the grid's question on to OnGetDateMark.
    void GridGetDateMark(vcl::TObject* sender, TDateTime date, TDateMark& mark);
    // Passes the grid's OnActivate on.
    void GridActivate(vcl::TObject* sender);
    // An arrow or the title was clicked.
    void NavButtonClick(vcl::TObject* sender);

    // Minimum: every number and heading whole and told apart, in either view and in each
    // month shown, with the title bar and the margin as they are. Preferred: the designed
    // 158 x 170, or the minimum where the font or the months shown need more.
    bool GetPreferredSize(int& width, int& height) const override;
    // The minimum size (see GetPreferredSize).
    bool GetMinimumSize(int& width, int& height) const override;

    // A grouping named by the title.
    vcl::TAccessibleRole GetAccessibleRole() const override {
        return vcl::TAccessibleRole::arGrouping;
    }

protected:
    using vcl::TCustomPanel::ColorChanged;
    // Enables each arrow as the range allows its step from the page shown.
    virtual void UpdateArrows();
    // The size the calendar needs in its font: tight, every number and heading whole and told
    // apart; comfortable, the heading's full form with room around every text.
    void NeededSize(bool comfortable, int& width, int& height) const;
    // Applies the range read from a form.
    void Loaded() override;
    void Paint() override;
    void FontChanged() override;
    String DefaultAccessibleName() const override;
    // The title names the month in the new locale.
    void LocaleChanged() override;
    // Right to left, the previous arrow sits on the right and points right.
    void LayoutDirectionChanged() override;

private:
    // The month view's texts as painted in day columns of a width. The heading shows its day
    // names in one form for all seven: the form HeadingNames asks for (by default the locale's
    // short names), else the shorter ones down to the narrow names, the first that tells the
    // days apart and fits (hnNone: no names); where none
    // fits, the shortest that tells them apart in the largest smaller font that fits. The
    // numbers of days and weeks share the largest font, up to the panel's, in which every one
    // of them fits. No font is smaller than MinFittedHeight pixels; what still does not fit is
    // elided.
    struct TFitted {
        int Width = -1;
        String FontName;
        int FontHeight = 0;
        std::uint8_t FontStyle = 0;
        std::array<String, 7> ShortNames;
        std::array<String, 10> Digits;
        std::array<String, 7> HeadingNames;
        int HeadingHeight = 0;  // font heights, as TFont::Height holds them
        int NumberHeight = 0;
        THeadingNames Names = THeadingNames::hnShort;  // the form asked for (HeadingNames)
    };
    static constexpr int MinFittedHeight = 6;
    const TFitted& Fitted(int width) const;

    void UpdateTitle();
    void MonthsShownChanged();
    // The names are new: the title, the buttons' names and the size follow.
    void NamesChanged();
    void StepYear(int step);
    void SetArrowFont(TCalendarButton* button);
    void PointArrows();

    vcl::TPanel* FTitlePanel = nullptr;
    TCalendarGrid* FGrid = nullptr;
    TCalendarButton* FTitleButton = nullptr;
    TCalendarButton* FPrevButton = nullptr;
    TCalendarButton* FNextButton = nullptr;
    TWyCalendarColors* FColors = nullptr;
    std::optional<TDateTime> FLoadedMinDate;
    std::optional<TDateTime> FLoadedMaxDate;
    int FMonthStep = 1;
    std::optional<TDateTime> FLoadedSelStart;
    std::optional<TDateTime> FLoadedSelEnd;
    mutable TFitted FFitted;
    THeadingNames FHeadingNames = THeadingNames::hnShort;
};

// Registers the calendar's classes with the form reader.
WY_CALENDAR_EXPORT void RegisterCalendarClasses();

}  // namespace wy
