// SPDX-License-Identifier: MIT
// What the calendar is to assistive technology: the grid a table of cells named in the user's
// locale, the title-bar buttons push buttons named by what they do, the panel a grouping
// named by its title.
//
// Index: texts · grid · title-bar buttons · panel
#include <vector>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/vcl/rtl/Locale.h"

namespace wy {

using namespace vcl;

// ==== Texts ==================================================================================

namespace {

// The calendar's own words; the locale supplies dates, names, a week's name and today.
constexpr const char* OutsideRange = "no date, outside the calendar's range";
constexpr const char* InPreviousMonth = "in the previous month";
constexpr const char* InNextMonth = "in the next month";
constexpr const char* PreviousMonth = "previous month";
constexpr const char* NextMonth = "next month";
constexpr const char* PreviousYear = "previous year";
constexpr const char* NextYear = "next year";
constexpr const char* ShowYearView = "switch to the year view";
constexpr const char* ShowMonthView = "switch to the month view";

String WeekName(int week) {
    const String& format = FormatSettings().WeekNameFormat;
    return Format(format.empty() ? "week %d" : format, {static_cast<std::int64_t>(week)});
}

String TodayName() {
    const String& today = FormatSettings().TodayName;
    return today.empty() ? "today" : today;
}

String Join(const std::vector<String>& parts) {
    String text;
    for (const String& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

}  // namespace

// ==== Grid ===================================================================================

std::array<int, 5> TCalendarGrid::ShownCells() const {
    const bool monthView = FCalendarView == TCalendarView::cvMonthView;
    return {static_cast<int>(FCalendarView), GetDatePart(1), monthView ? GetDatePart(2) : 0,
            FCalOptions.Bits(), static_cast<int>(FStartOfWeek)};
}

TGridRect TCalendarGrid::GetAccessibleCellBox(int col, int row) const {
    // The year view's caption is painted across the whole caption row.
    if (FCalendarView == TCalendarView::cvYearView && row == 0) return {0, 0, ColCount() - 1, 0};
    return TCustomGrid::GetAccessibleCellBox(col, row);
}

TAccessibleCell TCalendarGrid::GetAccessibleCell(int col, int row) const {
    TAccessibleCell cell = TCustomGrid::GetAccessibleCell(col, row);
    const TFormatSettings& names = FormatSettings();
    // The description's parts, in the order they are read out; marks of a date go last.
    std::vector<String> notes;
    TDateTime date;
    switch (GetCellType(col, row)) {
        case TTypeOfCell::tcHeader:
            cell.Role = TAccessibleRole::arColumnHeader;
            if (FCalendarView == TCalendarView::cvYearView)
                cell.Name = FCaption4Year;
            else if (col >= WeekColumns())
                cell.Name = names.LongDayNames[static_cast<std::size_t>(
                    (static_cast<int>(FStartOfWeek) + col - WeekColumns()) % 7)];
            break;
        case TTypeOfCell::tcWeekNumber: {
            cell.Role = TAccessibleRole::arRowHeader;
            const String caption = GetCellCaption(col, row);
            if (caption.empty())
                notes.push_back(OutsideRange);
            else
                cell.Name = WeekName(static_cast<int>(StrToInt(caption)));
            break;
        }
        case TTypeOfCell::tcDay:
            TryCellToDate(col, row, date);
            cell.Name = FormatLongDate(date);
            if (IsTodayCell(col, row)) notes.push_back(TodayName());
            notes.push_back(WeekName(WeekOfDate(date)));
            break;
        case TTypeOfCell::tcTrailingDay:
            if (!TryCellToDate(col, row, date)) {
                notes.push_back(OutsideRange);
                break;
            }
            notes.push_back(CellToDayIndex(col, row) < 1 ? InPreviousMonth : InNextMonth);
            // Without coShowTrailingDays the cell shows nothing, and says no more.
            if (GetCellCaption(col, row).empty()) break;
            cell.Name = FormatLongDate(date);
            notes.push_back(WeekName(WeekOfDate(date)));
            break;
        case TTypeOfCell::tcMonth:
            if (row < 1 || row > 3 || col < 0 || col > 3) break;
            cell.Name = names.LongMonthNames[static_cast<std::size_t>(4 * (row - 1) + col)] + " " +
                        IntToStr(GetDatePart(1));
            break;
    }
    TDateMark mark;
    if (GetCellMark(col, row, mark) && !mark.Hint.empty()) notes.push_back(mark.Hint);
    // Only what a click may select is selectable: no trailing day, no empty cell, nothing
    // outside the date range, which is also unavailable.
    if (IsTrailingCell(col, row) || GetCellCaption(col, row).empty())
        cell.States = cell.States - TAccessibleStates{TAccessibleState::asSelectable,
                                                      TAccessibleState::asFocusable};
    if (IsOutOfRangeCell(col, row))
        cell.States =
            cell.States -
            TAccessibleStates{TAccessibleState::asSelectable, TAccessibleState::asFocusable} +
            TAccessibleStates{TAccessibleState::asUnavailable};
    cell.Description = Join(notes);
    return cell;
}

// ==== Title-bar buttons ======================================================================

String TCalendarButton::DefaultAccessibleName() const {
    const auto* panel = dynamic_cast<const TWyCalendar*>(Owner());
    if (!panel) return TCustomLabel::DefaultAccessibleName();
    const bool monthView = panel->GetViewStyle() == TCalendarView::cvMonthView;
    if (this == panel->PrevButton()) return monthView ? PreviousMonth : PreviousYear;
    if (this == panel->NextButton()) return monthView ? NextMonth : NextYear;
    if (this == panel->TitleButton()) return monthView ? ShowYearView : ShowMonthView;
    return TCustomLabel::DefaultAccessibleName();
}

String TCalendarButton::GetAccessibleValue() const {
    const auto* panel = dynamic_cast<const TWyCalendar*>(Owner());
    return panel && panel->TitleButton() ? panel->TitleButton()->Caption() : String();
}

TAccessibleStates TCalendarButton::GetAccessibleStates() const {
    if (FButtonEnabled && Enabled()) return {};
    return {TAccessibleState::asUnavailable};
}

// ==== Panel ==================================================================================

String TWyCalendar::DefaultAccessibleName() const {
    return FTitleButton ? FTitleButton->Caption() : String();
}

}  // namespace wy
