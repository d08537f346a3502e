// SPDX-License-Identifier: MIT
// TCalendarGrid: a month or the twelve months of a year in a grid, and the selected date.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "wyntra/calendar/CalendarCells.h"
#include "wyntra/calendar/CalendarKeys.h"
#include "wyntra/calendar/CalendarTypes.h"
#include "wyntra/calendar/Export.h"
#include "wyntra/vcl/controls/CustomGrid.h"
#include "wyntra/vcl/controls/DateChange.h"
#include "wyntra/vcl/rtl/DateUtils.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace wy {

// A grid that shows one month as six weeks of days (with an optional column of ISO week
// numbers), or several months side by side, or the twelve months of a year, and holds the
// selected date and, where MultiSelect allows it, a span of days around it.
class WY_CALENDAR_EXPORT TCalendarGrid : public vcl::TCustomGrid {
    VCL_CLASS(TCalendarGrid, vcl::TCustomGrid)

    // Starts in the year view on today. A grid needs an owner: without one it raises
    // EConvertError "nil kann nicht zu  TCalendarGrid zugewiesen werden".
    explicit TCalendarGrid(vcl::TComponent* owner);

    // ---- Date arithmetic
    // Whether a year has a 29th of February (the Gregorian rule).
    bool YearIsLeap(int year) const;
    // The length of the month of the selected date.
    virtual int DaysInShownMonth() const;
    // The length of a month, 28 to 31.
    virtual int DaysInMonth(int year, int month) const;
    // The ISO 8601 week number of a date; 0 outside 0001-01-01 .. 9999-12-31.
    static int WeekOfDate(TDateTime date);
    // The same for a whole day given as the serial's day count, without a conversion from
    // TDateTime: for callers that count days in integers.
    static int WeekOfDay(int day);

    // ---- Cell map: what each cell of the shown view stands for, read from the grid's cell
    // model (CalendarCells.h), worked out anew where anything the cells stand for has changed.
    // Its today's flags follow Today() as the grid last asked it: at the start of each paint,
    // in IsTodayCell and in accessible descriptions.
    // The page of the first month shown (in the year view, of the year).
    const TCalendarPage& Cells() const;
    // The page of one of the months shown, numbered from 0 row by row.
    const TCalendarPage& MonthPage(int index) const;
    // What the cell at (col, row) of the grid stands for, in any of the months shown.
    const TCalendarCell& CellAt(int col, int row) const;
    // What kind of cell stands at (col, row): heading, week number, trailing day, day or month.
    TTypeOfCell GetCellType(int col, int row) const;
    // The day of the shown month a cell's place stands for: below 1 or beyond the month's length
    // for trailing days.
    int CellToDayIndex(int col, int row) const;
    // Raises EConvertError for a trailing cell before 0001-01-01 or after 9999-12-31.
    TDateTime CellToDate(int col, int row) const;
    // The text a cell shows; empty where it shows nothing.
    String GetCellCaption(int col, int row) const;
    // Whether the cell is a day of the month before or after the one shown.
    bool IsTrailingCell(int col, int row) const;
    // Whether the cell is today's (a day of the shown month only).
    bool IsTodayCell(int col, int row) const;

    // ---- Today: the platform's date, or the grid's own source where one is set (tests that
    // show different todays side by side). The mark moves when the date changes, also at
    // midnight, and repaints the old and the new cell of today.
    TDateTime Today() const;
    // An empty function gives the platform's date back.
    void SetTodaySource(std::function<TDateTime()> source);

    // ---- The selected date
    // Year (1), month (2) or day (3) of the selected date; -1 for any other index.
    int GetDatePart(int index) const;
    // Sets one part of the selected date, within the range, shortening the day where the month is
    // shorter; OnChange fires where it changed.
    void SetDatePart(int index, int value);
    void SetSelectedDate(TDateTime date);
    // The selected date. SetSelectedDate moves to another, within the range, and fires OnChange.
    TDateTime SelectedDate() const { return FDate; }
    // Selects a date moved into the range, never raising: the whole-date setter for programs,
    // where the part setters would refuse a day its month lacks. A date before 0001-01-01 or
    // after 9999-12-31 is moved to that end first; NaN is ignored.
    void SetDate(TDateTime date);
    // Moves the selected date by step months, shortening the day to the new month's length;
    // OnChange fires.
    void StepMonth(int step);
    // The same day count months away, or the month's last: as StepMonth does for one month.
    void StepMonths(int count);
    // Shows the selected date's page and makes its cell the current one; update repaints at once.
    void PlaceDate(bool update);
    // Works the cells out anew and repaints the grid.
    virtual void RefreshView();
    // The ISO week of the selected date.
    int GetWeekNumber() const;

    // ---- The page shown: the first month shown (in the year view, the year, and the month the
    // keys start from). It follows the current day, where the grid's current cell stands, as
    // little as it takes to keep it in view (a day further than a page away comes first). The
    // current day is the selected date until ShowPage shows another page without selecting
    // anything; a date selected after that brings both back to it.
    int ShownYear() const { return FirstShownIndex() / 12; }
    // The month of the page shown (1-12).
    int ShownMonth() const { return FirstShownIndex() % 12 + 1; }
    // The current day: where the grid's current cell stands.
    TDateTime CurrentDate() const { return FCurrentDate; }
    // Shows the month of a year first, the current day moving to the same day of it (or its
    // last). Months past December or before January count on into the next or previous year.
    // The page stays inside 0001-01 .. 9999-12 (the last month shown too) and the current day
    // inside the range: it moves to the nearest allowed day, and the page with it.
    void ShowPage(int year, int month);
    // Whether the page shows the selected date: among the months shown, in the year view its
    // year.
    bool ShowsSelectedDate() const;
    // Whether the last double-click pressed on the current cell, the day or month its first
    // click selected: not on a heading, an empty cell or one outside the range.
    bool DblClickOnCurrentCell() const { return FDblClickCell == vcl::TGridCoord{Col(), Row()}; }
    // After the page changed, whatever moved it; where a new selected date moved it, before
    // that date's OnChange.
    vcl::TNotifyEvent OnPageChange;

    // ---- Several months side by side: MonthColumns by MonthRows months (1 to 4 by 1 to 3),
    // each with its heading and week numbers, from the first month shown on. Only the first
    // month shows the trailing days before it and only the last those after it. The first
    // month shown is the page (ShownYear, ShownMonth); the month arrows move it by one month
    // with the date. The year view stays one year.
    static constexpr int MaxMonthColumns = 4;
    // The most rows of months.
    static constexpr int MaxMonthRows = 3;
    // The months side by side (1 by default; not written to form files at 1).
    int MonthColumns() const { return FMonthColumns; }
    void SetMonthColumns(int value);
    // The rows of months (1 by default; not written to form files at 1).
    int MonthRows() const { return FMonthRows; }
    void SetMonthRows(int value);
    // How many months are shown: MonthColumns times MonthRows.
    int MonthCount() const { return FMonthColumns * FMonthRows; }
    // The last month shown (in the year view, the current day's month).
    void LastShownMonth(int& year, int& month) const;

    // ---- A span of days. With MultiSelect a click selects one day and anchors the span,
    // Shift+click and a drag with the left button extend it from the anchor (across the months
    // shown), Shift+arrows by a day or a week. The span never exceeds MaxSelectDays (0: no
    // limit) nor leaves MinDate .. MaxDate: its moving end stops. The selected date is the
    // moving end, so that Date and OnChange keep their meaning; any other change of the date
    // collapses the span onto it. Without MultiSelect the span is the selected date alone.
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    // The most days a span holds (7 by default; 0: no limit).
    int MaxSelectDays() const { return FMaxSelectDays; }
    void SetMaxSelectDays(int value);
    // The span's first day (not written to form files without MultiSelect).
    TDateTime SelStart() const { return std::min(FAnchor, FDate); }
    // The span's last day (not written to form files without MultiSelect).
    TDateTime SelEnd() const { return std::max(FAnchor, FDate); }
    void SetSelStart(TDateTime value);
    void SetSelEnd(TDateTime value);
    // Anchors the span at start and moves its end to end, the selected date: both moved into
    // the range, end stopping at MaxSelectDays; without MultiSelect, selects end alone.
    void SetSelection(TDateTime start, TDateTime end);
    // After each change of SelStart or SelEnd, once, after OnChange where the date changed.
    vcl::TNotifyEvent OnSelectionChange;

    // ---- The allowed range of the selected date, whole days from MinDate to MaxDate; by
    // default every day the date encoder knows. Days outside it paint as trailing days and
    // cannot be selected: clicks, keys and the date setters stop at it without an error (the
    // encoder's own ends still raise). A month step lands on the nearest allowed day of a
    // month partly inside the range and is refused for a month wholly outside. A narrower
    // range moves the selected date to its nearest allowed day. A bound outside the
    // encoder's days, or one that would cross the other, is ignored; while a form is read
    // the bounds wait for Loaded, so that a pair read in either order applies.
    static constexpr TDateTime FirstDay = vcl::FirstDateSerial;  // 0001-01-01
    static constexpr TDateTime LastDay = vcl::LastDateSerial;    // 9999-12-31
    // The first allowed day.
    TDateTime MinDate() const { return FMinDate; }
    void SetMinDate(TDateTime value);
    // The last allowed day.
    TDateTime MaxDate() const { return FMaxDate; }
    void SetMaxDate(TDateTime value);
    // Sets both bounds at once, so that the new range may lie anywhere.
    void SetDateRange(TDateTime minDate, TDateTime maxDate);
    // The bounds read from a form: both at once where they make a range, else each on its
    // own, MinDate first.
    void SetLoadedRange(std::optional<TDateTime> minDate, std::optional<TDateTime> maxDate);
    // The span read from a form, once its range applies.
    void SetLoadedSelection(std::optional<TDateTime> start, std::optional<TDateTime> end);
    // Whether the day lies in the range.
    bool DateInRange(TDateTime date) const { return FMinDate <= date && date <= FMaxDate; }
    // Whether any day from first to last lies in the range.
    bool RangeMeets(TDateTime first, TDateTime last) const {
        return first <= FMaxDate && FMinDate <= last;
    }
    // A day cell outside the range, or a month of the year view wholly outside it.
    bool IsOutOfRangeCell(int col, int row) const;
    // Selects the date wanted, moved into the range, in one change where the range moves it or
    // where first shortening the day by shortenedBy days, as a month or year step does, would
    // leave the range; false where nothing was done and the usual steps may follow.
    bool SelectInRange(TDateTime wanted, int shortenedBy);

    // ---- Properties
    // The selected date's day of the month; setting it keeps month and year, and fires OnChange.
    int Day() const { return GetDatePart(dpDay); }
    void SetDay(int value) { SetDatePart(dpDay, value); }
    // The selected date's month, 1 to 12; setting it shortens the day where the month is shorter.
    int Month() const { return GetDatePart(dpMonth); }
    void SetMonth(int value) { SetDatePart(dpMonth, value); }
    // The selected date's year, 1 to 9999.
    int Year() const { return GetDatePart(dpYear); }
    void SetYear(int value) { SetDatePart(dpYear, value); }
    // The text the year view's caption row shows before the year; empty for the year alone.
    const String& Caption4Year() const { return FCaption4Year; }
    void SetCaption4Year(const String& value);
    // The weekday of the month view's first column.
    TDayOfWeek StartOfWeek() const { return FStartOfWeek; }
    void SetStartOfWeek(TDayOfWeek value);
    // The grid's options (TCalOption): trailing days, lines, frames, week numbers, view changes.
    TCalendarOptions CalOptions() const { return FCalOptions; }
    void SetCalOptions(TCalendarOptions value);
    // The month or the year view; a change fires OnViewChange.
    TCalendarView CalendarView() const { return FCalendarView; }
    void SetCalendarView(TCalendarView value);
    // The ISO week of the selected date (published read-only).
    int WeekNumber() const { return GetWeekNumber(); }
    // The names the grid shows and reads out: its own where a program gave it some (a
    // toolkit widget's locale), else the platform's (vcl::FormatSettings). An empty value gives
    // the platform's back.
    const vcl::TFormatSettings& LocaleSettings() const;
    void SetLocaleSettings(std::optional<vcl::TFormatSettings> settings);
    // How the week-number column numbers a row (TWeekNumberRule); not written to form files at
    // wrFirstDayOfRow.
    TWeekNumberRule WeekNumberRule() const { return FWeekNumberRule; }
    void SetWeekNumberRule(TWeekNumberRule value);
    // The keys the grid takes (CalendarKeys.h); not written to form files at kmGrid.
    TKeyboardMode KeyboardMode() const { return FKeyboardMode; }
    void SetKeyboardMode(TKeyboardMode value);

    // ---- Keys: the key-down hook looks a key up in the keyboard mode's table (KeyAction) and
    // carries out its action here, where a program may carry out one too. A key that the date
    // picker's or Qt's keys use is set to 0, as a handler marks a key it took, so that a host
    // may pass the others on to the parent; the designed keys leave every key unchanged.
    void PerformAction(TCalendarAction action);

    // Fires after every change of the selected date, by the user or the program.
    vcl::TNotifyEvent OnChange;
    // Fires after a switch between the month and the year view.
    vcl::TNotifyEvent OnViewChange;
    // The user chose the selected day: Enter under the Qt keys (kmQtCalendar).
    vcl::TNotifyEvent OnActivate;
    // Paints a cell in place of the grid: its text, place, rectangle, state and kind.
    TDrawCalendarCellEvent OnDrawCalendarCell;
    // Asked how to mark a date (TDateMark) each time its cell is painted or described.
    TGetDateMarkEvent OnGetDateMark;
    // Asked how to mark a heading or week-number cell of the month view (TGetHeadingMarkEvent).
    TGetHeadingMarkEvent OnGetHeadingMark;
    // After a left click on a day of the month view (a trailing day too) has left that day
    // selected, with its date: also when it was selected before, never for the release that
    // ends a double-click.
    TDayClickEvent OnDayClick;

    // ---- Marked dates
    // The mark of a day cell (a trailing day's only while it shows its number) or of a month
    // cell of the year view, asked of OnGetDateMark now, or of a heading or week-number cell
    // of the month view, asked of OnGetHeadingMark; false for other cells and without a
    // handler. A month asks for each of its days: it is bold when any day is bold, shows the
    // marker when any day has one, takes a colour only where all its days give the same one,
    // and its hint lists its days' hints, one line each, after their dates.
    bool GetCellMark(int col, int row, TDateMark& mark) const;
    // The marks have changed: repaints the cells that show them and tells assistive technology
    // that their descriptions are new.
    void MarksChanged();
    // Paints a mark's marker: a small bar, twice as wide as high, centred on the bottom edge of
    // box, under the cell's text. For OnDrawCalendarCell handlers, too; box is the cell inside
    // any frames drawn on it.
    static void DrawMarker(vcl::TCanvas& canvas, const vcl::TRect& box, vcl::TColor color);

    // Repaints the cells shown for which paints(cell, state) holds, state being the fixed and
    // selected flags that the cell is painted with.
    void InvalidateCells(
        const std::function<bool(const TCalendarCell&, vcl::TGridDrawState)>& paints);

    // ---- Layout: cell sizes from the client size, applied to the grid base
    // Works the cell sizes out from the client size and gives them to the grid base.
    void ApplyLayout();
    // Where a cell of the grid lies in the months shown: the month's index and the cell's place
    // in that month's page.
    struct TCellPlace {
        int Month = 0;  // the month's index among the months shown, row by row
        int Col = 0;    // the cell's column in that month's page
        int Row = 0;    // the cell's row in that month's page
    };
    // Where the cell at (col, row) of the grid lies in the months shown.
    TCellPlace PlaceOfCell(int col, int row) const;
    // The width of a day column of the month view, in pixels.
    int DayColWidth() const { return FDayColWidth; }
    // The height of a row of the month view.
    int DayRowHeight() const { return FDayRowHeight; }
    // The width of the week-number column; 0 without it.
    int WeekColWidth() const { return FWeekColWidth; }
    // The width of a month column of the year view.
    int MonthColWidth() const { return FMonthColWidth; }
    // The height of a row of months in the year view.
    int MonthRowHeight() const { return FMonthRowHeight; }
    // The column, counted from the first day column, where the first shown month's 1st lies.
    int FirstDayOffset() const { return FOffsets[0]; }

    // ---- Accessibility: every cell named and described in the user's locale. Days carry
    // their full date, with today, the week and a trailing day's month in the description;
    // cells beyond 0001-01-01 .. 9999-12-31 are empty and say so. The year view's caption row
    // is one cell across all columns.
    vcl::TAccessibleCell GetAccessibleCell(int col, int row) const override;
    vcl::TGridRect GetAccessibleCellBox(int col, int row) const override;

protected:
    // For descendants: the class named by the missing-owner error.
    TCalendarGrid(vcl::TComponent* owner, const vcl::TClassInfo& actualClass);

    // Fires OnChange; descendants add to it.
    virtual void DoChange();
    // Applies the bounds read from a form (SetLoadedRange).
    void Loaded() override;
    bool SelectCell(int col, int row) override;
    void Click() override;
    void DblClick() override;
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
    void KeyDown(std::uint16_t& key, vcl::TShiftState shift) override;
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
    void DrawCell(int col, int row, vcl::TRect rect, vcl::TGridDrawState state) override;
    void Paint() override;
    void WMSize(vcl::TWMSize& message) override;
    // The heading's day names and the year view's month names are new.
    void LocaleChanged() override;
    // Over a marked cell, the mark's hint; else the grid's own, if it shows one.
    void HintShow(vcl::THintInfo& info) override;
    // With MultiSelect, the span: its first and last day, which a change announces.
    String DefaultAccessibleDescription() const override;

private:
    // The cells with today's flags for Today() as it is now.
    const TCalendarPage& CellsAsOfToday() const;
    // The page of a month shown at its place in the grid, and the grid's cell of a date shown
    // as a day of its month.
    const TCalendarPage& PageAt(int col, int row, TCellPlace& place) const;
    std::optional<vcl::TGridCoord> CellOfDate(TDateTime date) const;
    // Where the 1st of a month lies: 1 - its day column, -5 where that is the last.
    int FirstDayOffsetOf(int year, int month) const;
    // Months since January of year 0: of the first month shown, of the selected date and of
    // the current day. One month shown, and the year view, are always the current day's.
    int FirstShownIndex() const {
        return MonthCount() == 1 || FCalendarView != TCalendarView::cvMonthView
                   ? CurrentMonthIndex()
                   : FFirstYear * 12 + FFirstMonth - 1;
    }
    int DateMonthIndex() const { return FYear * 12 + FMonth - 1; }
    int CurrentMonthIndex() const { return FCurrentYear * 12 + FCurrentMonth - 1; }
    // Moves the first month shown so that the current day's month is in view, as little as it
    // takes, and never past 9999-12 for the last month.
    void FollowCurrentDay();
    // Selects the selected day in a month (months since January of year 0), moved into the
    // range; refused for a month wholly outside it. Several months shown move as far.
    void StepToMonth(int monthIndex);
    // Cell sizes for a client size.
    void MeasureCells(int width, int height);
    void SetMonthLayout(int columns, int rows);
    void SetFirstShown(int monthIndex);
    // Moves the span's end to date, keeping the anchor: the user's extend. The end stops at
    // MaxSelectDays and inside the range.
    void ExtendTo(TDateTime date);
    // The span the cells show now: repaints and tells what changed.
    void ShowSpan(bool announce);
    void TellSpan();
    bool TryCellToDate(int col, int row, TDateTime& date) const;
    TDateMark AskDateMark(TDateTime date) const;
    int WeekColumns() const;
    // The selected date and its parts, decoded once for each new date.
    void StoreDate(TDateTime date);
    void StoreDate(TDateTime date, int year, int month, int day);
    // The current day and the page with it.
    void StoreCurrent(TDateTime date, int year, int month, int day);
    void PreviousDay();
    void NextDay();
    // A click on a trailing day selects it where the options say so.
    void SelectTrailingDay(int col, int row);
    // Where a move of the date picker's or Qt's keys goes, from the current day; none past the
    // encoder's ends.
    std::optional<TDateTime> ActionTarget(TCalendarAction action) const;
    // The current day some months away, shortened to that month's length.
    std::optional<TDateTime> MonthsAway(int months) const;
    void SwitchView();
    // What the cells stand for: the view, the month or year shown, the options and the first
    // day of the week. The cells change meaning whenever any of it changes.
    std::array<int, 6> ShownCells() const;
    void TodayChanged();
    void InvalidateDayCell(TDateTime date);

    TDayOfWeek FStartOfWeek = TDayOfWeek::Sunday;
    TDateTime FDate = 0;
    int FYear = 0;
    int FMonth = 0;
    int FDay = 0;
    TDateTime FCurrentDate = 0;
    int FCurrentYear = 0;
    int FCurrentMonth = 0;
    int FCurrentDay = 0;
    String FCaption4Year;
    TCalendarView FCalendarView = TCalendarView::cvMonthView;
    TCalendarOptions FCalOptions;
    TWeekNumberRule FWeekNumberRule = TWeekNumberRule::wrFirstDayOfRow;
    TKeyboardMode FKeyboardMode = TKeyboardMode::kmGrid;
    // Where the 1st lies in each month shown (FirstDayOffset).
    std::array<int, MaxMonthColumns * MaxMonthRows> FOffsets{};
    // From the press of a double-click to the next release.
    bool FReleaseEndsDblClick = false;
    // The cell under the press of the last double-click.
    vcl::TGridCoord FDblClickCell{-1, -1};
    int FDayColWidth = 0;
    int FDayRowHeight = 0;
    int FWeekColWidth = 0;
    int FMonthColWidth = 0;
    int FMonthRowHeight = 0;
    int FYearCaptionHeight = 0;
    std::array<int, 6> FAnnouncedCells{};
    int FMonthColumns = 1;
    int FMonthRows = 1;
    int FFirstYear = 0;
    int FFirstMonth = 0;
    int FToldPage = 0;  // the page (FirstShownIndex) that OnPageChange last told of
    bool FMultiSelect = false;
    int FMaxSelectDays = 7;
    TDateTime FAnchor = 0;
    // While a user's extend sets the date, the anchor stays.
    bool FExtending = false;
    // From a left press with MultiSelect to its release, which held Shift; FDragging once the
    // press has reached a day, from which on the drag extends the span.
    bool FSpanPress = false;
    bool FSpanPressShift = false;
    bool FDragging = false;
    bool FPlacing = false;                      // the date's cell is being made current
    std::array<TDateTime, 2> FShownSpan{1, 0};  // what the cells show
    std::array<TDateTime, 2> FToldSpan{1, 0};   // what OnSelectionChange last told
    std::optional<TDateTime> FLoadedSelStart;
    std::optional<TDateTime> FLoadedSelEnd;
    std::function<TDateTime()> FTodaySource;
    TDateTime FMarkedToday = 0;  // the today that the shown mark stands for
    vcl::TDateChangeLink FTodayLink;
    TDateTime FMinDate = FirstDay;
    TDateTime FMaxDate = LastDay;
    std::optional<TDateTime> FLoadedMinDate;
    std::optional<TDateTime> FLoadedMaxDate;
    std::unique_ptr<vcl::TFormatSettings> FLocaleSettings;
    // The pages of the months shown, each made when first asked for (MonthPage).
    mutable std::array<std::unique_ptr<TCalendarPage>, MaxMonthColumns * MaxMonthRows> FPages;
};

}  // namespace wy
