// SPDX-License-Identifier: MIT
// The calendar's cell model: the page of cells of the month or year shown.
//
// Index
//   Building the page
//   Describing a cell
//   The selected cell and today's
//   Accessible texts
//   Marks
#include "wyntra/calendar/CalendarCells.h"

#include <vector>

#include "CalendarWords.h"

namespace wy {

using namespace vcl;

namespace {

// Parts are joined with ", ": {"a", "b"} gives "a, b", and an empty list gives an empty string.
String Join(const std::vector<String>& parts) {
    String text;
    for (const String& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

}  // namespace

// ==== Building the page ======================================================================

void TCalendarPage::Build(const TCalendarPageSource& source, const TFormatSettings& names,
                          const TMonthLength& daysInMonth) {
    // The locale settings are kept by pointer and read by Describe and NameOf later, so they must
    // outlive the page. In the month view, January takes the previous month's length from December
    // of year - 1. The first of the month is only set for years 1 to 9999.
    FBuilt = true;
    FSource = source;
    FNamesIn = &names;
    FLocaleName = names.LocaleName;
    const int year = source.Year, month = source.Month;
    FFirstOfMonth.reset();
    if (source.View == TCalendarView::cvMonthView) {
        FMonthLength = daysInMonth(year, month);
        FPreviousMonthLength =
            month == 1 ? daysInMonth(year - 1, 12) : daysInMonth(year, month - 1);
        TDateTime first;
        if (year >= 1 && year <= 9999 &&
            TryEncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month), 1,
                          first))
            FFirstOfMonth = first;
    } else {
        for (int m = 1; m <= 12; ++m)
            FYearMonthLengths[static_cast<std::size_t>(m - 1)] = daysInMonth(year, m);
    }
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) FCells[Index(col, row)] = Describe(col, row);
    // Cached accessible names belong to the old cells; AccessibleName refills them lazily.
    FNames.reset();
}

// The cell is described into one shared member, so the reference holds only until the next call.
const TCalendarCell& TCalendarPage::Beyond(int col, int row) const {
    FBeyond = Describe(col, row);
    return FBeyond;
}

// ==== Describing a cell ======================================================================

TCalendarCell TCalendarPage::Describe(int col, int row) const {
    const TFormatSettings& names = *FNamesIn;
    // The column counted from the first day column, past the week-number column where there is
    // one.
    const int weekColumns = WeekColumns(), dayColumn = col - weekColumns;
    TCalendarCell cell;
    cell.DayIndex = DayIndex(col, row);

    if (row == 0) {
        cell.Type = TTypeOfCell::tcHeader;
        // The year view's caption row shows Caption4Year across all its cells.
        if (FSource.View == TCalendarView::cvMonthView && dayColumn >= 0) {
            // With StartOfWeek 1, dayColumn 6 gives (1 + 6) % 7 = 0.
            const int weekday = (static_cast<int>(FSource.StartOfWeek) + dayColumn) % 7;
            cell.Weekday = static_cast<TDayOfWeek>(weekday);
            cell.Caption = names.ShortDayNames[static_cast<std::size_t>(weekday)];
        }
        return cell;
    }

    if (FSource.View == TCalendarView::cvYearView) {
        cell.Type = TTypeOfCell::tcMonth;
        // Rows 4 to 6 exist only for a moment while the layout changes: no month there.
        if (row > 3 || col < 0 || col > 3) return cell;
        // The months fill four columns by three rows: row 2, column 1 gives 4 + 1 + 1 = 6.
        const int month = 4 * (row - 1) + col + 1;
        cell.Month = month;
        // A long name gives way to the short one, which a dot marks as shortened; where the
        // locale has no shorter name (Arabic), the name stays whole and takes no dot.
        const String& name = names.LongMonthNames[static_cast<std::size_t>(month - 1)];
        const String& shortName = names.ShortMonthNames[static_cast<std::size_t>(month - 1)];
        // A name of up to four letters stays whole. A longer one with a different short name
        // becomes that short name plus a dot.
        cell.Caption = CharLength(name) > 4 && shortName != name ? shortName + "." : name;
        TDateTime first;
        if (!TryEncodeDate(static_cast<std::uint16_t>(FSource.Year),
                           static_cast<std::uint16_t>(month), 1, first))
            return cell;
        cell.HasDate = true;
        cell.First = first;
        cell.Last = first + FYearMonthLengths[static_cast<std::size_t>(month - 1)] - 1;
        // A month that overlaps the date range only in part still counts as in range.
        cell.OutOfRange = !(cell.First <= FSource.MaxDate && FSource.MinDate <= cell.Last);
        cell.Selected = month == FSelected;
        return cell;
    }

    if (col == 0 && weekColumns == 1) {
        cell.Type = TTypeOfCell::tcWeekNumber;
        cell.Week = RowWeek(row);
        // A row whose days all show nothing (hidden trailing days) shows no week either.
        if (cell.Week != 0 && RowShowsDay(row)) cell.Caption = IntToLocaleStr(cell.Week, names);
        return cell;
    }

    // Day indexes below 1 belong to the month before. Indexes past the shown month's length belong
    // to the month after.
    const bool trailing = cell.DayIndex < 1 || cell.DayIndex > FSource.ShownMonthLength;
    cell.Type = trailing ? TTypeOfCell::tcTrailingDay : TTypeOfCell::tcDay;
    TDateTime date;
    int day;
    cell.HasDate = DateOfDay(col, row, date, day);
    if (cell.HasDate) {
        cell.First = cell.Last = date;
        // The row's week, so that a day and its row header never say two numbers; its own
        // where the row has none.
        cell.Week = RowWeek(row);
        // A row whose rule day has no date gives week 0. The day then takes its own ISO week.
        if (cell.Week == 0) cell.Week = IsoWeekOfSerial(static_cast<int>(date));
        cell.OutOfRange = !(FSource.MinDate <= date && date <= FSource.MaxDate);
    }
    if (!trailing) {
        cell.Day = day;
        cell.Caption = IntToLocaleStr(day, names);
        cell.Today = cell.HasDate && date == FToday;
        cell.Selected = day == FSelected;
        cell.InSpan = SpanHolds(cell);
    } else if (cell.HasDate) {
        cell.Day = day;
        // A trailing day shows its number only with coShowTrailingDays and the LeadingDays or
        // FollowingDays flag of its side.
        if (FSource.Options.Contains(TCalOption::coShowTrailingDays) &&
            (cell.DayIndex < 1 ? FSource.LeadingDays : FSource.FollowingDays))
            cell.Caption = IntToLocaleStr(day, names);
    }
    return cell;
}

// The day cells are described afresh, not read from FCells. Build describes the week-number column
// before that row's days are stored.
bool TCalendarPage::RowShowsDay(int row) const {
    for (int day = 0; day < 7; ++day)
        if (!Describe(WeekColumns() + day, row).Caption.empty()) return true;
    return false;
}

int TCalendarPage::RowWeek(int row) const {
    // The rule's day of the row: its first, or its fourth, which lies in the week that holds
    // most of the row. None where that day lies beyond the calendar's dates.
    const int dayOfRow = FSource.WeekNumberRule == TWeekNumberRule::wrIsoMajority ? 3 : 0;
    TDateTime date;
    int day;
    if (!DateOfDay(WeekColumns() + dayOfRow, row, date, day)) return 0;
    return IsoWeekOfSerial(static_cast<int>(date));
}

// Example: with a 30-day month, index 33 becomes day 3 of the next month. With a 31-day previous
// month, index -2 becomes its day 29. Dates outside years 1 to 9999 fail.
bool TCalendarPage::DateOfDay(int col, int row, TDateTime& date, int& day) const {
    // A day of the shown month, or a trailing day of the month before or after it.
    int year = FSource.Year, month = FSource.Month;
    day = DayIndex(col, row);
    if (day > FSource.ShownMonthLength) {
        day -= FMonthLength;
        if (++month == 13) {
            month = 1;
            ++year;
        }
    } else if (day < 1) {
        if (--month == 0) {
            month = 12;
            --year;
        }
        day += FPreviousMonthLength;  // day 0 is the previous month's last
    }
    return year >= 1 && year <= 9999 && day >= 1 &&
           TryEncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                         static_cast<std::uint16_t>(day), date);
}

// ==== The selected cell and today's ==========================================================

TGridCoord TCalendarPage::DayPlace(int day) const {
    // Example: offset -3 puts day 1 at e = 4, the fifth day column of row 1, and day 4 at e = 7,
    // the first column of row 2. An offset of 1 moves every day one row further down.
    const int offset = FSource.FirstDayOffset, e = day - offset;
    return TGridCoord{e % 7 + WeekColumns(), e / 7 + 1 + (offset == 1 ? 1 : 0)};
}

// This is the inverse of Describe's month formula: month 6 gives column 1, row 2.
TGridCoord TCalendarPage::MonthPlace(int month) {
    return TGridCoord{(month - 1) % 4, (month - 1) / 4 + 1};
}

TGridCoord TCalendarPage::PlaceOf(int dayOrMonth) const {
    return FSource.View == TCalendarView::cvMonthView ? DayPlace(dayOrMonth)
                                                      : MonthPlace(dayOrMonth);
}

// MarkSelected clears the cell of the old value, then marks the cell of the new one.
void TCalendarPage::MoveSelection(int dayOrMonth) {
    MarkSelected(false);
    FSelected = dayOrMonth;
    MarkSelected(true);
}

void TCalendarPage::MarkSelected(bool on) {
    const TGridCoord place = SelectedCell();
    if (!FBuilt || !InPage(place.X, place.Y)) return;
    TCalendarCell& cell = CellAt(place);
    // The flag is set only where the cell really holds the selected day or month. So a trailing
    // day at that place stays unmarked, and on = false always clears it.
    cell.Selected = on && (FSource.View == TCalendarView::cvMonthView
                               ? cell.Type == TTypeOfCell::tcDay && cell.Day == FSelected
                               : cell.Month == FSelected);
}

void TCalendarPage::SetToday(TDateTime today) {
    if (today == FToday) return;
    MarkToday(false);
    FToday = today;
    MarkToday(true);
}

void TCalendarPage::MarkToday(bool on) {
    const std::optional<TGridCoord> place = CellOfDay(FToday);
    if (!place || !InPage(place->X, place->Y)) return;
    TCalendarCell& cell = CellAt(*place);
    // Only a day of the shown month whose date equals today is marked.
    cell.Today = on && cell.Type == TTypeOfCell::tcDay && cell.HasDate && cell.First == FToday;
}

void TCalendarPage::SetSpan(TDateTime first, TDateTime last) {
    if (first == FSpanFirst && last == FSpanLast) return;
    FSpanFirst = first;
    FSpanLast = last;
    // Every stored cell is tested again, because a span can start and end anywhere on the page.
    for (TCalendarCell& cell : FCells) cell.InSpan = SpanHolds(cell);
}

std::optional<TGridCoord> TCalendarPage::CellOfDay(TDateTime date) const {
    // Only a built month view with an encodable first of the month places a date.
    if (!FBuilt || FSource.View != TCalendarView::cvMonthView || !FFirstOfMonth) return {};
    const TDateTime first = *FFirstOfMonth;
    // Written so that NaN fails too.
    if (!(date >= first && date < first + DaysInMonth(FSource.Year, FSource.Month))) return {};
    // The time of day is dropped: a date 9.5 days after the first gives day 10.
    return DayPlace(static_cast<int>(date - first) + 1);
}

// ==== Accessible texts =======================================================================

String TCalendarPage::AccessibleName(int col, int row) const {
    // Cells outside the page are named afresh on every call. Names of page cells are made once and
    // kept until the next Build.
    if (!InPage(col, row)) return NameOf(At(col, row));
    if (!FNames) FNames = std::make_unique<std::array<std::optional<String>, Cols * Rows>>();
    std::optional<String>& name = (*FNames)[Index(col, row)];
    if (!name) name = NameOf(FCells[Index(col, row)]);
    return *name;
}

String TCalendarPage::NameOf(const TCalendarCell& cell) const {
    const TFormatSettings& names = *FNamesIn;
    switch (cell.Type) {
        case TTypeOfCell::tcHeader:
            if (cell.Weekday) return names.LongDayNames[static_cast<std::size_t>(*cell.Weekday)];
            break;
        case TTypeOfCell::tcWeekNumber:
            // A week cell without a caption has no name. This covers week 0, or a row that shows
            // no day.
            if (!cell.Caption.empty()) return WeekName(cell.Week, names);
            break;
        case TTypeOfCell::tcDay:
        case TTypeOfCell::tcTrailingDay:
            // Without coShowTrailingDays a trailing day shows nothing, and has no name.
            if (cell.HasDate && !cell.Caption.empty()) return FormatLongDate(cell.First, names);
            break;
        case TTypeOfCell::tcMonth:
            // The long month name followed by the shown year in the locale's digits.
            if (cell.Month != 0)
                return names.LongMonthNames[static_cast<std::size_t>(cell.Month - 1)] + " " +
                       IntToLocaleStr(FSource.Year, names);
            break;
    }
    return {};
}

String TCalendarPage::AccessibleDescription(const TCalendarCell& cell, const String& hint) const {
    const TFormatSettings& names = *FNamesIn;
    // The parts in the order they are read out; the mark goes last.
    std::vector<String> notes;
    switch (cell.Type) {
        case TTypeOfCell::tcWeekNumber:
            // Week 0 means the row's rule day has no date.
            if (cell.Week == 0) notes.push_back(CalendarWord(names, &TCalendarWords::OutsideRange));
            break;
        case TTypeOfCell::tcDay:
            if (cell.Today) notes.push_back(TodayName(names));
            notes.push_back(WeekName(cell.Week, names));
            break;
        case TTypeOfCell::tcTrailingDay:
            // A trailing day without a date lies outside years 1 to 9999.
            if (!cell.HasDate) {
                notes.push_back(CalendarWord(names, &TCalendarWords::OutsideRange));
                break;
            }
            notes.push_back(CalendarWord(names, cell.DayIndex < 1 ? &TCalendarWords::InPreviousMonth
                                                                  : &TCalendarWords::InNextMonth));
            if (!cell.Caption.empty()) notes.push_back(WeekName(cell.Week, names));
            break;
        default:
            break;
    }
    if (!hint.empty()) notes.push_back(hint);
    return Join(notes);
}

// ==== Marks ==================================================================================

TDateMark CellMark(const TCalendarCell& cell, const std::function<TDateMark(TDateTime)>& ask,
                   const TFormatSettings& names) {
    // A day cell takes the mark of its own date. A month cell asks for every day from First to
    // Last and combines the answers.
    const TDateTime first = cell.First, last = cell.Last;
    const bool month = cell.Type == TTypeOfCell::tcMonth;
    TDateMark mark = ask(first);
    if (!month) return mark;
    // Each hint of a month is prefixed with its long date, and hints are joined line by line.
    if (!mark.Hint.empty()) mark.Hint = FormatLongDate(first, names) + ": " + mark.Hint;
    for (TDateTime date = first + 1; date <= last; ++date) {
        const TDateMark m = ask(date);
        mark.Bold = mark.Bold || m.Bold;
        mark.Marker = mark.Marker || m.Marker;
        // A colour survives only if every day gives the same one. Days red, red, blue give clNone,
        // and once clNone it stays clNone.
        if (m.TextColor != mark.TextColor) mark.TextColor = clNone;
        if (m.Color != mark.Color) mark.Color = clNone;
        if (!m.Hint.empty())
            mark.Hint +=
                (mark.Hint.empty() ? "" : "\n") + FormatLongDate(date, names) + ": " + m.Hint;
    }
    return mark;
}

}  // namespace wy
