// SPDX-License-Identifier: MIT
// The calendar's cell model: what each cell of the month or year shown stands for, worked out
// once for the page shown. The grid keeps one page for each month shown (TCalendarGrid::Cells,
// MonthPage) and works it out anew when anything the cells stand for changes; painting, the
// selection veto, hints and accessibility read it, and so do the grid's cell-map operations
// (GetCellType, CellToDate, GetCellCaption, ...).
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "wyntra/calendar/CalendarTypes.h"
#include "wyntra/calendar/Export.h"
#include "wyntra/vcl/rtl/Locale.h"

namespace wy {

// What one cell of the grid stands for.
struct TCalendarCell {
    // The members go from the widest to the narrowest, so that a page of 56 cells carries no
    // padding.
    // The text the cell shows; empty where it shows nothing.
    String Caption;
    // A day cell's day (trailing days too), or a month cell's first and last day. Heading and
    // week-number cells have none, nor have a day beyond 0001-01-01 .. 9999-12-31 and a cell of
    // the year view below its twelve months.
    TDateTime First = 0;  // the cell's day, or its month's first
    TDateTime Last = 0;   // the cell's day, or its month's last
    // The day of the shown month that the cell's place stands for (CellToDayIndex): below 1 or
    // beyond the month's length for trailing days.
    int DayIndex = 0;
    // A day cell's day of its own month; a month cell's month, 1 to 12. 0 for other cells.
    int Day = 0;
    // A day cell's month, a month cell's month; 0 for other cells.
    int Month = 0;
    // The ISO week of the cell's row under the grid's week-number rule (TWeekNumberRule): the
    // number a week-number cell shows (where any day of its row shows), and the week a day's
    // description tells, so that a day and its row never name two weeks. A day whose row has none
    // (its rule's day lies beyond 0001-01-01 .. 9999-12-31) has its own ISO week; 0 where there is
    // none.
    int Week = 0;
    TTypeOfCell Type = TTypeOfCell::tcHeader;  // heading, week number, trailing day, day or month
    // A heading cell's weekday (month view).
    std::optional<TDayOfWeek> Weekday;
    // Whether First and Last hold the cell's days.
    bool HasDate = false;
    bool Today = false;       // a day of the shown month that is today
    bool Selected = false;    // the selected day, or in the year view the selected month
    bool OutOfRange = false;  // a day outside the grid's range, or a month wholly outside it
    bool InSpan = false;      // a day of the shown month inside the selected span of days

    // Whether the cell is a trailing day.
    bool Trailing() const { return Type == TTypeOfCell::tcTrailingDay; }
    // A heading or week-number cell: fixed in the first month shown, and painted as fixed in
    // the others.
    bool Heading() const {
        return Type == TTypeOfCell::tcHeader || Type == TTypeOfCell::tcWeekNumber;
    }
    // What the selection veto lets through to the grid base (which never selects a fixed
    // cell): a cell with text, no trailing day, inside the range. Of several months shown, the
    // grid also refuses the headings of the months after the first, which are not fixed.
    bool Selectable() const { return !Caption.empty() && !Trailing() && !OutOfRange; }
    // A day that shows its number, or a month: the cells that show the marks of their dates.
    bool ShowsMark() const { return HasDate && (Type == TTypeOfCell::tcMonth || !Caption.empty()); }
};

// What a page is worked out from: the part of the grid's state that gives the cells their
// meaning. The names it shows count as well (the grid's LocaleSettings); the page checks them
// itself.
struct TCalendarPageSource {
    // The view shown.
    TCalendarView View = TCalendarView::cvMonthView;
    // The year shown.
    int Year = 0;
    int Month = 0;             // month view only, else 0
    int FirstDayOffset = 0;    // month view only: where the 1st lies (FirstDayOffset of the grid)
    int ShownMonthLength = 0;  // month view only: the grid's DaysInShownMonth
    // The grid's options.
    TCalendarOptions Options;
    // The first column's weekday.
    TDayOfWeek StartOfWeek = TDayOfWeek::Sunday;
    // The grid's week-number rule.
    TWeekNumberRule WeekNumberRule = TWeekNumberRule::wrFirstDayOfRow;
    // The first allowed day.
    TDateTime MinDate = 0;
    // The last allowed day.
    TDateTime MaxDate = 0;
    // Whether the trailing days before and after the month show (coShowTrailingDays): of
    // several months shown, only the first shows those before it and only the last those
    // after it.
    bool LeadingDays = true;
    // Whether the trailing days after the month show (see LeadingDays).
    bool FollowingDays = true;
    // Whether two sources give the same page.
    bool operator==(const TCalendarPageSource&) const = default;
};

// The cells of the month or year shown. The page covers 8 columns by 7 rows in both views
// (the year view's rows below its months exist for a moment while the layout changes); a
// place beyond them is described by the same rules when asked for. The selected date's cell
// and today's cell move without a new page.
class WY_CALENDAR_EXPORT TCalendarPage {
public:
    // The page's columns: the week numbers and seven days.
    static constexpr int Cols = 8;
    // The page's rows: the heading and six weeks.
    static constexpr int Rows = 7;
    // The length of a month of a year, as the grid reckons it.
    using TMonthLength = std::function<int(int year, int month)>;

    // Whether the page was worked out from this source and in these names. The names must
    // outlive the page's use of them: the page keeps them to name its cells.
    bool Shows(const TCalendarPageSource& source, const vcl::TFormatSettings& names) const {
        return FBuilt && FSource == source && FNamesIn == &names && FLocaleName == names.LocaleName;
    }
    // Works the cells out for a source, named in names; daysInMonth gives the grid's month
    // lengths.
    void Build(const TCalendarPageSource& source, const vcl::TFormatSettings& names,
               const TMonthLength& daysInMonth);

    // A cell of the page. Beyond the page the answer is worked out on the spot and holds only
    // until the next such question.
    const TCalendarCell& At(int col, int row) const {
        return InPage(col, row) ? FCells[Index(col, row)] : Beyond(col, row);
    }

    // The selected day (month view) or month (year view): its cell becomes the selected one.
    void Select(int dayOrMonth) {
        if (dayOrMonth != FSelected) MoveSelection(dayOrMonth);
    }
    // The selected cell's column and row.
    vcl::TGridCoord SelectedCell() const { return PlaceOf(FSelected); }
    // Where a day of the month shown (month view) or a month (year view) lies.
    vcl::TGridCoord PlaceOf(int dayOrMonth) const;
    // Today's date: its cell, when the month view shows it as a day of its month, becomes
    // today's.
    void SetToday(TDateTime today);
    // The selected span of days, first to last: the days of the month shown inside it are
    // InSpan. An empty span (last before first) marks none.
    void SetSpan(TDateTime first, TDateTime last);
    // The cell of a day of the month shown; none in the year view and for other dates.
    std::optional<vcl::TGridCoord> CellOfDay(TDateTime date) const;

    // What assistive technology reads: the cell's name, worked out on first use and kept with
    // the page, and its description (today, the week, a trailing day's month, or that it lies
    // beyond the calendar's dates), to which the date's mark adds its hint.
    String AccessibleName(int col, int row) const;
    // A cell's description for assistive technology, with the date mark's hint at its end.
    String AccessibleDescription(const TCalendarCell& cell, const String& hint) const;

private:
    static bool InPage(int col, int row) {
        return col >= 0 && col < Cols && row >= 0 && row < Rows;
    }
    const TCalendarCell& Beyond(int col, int row) const;
    TCalendarCell Describe(int col, int row) const;
    int WeekColumns() const { return FSource.Options.Contains(TCalOption::coShowWeekNumbers); }
    int DayIndex(int col, int row) const {
        // Row 1 always begins with a day of the previous month: where the 1st falls in the
        // first day column (offset 1), row 1 is the week before.
        const int dayColumn = col - WeekColumns(), offset = FSource.FirstDayOffset;
        return offset == 1 ? dayColumn + 1 + 7 * (row - 2) : dayColumn + offset + 7 * (row - 1);
    }
    // The date of a day cell, false beyond the calendar's dates; with the day of its month.
    bool DateOfDay(int col, int row, TDateTime& date, int& day) const;
    // The ISO week a row of the month view stands for under the week-number rule; 0 where the
    // rule's day lies beyond the calendar's dates.
    int RowWeek(int row) const;
    // Whether any day of a row shows its number.
    bool RowShowsDay(int row) const;
    String NameOf(const TCalendarCell& cell) const;
    // Where a day of the shown month lies (the inverse of DayIndex), and a month's cell.
    vcl::TGridCoord DayPlace(int day) const;
    static vcl::TGridCoord MonthPlace(int month);
    TCalendarCell& CellAt(vcl::TGridCoord place) { return FCells[Index(place.X, place.Y)]; }
    static std::size_t Index(int col, int row) {
        return static_cast<std::size_t>(row * Cols + col);
    }
    void MoveSelection(int dayOrMonth);
    void MarkSelected(bool on);
    void MarkToday(bool on);
    bool SpanHolds(const TCalendarCell& cell) const {
        return cell.Type == TTypeOfCell::tcDay && cell.HasDate && FSpanFirst <= cell.First &&
               cell.First <= FSpanLast;
    }

    bool FBuilt = false;
    TCalendarPageSource FSource;
    const vcl::TFormatSettings* FNamesIn = nullptr;
    String FLocaleName;
    // Month view: the serial of the 1st (when there is one) and the lengths of the shown and
    // of the previous month; year view: the lengths of its twelve months.
    std::optional<TDateTime> FFirstOfMonth;
    int FMonthLength = 0;
    int FPreviousMonthLength = 0;
    std::array<int, 12> FYearMonthLengths{};
    int FSelected = 0;
    TDateTime FToday = std::numeric_limits<TDateTime>::quiet_NaN();
    TDateTime FSpanFirst = 1;
    TDateTime FSpanLast = 0;
    std::array<TCalendarCell, Cols * Rows> FCells;
    // The accessible names asked for, made on the first question: most calendars are never
    // asked, and the names would be a quarter of the page.
    mutable std::unique_ptr<std::array<std::optional<String>, Cols * Rows>> FNames;
    mutable TCalendarCell FBeyond;
};

// The mark a cell shows (for a cell that ShowsMark), of its date or of its month: the month is
// bold when any of its days is, shows the marker when any day has one, takes a colour only
// where all its days give the same one, and lists its days' hints, one line each, after their
// dates (in the long form of names). ask is called once for each date and may change the grid:
// the cell is read first.
WY_CALENDAR_EXPORT TDateMark CellMark(const TCalendarCell& cell,
                                      const std::function<TDateMark(TDateTime)>& ask,
                                      const vcl::TFormatSettings& names);

}  // namespace wy
