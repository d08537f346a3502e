// SPDX-License-Identifier: MIT
// What the calendar is to assistive technology: the grid a table of cells named in the user's
// locale, the title-bar buttons push buttons named by what they do, the panel a grouping
// named by its title.
//
// Index: grid · title-bar buttons · panel
#include "wyntra/calendar/WyCalendar.h"

#include "CalendarWords.h"

namespace wy {

using namespace vcl;

// ==== Grid ===================================================================================

std::array<int, 6> TCalendarGrid::ShownCells() const {
    const bool monthView = FCalendarView == TCalendarView::cvMonthView;
    // The page, and how many months from it.
    return {static_cast<int>(FCalendarView), ShownYear(),
            monthView ? ShownMonth() : 0,    FCalOptions.Bits(),
            static_cast<int>(FStartOfWeek),  monthView ? MonthCount() : 1};
}

TGridRect TCalendarGrid::GetAccessibleCellBox(int col, int row) const {
    // The year view's caption is painted across the whole caption row.
    if (FCalendarView == TCalendarView::cvYearView && row == 0) return {0, 0, ColCount() - 1, 0};
    return TCustomGrid::GetAccessibleCellBox(col, row);
}

TAccessibleCell TCalendarGrid::GetAccessibleCell(int col, int row) const {
    TAccessibleCell cell = TCustomGrid::GetAccessibleCell(col, row);
    CellsAsOfToday();
    TCellPlace place;
    const TCalendarPage& page = PageAt(col, row, place);
    // A copy: the mark's handler may change the grid.
    const TCalendarCell shown = page.At(place.Col, place.Row);
    if (shown.Type == TTypeOfCell::tcHeader) cell.Role = TAccessibleRole::arColumnHeader;
    if (shown.Type == TTypeOfCell::tcWeekNumber) cell.Role = TAccessibleRole::arRowHeader;
    cell.Name = FCalendarView == TCalendarView::cvYearView && shown.Type == TTypeOfCell::tcHeader
                    ? FCaption4Year
                    : page.AccessibleName(place.Col, place.Row);
    TDateMark mark;
    cell.Description =
        page.AccessibleDescription(shown, GetCellMark(col, row, mark) ? mark.Hint : "");
    // Only what a click may select is selectable: no trailing day, no empty cell, nothing
    // outside the date range, which is also unavailable.
    const TCalendarCell& now = CellAt(col, row);
    if (!now.Selectable() || now.Heading())
        cell.States = cell.States - TAccessibleStates{TAccessibleState::asSelectable,
                                                      TAccessibleState::asFocusable};
    if (now.OutOfRange) cell.States.Include(TAccessibleState::asUnavailable);
    // Every day of a span is selected, not only its moving end.
    if (now.InSpan) cell.States.Include(TAccessibleState::asSelected);
    return cell;
}

// ==== Title-bar buttons ======================================================================

String TCalendarButton::DefaultAccessibleName() const {
    const auto* panel = dynamic_cast<const TWyCalendar*>(Owner());
    if (!panel) return TCustomLabel::DefaultAccessibleName();
    const bool monthView = panel->GetViewStyle() == TCalendarView::cvMonthView;
    using W = TCalendarWords;
    const TFormatSettings& names = panel->Grid()->LocaleSettings();
    if (this == panel->PrevButton())
        return CalendarWord(names, monthView ? &W::PreviousMonth : &W::PreviousYear);
    if (this == panel->NextButton())
        return CalendarWord(names, monthView ? &W::NextMonth : &W::NextYear);
    if (this == panel->TitleButton())
        return CalendarWord(names, monthView ? &W::ShowYearView : &W::ShowMonthView);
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
