// SPDX-License-Identifier: MIT
// TCalendarGrid.
//
// Index
//   Class information and construction
//   Date arithmetic
//   Cell map
//   Today
//   Selected date
//   Date range
//   Layout and views
//   Input
//   Marked dates
//   Painting
#include "wyntra/calendar/CalendarGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "wyntra/vcl/controls/Application.h"

#include "CalendarCellPainter.h"

namespace wy {

using namespace vcl;

const TEnumInfo DayOfWeekInfo{
    "TDayOfWeek", {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}};
const TEnumInfo CalOptionInfo{
    "TCalOption",
    {"coAllowViewChange", "coPerformTrailingDay", "coShowTrailingDays", "coShowHorzLines",
     "coShowHeading", "coAcceptHoliday", "coShowFocusRect", "coShowFrame", "coShowCellFrames",
     "coShowWeekNumbers", "coShowNavButtons", "coShowTitle"}};
const TEnumInfo CalendarViewInfo{"TCalendarView", {"cvMonthView", "cvYearView"}};
const TEnumInfo WeekNumberRuleInfo{"TWeekNumberRule", {"wrFirstDayOfRow", "wrIsoMajority"}};
const TEnumInfo KeyboardModeInfo{"TKeyboardMode", {"kmGrid", "kmDatePicker", "kmQtCalendar"}};

namespace {

using enum TCalOption;

// What a new grid starts with.
constexpr TCalendarOptions InitialOptions{
    coAllowViewChange, coPerformTrailingDay, coShowTrailingDays, coShowHorzLines,
    coAcceptHoliday,   coShowFocusRect,      coShowCellFrames,   coShowWeekNumbers};
// The default declared to form files, which is not what a new grid holds: it lacks
// coAllowViewChange, so a grid with exactly these options is not written and reads back with it.
constexpr TCalendarOptions DeclaredOptions = InitialOptions - TCalendarOptions{coAllowViewChange};
// The options there are; other bits of a set are dropped.
constexpr TCalendarOptions AllOptions = TCalendarOptions::UpTo(coShowTitle);
static_assert(InitialOptions.Bits() == 0x36F && DeclaredOptions.Bits() == 0x36E &&
              AllOptions.Bits() == 0x0FFF);

[[noreturn]] void DateEncodeError() {
    throw EConvertError(String(SDateEncodeError));
}

}  // namespace

// ==== Class information and construction ==================================================

const TClassInfo& TCalendarGrid::StaticClass() {
    using G = TCalendarGrid;
    static const TClassInfo info =
        TClassBuilder<G>("TCalendarGrid")
            .Int("Day", &G::Day, &G::SetDay)
            .Stored(false)
            .Int("Month", &G::Month, &G::SetMonth)
            .Stored(false)
            .Int("Year", &G::Year, &G::SetYear)
            .Stored(false)
            .Float("MinDate", &G::MinDate, &G::SetMinDate)
            .Stored([](const G& g) { return g.MinDate() != FirstDay; })
            .Float("MaxDate", &G::MaxDate, &G::SetMaxDate)
            .Stored([](const G& g) { return g.MaxDate() != LastDay; })
            .Str("Caption4Year", &G::Caption4Year, &G::SetCaption4Year)
            .Publish("Font")
            .Publish("ParentFont")
            .Enum("StartOfWeek", DayOfWeekInfo, &G::StartOfWeek, &G::SetStartOfWeek)
            .Set("CalOptions", CalOptionInfo, &G::CalOptions, &G::SetCalOptions)
            .Default(DeclaredOptions)
            .Event("OnChange", &G::OnChange)
            .Event("OnDrawCalendarCell", &G::OnDrawCalendarCell)
            .Event("OnViewChange", &G::OnViewChange)
            .Event("OnGetDateMark", &G::OnGetDateMark)
            .Int("WeekNumber", &G::WeekNumber)
            .Enum("CalendarView", CalendarViewInfo, &G::CalendarView, &G::SetCalendarView)
            .Default(TCalendarView::cvMonthView)
            .Enum("WeekNumberRule", WeekNumberRuleInfo, &G::WeekNumberRule, &G::SetWeekNumberRule)
            .Default(TWeekNumberRule::wrFirstDayOfRow)
            .Enum("KeyboardMode", KeyboardModeInfo, &G::KeyboardMode, &G::SetKeyboardMode)
            .Default(TKeyboardMode::kmGrid)
            .Bool("MultiSelect", &G::MultiSelect, &G::SetMultiSelect)
            .Default(false)
            .Int("MaxSelectDays", &G::MaxSelectDays, &G::SetMaxSelectDays)
            .Default(7)
            .Float("SelStart", &G::SelStart, &G::SetSelStart)
            .Stored([](const G& g) { return g.MultiSelect(); })
            .Float("SelEnd", &G::SelEnd, &G::SetSelEnd)
            .Stored([](const G& g) { return g.MultiSelect(); })
            .Int("MonthColumns", &G::MonthColumns, &G::SetMonthColumns)
            .Default(1)
            .Int("MonthRows", &G::MonthRows, &G::SetMonthRows)
            .Default(1)
            .Event("OnSelectionChange", &G::OnSelectionChange)
            .Publish("TabStop")
            .Build();
    return info;
}

TCalendarGrid::TCalendarGrid(TComponent* owner) : TCalendarGrid(owner, StaticClass()) {}

TCalendarGrid::TCalendarGrid(TComponent* owner, const TClassInfo& actualClass)
    : TCustomGrid(owner) {
    if (!owner) throw EConvertError(Format(SAssignError, {String("nil"), actualClass.Name()}));
    TGridOptions options = Options();
    options.Exclude(TGridOption::goRangeSelect);
    options.Include(TGridOption::goDrawFocusSelected);
    options.Exclude(TGridOption::goVertLine);
    options.Exclude(TGridOption::goHorzLine);
    options.Exclude(TGridOption::goFixedVertLine);
    options.Exclude(TGridOption::goFixedHorzLine);
    SetOptions(options);
    SetCtl3D(false);
    SetBorderStyle(TBorderStyle::bsNone);
    SetScrollBars(TScrollStyle::ssNone);
    SetGridLineWidth(0);
    SetParentColor(true);
    SetFixedColor(clGray);
    StoreDate(vcl::Date());
    FCalOptions = InitialOptions;
    SetDefaultDrawing(false);
    FCalendarView = TCalendarView::cvYearView;
    RefreshView();
    FMarkedToday = Today();
    FTodayLink = Application()->DateChangeNotifier().Listen([this] { TodayChanged(); });
}

// ==== Date arithmetic =====================================================================

bool TCalendarGrid::YearIsLeap(int year) const {
    return IsLeapYear(year);
}

int TCalendarGrid::DaysInMonth(int year, int month) const {
    return vcl::DaysInMonth(year, month);
}

int TCalendarGrid::DaysInShownMonth() const {
    return DaysInMonth(FCurrentYear, FCurrentMonth);
}

int TCalendarGrid::WeekOfDate(TDateTime date) {
    return IsoWeekOfDate(date);
}

int TCalendarGrid::WeekOfDay(int day) {
    return day >= FirstDateSerial && day <= LastDateSerial ? IsoWeekOfSerial(day) : 0;
}

// ==== Cell map ============================================================================

int TCalendarGrid::WeekColumns() const {
    return FCalOptions.Contains(coShowWeekNumbers) ? 1 : 0;
}

const TCalendarPage& TCalendarGrid::Cells() const {
    return MonthPage(0);
}

const TCalendarPage& TCalendarGrid::MonthPage(int index) const {
    const bool monthView = FCalendarView == TCalendarView::cvMonthView;
    if (!monthView || index < 0 || index >= MonthCount()) index = 0;
    const int shown = FirstShownIndex() + index;
    const int year = shown / 12, month = monthView ? shown % 12 + 1 : 0;
    const TCalendarPageSource source{FCalendarView,
                                     year,
                                     month,
                                     FOffsets[static_cast<std::size_t>(index)],
                                     !monthView ? 0
                                     : year == FCurrentYear && month == FCurrentMonth
                                         ? DaysInShownMonth()
                                         : DaysInMonth(year, month),
                                     FCalOptions,
                                     FStartOfWeek,
                                     FWeekNumberRule,
                                     FMinDate,
                                     FMaxDate,
                                     !monthView || index == 0,
                                     !monthView || index == MonthCount() - 1};
    const TFormatSettings& names = LocaleSettings();
    // A month's page is made when the month is first shown: most calendars show one month,
    // and a page is about 5 KB.
    std::unique_ptr<TCalendarPage>& slot = FPages[static_cast<std::size_t>(index)];
    if (!slot) slot = std::make_unique<TCalendarPage>();
    TCalendarPage& page = *slot;
    if (!page.Shows(source, names))
        page.Build(source, names, [this](int y, int m) { return DaysInMonth(y, m); });
    // The selected date's cell, where this page shows it.
    page.Select(year != FYear ? 0 : !monthView ? FMonth : month == FMonth ? FDay : 0);
    page.SetSpan(FShownSpan[0], FShownSpan[1]);
    return page;
}

TCalendarGrid::TCellPlace TCalendarGrid::PlaceOfCell(int col, int row) const {
    if (FCalendarView != TCalendarView::cvMonthView || MonthCount() == 1) return {0, col, row};
    const int width = TCalendarPage::Cols - 1 + WeekColumns(), height = TCalendarPage::Rows;
    if (col < 0 || row < 0 || col >= width * FMonthColumns || row >= height * FMonthRows)
        return {0, col, row};
    return {row / height * FMonthColumns + col / width, col % width, row % height};
}

const TCalendarPage& TCalendarGrid::PageAt(int col, int row, TCellPlace& place) const {
    place = PlaceOfCell(col, row);
    return MonthPage(place.Month);
}

const TCalendarCell& TCalendarGrid::CellAt(int col, int row) const {
    TCellPlace place;
    return PageAt(col, row, place).At(place.Col, place.Row);
}

std::optional<TGridCoord> TCalendarGrid::CellOfDate(TDateTime date) const {
    if (FCalendarView != TCalendarView::cvMonthView) return {};
    const int width = TCalendarPage::Cols - 1 + WeekColumns();
    for (int i = 0; i < MonthCount(); ++i)
        if (const std::optional<TGridCoord> cell = MonthPage(i).CellOfDay(date))
            return TGridCoord{cell->X + i % FMonthColumns * width,
                              cell->Y + i / FMonthColumns * TCalendarPage::Rows};
    return {};
}

const TCalendarPage& TCalendarGrid::CellsAsOfToday() const {
    const TDateTime today = Today();
    const int count = FCalendarView == TCalendarView::cvMonthView ? MonthCount() : 1;
    for (int i = 0; i < count; ++i) {
        MonthPage(i);
        FPages[static_cast<std::size_t>(i)]->SetToday(today);
    }
    return Cells();
}

int TCalendarGrid::CellToDayIndex(int col, int row) const {
    return CellAt(col, row).DayIndex;
}

TTypeOfCell TCalendarGrid::GetCellType(int col, int row) const {
    return CellAt(col, row).Type;
}

bool TCalendarGrid::TryCellToDate(int col, int row, TDateTime& date) const {
    const TCalendarCell& cell = CellAt(col, row);
    // Heading, week-number and month cells stand for the selected date.
    if (cell.Type != TTypeOfCell::tcDay && !cell.Trailing()) {
        date = FDate;
        return true;
    }
    if (!cell.HasDate) return false;
    date = cell.First;
    return true;
}

TDateTime TCalendarGrid::CellToDate(int col, int row) const {
    TDateTime date;
    if (!TryCellToDate(col, row, date)) DateEncodeError();
    return date;
}

String TCalendarGrid::GetCellCaption(int col, int row) const {
    return CellAt(col, row).Caption;
}

bool TCalendarGrid::IsTrailingCell(int col, int row) const {
    return CellAt(col, row).Trailing();
}

bool TCalendarGrid::IsTodayCell(int col, int row) const {
    CellsAsOfToday();
    return CellAt(col, row).Today;
}

// ==== Today ===============================================================================

TDateTime TCalendarGrid::Today() const {
    return FTodaySource ? std::trunc(FTodaySource()) : vcl::Date();
}

void TCalendarGrid::SetTodaySource(std::function<TDateTime()> source) {
    FTodaySource = std::move(source);
    TodayChanged();
}

void TCalendarGrid::TodayChanged() {
    const TDateTime today = Today();
    if (today == FMarkedToday) return;
    const TDateTime old = std::exchange(FMarkedToday, today);
    InvalidateDayCell(old);
    InvalidateDayCell(today);
}

// Only the month view marks today, and only in a day of the shown month.
void TCalendarGrid::InvalidateDayCell(TDateTime date) {
    const std::optional<TGridCoord> cell = CellOfDate(date);
    if (!cell) return;
    InvalidateCell(cell->X, cell->Y);
    NotifyAccessible(TAccessibleEvent::aeDescriptionChanged, cell->X, cell->Y);
}

// ==== Selected date =======================================================================

void TCalendarGrid::StoreDate(TDateTime date) {
    std::uint16_t y, m, d;
    DecodeDate(date, y, m, d);
    StoreDate(date, y, m, d);
}

void TCalendarGrid::StoreDate(TDateTime date, int year, int month, int day) {
    // Any change but the user's extend collapses the span onto the new date.
    if (!std::exchange(FExtending, false)) FAnchor = date;
    FDate = date;
    FYear = year;
    FMonth = month;
    FDay = day;
    StoreCurrent(date, year, month, day);
}

void TCalendarGrid::StoreCurrent(TDateTime date, int year, int month, int day) {
    FCurrentDate = date;
    FCurrentYear = year;
    FCurrentMonth = month;
    FCurrentDay = day;
}

int TCalendarGrid::GetDatePart(int index) const {
    switch (index) {
        case dpYear:
            return FYear;
        case dpMonth:
            return FMonth;
        case dpDay:
            return FDay;
        default:
            return -1;
    }
}

void TCalendarGrid::SetDatePart(int index, int value) {
    if (value < 1) return;
    int y = FYear, m = FMonth, d = FDay;
    switch (index) {
        case dpYear:
            if (value == y) return;
            // Above 9999 the encoder refuses; never let a larger value wrap to 16 bits.
            if (value > 9999) DateEncodeError();
            y = value;
            break;
        case dpMonth:
            if (value > 12 || value == m) return;
            m = value;
            break;
        case dpDay:
            if (value > DaysInMonth(y, m) || value == d) return;
            d = value;
            break;
        default:
            return;
    }
    const TDateTime date = EncodeDate(static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m),
                                      static_cast<std::uint16_t>(d));
    if (!DateInRange(date)) return;
    StoreDate(date, y, m, d);
    PlaceDate(index == dpDay || (index == dpMonth && FCalendarView == TCalendarView::cvYearView));
    DoChange();
}

void TCalendarGrid::SetSelectedDate(TDateTime date) {
    date = std::trunc(date);
    if (date == FDate) {
        // Selected again: the page that showed another month comes back to it.
        if (FCurrentDate != FDate) {
            StoreCurrent(FDate, FYear, FMonth, FDay);
            PlaceDate(false);
        }
        return;
    }
    std::uint16_t y, m, d;
    DecodeDate(date, y, m, d);
    // The selected date stays inside 0001-01-01 .. 9999-12-31.
    if (y < 1 || y > 9999) DateEncodeError();
    if (!DateInRange(date)) return;
    // Of several months shown, a date in another of them repaints only what changed too.
    const bool sameMonth = (y == FYear && m == FMonth) || MonthCount() > 1;
    StoreDate(date, y, m, d);
    PlaceDate(sameMonth && FCalendarView == TCalendarView::cvMonthView);
    DoChange();
}

void TCalendarGrid::SetDate(TDateTime date) {
    // Written so that NaN fails too.
    if (!(date == date)) return;
    SetSelectedDate(std::clamp(std::trunc(date), FMinDate, FMaxDate));
}

void TCalendarGrid::StepMonth(int step) {
    const TDateTime start =
        EncodeDate(static_cast<std::uint16_t>(FYear), static_cast<std::uint16_t>(FMonth),
                   static_cast<std::uint16_t>(step <= 0 ? 1 : DaysInMonth(FYear, FMonth)));
    std::uint16_t newY, newM, newD;
    DecodeDate(start + step, newY, newM, newD);
    if (newY < 1 || newY > 9999) DateEncodeError();
    StepToMonth(newY * 12 + newM - 1);
}

void TCalendarGrid::StepMonths(int count) {
    StepToMonth(DateMonthIndex() + count);
}

void TCalendarGrid::StepToMonth(int monthIndex) {
    if (monthIndex < 12 || monthIndex > 9999 * 12 + 11) DateEncodeError();
    const int year = monthIndex / 12, month = monthIndex % 12 + 1;
    const int length = DaysInMonth(year, month);
    const TDateTime first =
        EncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month), 1);
    if (!RangeMeets(first, first + length - 1)) return;
    const int day = std::min(FDay, length);
    // Several months shown move with the date, by as many months.
    const int page = FirstShownIndex();
    if (MonthCount() > 1) SetFirstShown(page + monthIndex - DateMonthIndex());
    const TDateTime date = FDate;
    SetSelectedDate(std::clamp(first + day - 1, FMinDate, FMaxDate));
    if (FDate == date && FirstShownIndex() != page) PlaceDate(false);
}

int TCalendarGrid::FirstDayOffsetOf(int year, int month) const {
    const int t = DayOfWeek(
        EncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month), 1));
    const int k = (t - static_cast<int>(FStartOfWeek) + 7) % 7;
    return k == 0 ? -5 : 2 - k;
}

void TCalendarGrid::SetFirstShown(int monthIndex) {
    // From 0001-01 to where the last month shown is 9999-12.
    monthIndex = std::clamp(monthIndex, 12, 9999 * 12 + 12 - MonthCount());
    FFirstYear = monthIndex / 12;
    FFirstMonth = monthIndex % 12 + 1;
}

void TCalendarGrid::FollowCurrentDay() {
    const int date = CurrentMonthIndex();
    int first = FFirstYear * 12 + FFirstMonth - 1;
    // A day just past the last month shown brings as many months on; one further away comes
    // first, as a day before the first month does.
    if (date < first || date >= first + 2 * MonthCount())
        first = date;
    else if (date >= first + MonthCount())
        first = date - MonthCount() + 1;
    SetFirstShown(first);
}

void TCalendarGrid::LastShownMonth(int& year, int& month) const {
    const int last =
        FirstShownIndex() + (FCalendarView == TCalendarView::cvMonthView ? MonthCount() - 1 : 0);
    year = last / 12;
    month = last % 12 + 1;
}

void TCalendarGrid::PlaceDate(bool update) {
    FollowCurrentDay();
    const bool monthView = FCalendarView == TCalendarView::cvMonthView;
    for (int i = 0; i < (monthView ? MonthCount() : 1); ++i) {
        const int shown = FirstShownIndex() + i;
        FOffsets[static_cast<std::size_t>(i)] = FirstDayOffsetOf(shown / 12, shown % 12 + 1);
    }

    // The current day's cell in its month.
    const int index = monthView ? CurrentMonthIndex() - FirstShownIndex() : 0;
    TGridCoord cell = MonthPage(index).PlaceOf(monthView ? FCurrentDay : FCurrentMonth);
    cell.X += index % FMonthColumns * (TCalendarPage::Cols - 1 + WeekColumns());
    cell.Y += index / FMonthColumns * TCalendarPage::Rows;
    {
        // The current cell follows the date, also while a drag extends the span.
        FPlacing = true;
        struct Placing {
            bool& flag;
            ~Placing() { flag = false; }
        } placing{FPlacing};
        MoveColRow(cell.X, cell.Y, false, false);
    }
    ShowSpan(true);
    // Cells that stand for other dates than before paint anew, whatever the caller knew.
    const std::array<int, 6> shown = ShownCells();
    if (update && shown == FAnnouncedCells)
        Update();
    else
        Invalidate();
    AnnounceCurrentCell(shown != FAnnouncedCells);
    FAnnouncedCells = shown;
    if (FirstShownIndex() != FToldPage) {
        FToldPage = FirstShownIndex();
        if (OnPageChange) OnPageChange(this);
    }
}

void TCalendarGrid::RefreshView() {
    PlaceDate(false);
}

void TCalendarGrid::DoChange() {
    if (OnChange) OnChange(this);
    TellSpan();
}

int TCalendarGrid::GetWeekNumber() const {
    return WeekOfDate(FDate);
}

// ==== Page shown ==========================================================================

bool TCalendarGrid::ShowsSelectedDate() const {
    if (FCalendarView != TCalendarView::cvMonthView) return FCurrentYear == FYear;
    const int first = FirstShownIndex(), date = DateMonthIndex();
    return first <= date && date < first + MonthCount();
}

void TCalendarGrid::ShowPage(int year, int month) {
    // Counted in months from January of year 0, so that month may run past either end of its
    // year; then kept inside 0001-01 .. 9999-12.
    const long months = std::clamp(12L * year + (month - 1), 12L * 1, 12L * 9999 + 11);
    const int y = static_cast<int>(months / 12), m = static_cast<int>(months % 12) + 1;
    const int day = std::min(FCurrentDay, DaysInMonth(y, m));
    const TDateTime wanted =
        EncodeDate(static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m),
                   static_cast<std::uint16_t>(day));
    const TDateTime date = std::clamp(wanted, FMinDate, FMaxDate);
    const int page = FirstShownIndex();
    SetFirstShown(static_cast<int>(months));
    if (date == FCurrentDate && FirstShownIndex() == page) return;
    std::uint16_t dy, dm, dd;
    DecodeDate(date, dy, dm, dd);
    StoreCurrent(date, dy, dm, dd);
    PlaceDate(false);
}

// ==== Span of days ========================================================================

void TCalendarGrid::SetMultiSelect(bool value) {
    if (value == FMultiSelect) return;
    FMultiSelect = value;
    FAnchor = FDate;
    ShowSpan(false);
    FToldSpan = {SelStart(), SelEnd()};
}

void TCalendarGrid::SetMaxSelectDays(int value) {
    if (value < 0 || value == FMaxSelectDays) return;
    FMaxSelectDays = value;
    // A span now too long gives way at its moving end.
    if (FMultiSelect) ExtendTo(FDate);
}

void TCalendarGrid::SetSelStart(TDateTime value) {
    if (Loading())
        FLoadedSelStart = value;
    else
        SetSelection(value, SelEnd());
}

void TCalendarGrid::SetSelEnd(TDateTime value) {
    if (Loading())
        FLoadedSelEnd = value;
    else
        SetSelection(SelStart(), value);
}

void TCalendarGrid::SetSelection(TDateTime start, TDateTime end) {
    start = std::trunc(start);
    end = std::trunc(end);
    if (std::isnan(start) || std::isnan(end)) return;
    start = std::clamp(start, FMinDate, FMaxDate);
    end = std::clamp(end, FMinDate, FMaxDate);
    if (!FMultiSelect) {
        SetSelectedDate(end);
        return;
    }
    FAnchor = start;
    // Of several months, the first shown is the start's where the start is not in view.
    const TDateTime date = FDate;
    const int page = FirstShownIndex();
    std::uint16_t y, m, d;
    DecodeDate(start, y, m, d);
    const int startMonth = y * 12 + m - 1;
    if (FCalendarView == TCalendarView::cvMonthView &&
        (startMonth < page || startMonth >= page + MonthCount()))
        SetFirstShown(startMonth);
    ExtendTo(end);
    if (FDate == date && FirstShownIndex() != page) PlaceDate(false);
    // Where the end stayed, only the anchor moved.
    ShowSpan(true);
    TellSpan();
}

void TCalendarGrid::ExtendTo(TDateTime date) {
    if (FMaxSelectDays > 0)
        date = std::clamp(date, FAnchor - (FMaxSelectDays - 1), FAnchor + (FMaxSelectDays - 1));
    date = std::clamp(date, FMinDate, FMaxDate);
    FExtending = true;
    SetSelectedDate(date);
    FExtending = false;
}

void TCalendarGrid::ShowSpan(bool announce) {
    const std::array<TDateTime, 2> span = FMultiSelect
                                              ? std::array<TDateTime, 2>{SelStart(), SelEnd()}
                                              : std::array<TDateTime, 2>{1, 0};
    if (span == FShownSpan) return;
    const std::array<TDateTime, 2> old = std::exchange(FShownSpan, span);
    // Only the days that enter or leave the span change their look.
    if (HandleAllocated() && FCalendarView == TCalendarView::cvMonthView) {
        auto holds = [](const std::array<TDateTime, 2>& s, TDateTime d) {
            return s[0] <= d && d <= s[1];
        };
        for (int row = 0; row < RowCount(); ++row)
            for (int col = 0; col < ColCount(); ++col) {
                const TCalendarCell& cell = CellAt(col, row);
                if (cell.Type == TTypeOfCell::tcDay && cell.HasDate &&
                    holds(old, cell.First) != holds(span, cell.First))
                    InvalidateCell(col, row);
            }
    }
    if (announce && FMultiSelect) NotifyAccessible(TAccessibleEvent::aeDescriptionChanged);
}

void TCalendarGrid::TellSpan() {
    const std::array<TDateTime, 2> span{SelStart(), SelEnd()};
    if (span == FToldSpan) return;
    FToldSpan = span;
    if (FMultiSelect && OnSelectionChange) OnSelectionChange(this);
}

String TCalendarGrid::DefaultAccessibleDescription() const {
    if (!FMultiSelect) return {};
    const TFormatSettings& names = LocaleSettings();
    const String first = FormatLongDate(SelStart(), names);
    return SelStart() == SelEnd() ? first : first + " \u2013 " + FormatLongDate(SelEnd(), names);
}

// ==== Date range ==========================================================================

void TCalendarGrid::SetMinDate(TDateTime value) {
    if (Loading())
        FLoadedMinDate = value;
    else
        SetDateRange(value, FMaxDate);
}

void TCalendarGrid::SetMaxDate(TDateTime value) {
    if (Loading())
        FLoadedMaxDate = value;
    else
        SetDateRange(FMinDate, value);
}

void TCalendarGrid::SetDateRange(TDateTime minDate, TDateTime maxDate) {
    minDate = std::trunc(minDate);
    maxDate = std::trunc(maxDate);
    // Written so that NaN fails too.
    if (!(FirstDay <= minDate && minDate <= maxDate && maxDate <= LastDay)) return;
    if (minDate == FMinDate && maxDate == FMaxDate) return;
    FMinDate = minDate;
    FMaxDate = maxDate;
    // Cells change colour and availability wherever the range ends on the screen.
    Invalidate();
    NotifyAccessible(TAccessibleEvent::aeCellsChanged);
    // The span keeps what of it lies in the range.
    FAnchor = std::clamp(FAnchor, FMinDate, FMaxDate);
    FExtending = true;
    SetSelectedDate(std::clamp(FDate, FMinDate, FMaxDate));
    FExtending = false;
    ShowSpan(true);
    TellSpan();
}

void TCalendarGrid::SetLoadedRange(std::optional<TDateTime> minDate,
                                   std::optional<TDateTime> maxDate) {
    const TDateTime oldMin = FMinDate, oldMax = FMaxDate;
    SetDateRange(minDate.value_or(FMinDate), maxDate.value_or(FMaxDate));
    if (FMinDate != oldMin || FMaxDate != oldMax) return;
    if (minDate) SetDateRange(*minDate, FMaxDate);
    if (maxDate) SetDateRange(FMinDate, *maxDate);
}

void TCalendarGrid::Loaded() {
    TCustomGrid::Loaded();
    SetLoadedRange(std::exchange(FLoadedMinDate, std::nullopt),
                   std::exchange(FLoadedMaxDate, std::nullopt));
    SetLoadedSelection(std::exchange(FLoadedSelStart, std::nullopt),
                       std::exchange(FLoadedSelEnd, std::nullopt));
}

void TCalendarGrid::SetLoadedSelection(std::optional<TDateTime> start,
                                       std::optional<TDateTime> end) {
    if (start || end) SetSelection(start.value_or(SelStart()), end.value_or(SelEnd()));
}

bool TCalendarGrid::IsOutOfRangeCell(int col, int row) const {
    return CellAt(col, row).OutOfRange;
}

bool TCalendarGrid::SelectInRange(TDateTime wanted, int shortenedBy) {
    const TDateTime target = std::clamp(wanted, FMinDate, FMaxDate);
    if (target == wanted && (shortenedBy <= 0 || DateInRange(FDate - shortenedBy))) return false;
    SetSelectedDate(target);
    return true;
}

// ==== Layout and views ====================================================================

void TCalendarGrid::WMSize(TWMSize& message) {
    MeasureCells(message.Width, message.Height);
    ApplyLayout();
}

void TCalendarGrid::MeasureCells(int w, int h) {
    const int l = GridLineWidth(), days = 7 * FMonthColumns, rows = 7 * FMonthRows;
    FDayColWidth = (w - (days - 1) * l) / days;
    FDayRowHeight = (h - (rows - 1) * l) / rows;
    FWeekColWidth = (w - (days + FMonthColumns - 1) * l) / (days + FMonthColumns);
    FMonthColWidth = (w - 3 * l) / 4;
    // The year view's caption row is as high as one month's heading.
    FYearCaptionHeight = (h - 6 * l) / 7;
    FMonthRowHeight = (h - 3 * l - FYearCaptionHeight) / 3;
}

void TCalendarGrid::ApplyLayout() {
    // Defaults discard individual sizes, so column 0 and row 0 are sized last.
    const int l = GridLineWidth();
    if (FCalendarView == TCalendarView::cvMonthView) {
        // Several months side by side: each month's columns and rows again, the first
        // month's heading row and week column fixed.
        const int cols = (7 + WeekColumns()) * FMonthColumns;
        SetRowCount(7 * FMonthRows);
        SetDefaultRowHeight(FDayRowHeight);
        if (WeekColumns() == 1) {
            SetFixedCols(1);
            SetColCount(cols);
            SetDefaultColWidth(FWeekColWidth);
            SetColWidths(0, ClientWidth() - (cols - 1) * l - (cols - 1) * FWeekColWidth);
        } else {
            SetFixedCols(0);
            SetColCount(cols);
            SetDefaultColWidth(FDayColWidth);
        }
    } else {
        SetFixedCols(0);
        SetColCount(4);
        SetRowCount(4);
        SetDefaultColWidth(FMonthColWidth);
        SetDefaultRowHeight(FMonthRowHeight);
        SetRowHeights(0, FYearCaptionHeight);
    }
}

void TCalendarGrid::SetCalendarView(TCalendarView value) {
    if (value == FCalendarView || value > TCalendarView::cvYearView) return;
    FCalendarView = value;
    ApplyLayout();
    RefreshView();
    if (OnViewChange) OnViewChange(this);
}

void TCalendarGrid::SetCalOptions(TCalendarOptions value) {
    value = value * AllOptions;
    if (value == FCalOptions) return;
    FCalOptions = value;
    ApplyLayout();
    Invalidate();
    RefreshView();
}

void TCalendarGrid::SetMonthColumns(int value) {
    SetMonthLayout(value, FMonthRows);
}

void TCalendarGrid::SetMonthRows(int value) {
    SetMonthLayout(FMonthColumns, value);
}

void TCalendarGrid::SetMonthLayout(int columns, int rows) {
    if (columns < 1 || columns > MaxMonthColumns || rows < 1 || rows > MaxMonthRows) return;
    if (columns == FMonthColumns && rows == FMonthRows) return;
    // The first month shown stays where it was, as far as the date lets it.
    const int first = FirstShownIndex();
    FMonthColumns = columns;
    FMonthRows = rows;
    SetFirstShown(first);
    MeasureCells(ClientWidth(), ClientHeight());
    ApplyLayout();
    Invalidate();
    RefreshView();
}

void TCalendarGrid::SetStartOfWeek(TDayOfWeek value) {
    if (value == FStartOfWeek || static_cast<int>(value) > 6) return;
    FStartOfWeek = value;
    RefreshView();
}

void TCalendarGrid::SetWeekNumberRule(TWeekNumberRule value) {
    if (value == FWeekNumberRule || value > TWeekNumberRule::wrIsoMajority) return;
    FWeekNumberRule = value;
    if (FCalendarView != TCalendarView::cvMonthView) return;
    if (MonthCount() > 1) {
        Invalidate();
        NotifyAccessible(TAccessibleEvent::aeCellsChanged);
        return;
    }
    // The week cells show other numbers, and the days tell their row's week.
    if (WeekColumns() == 1) InvalidateCol(0);
    for (int row = 1; row < RowCount(); ++row) {
        if (WeekColumns() == 1) NotifyAccessible(TAccessibleEvent::aeNameChanged, 0, row);
        for (int col = FixedCols(); col < ColCount(); ++col)
            NotifyAccessible(TAccessibleEvent::aeDescriptionChanged, col, row);
    }
}

void TCalendarGrid::SetKeyboardMode(TKeyboardMode value) {
    if (value > TKeyboardMode::kmQtCalendar) return;
    FKeyboardMode = value;
}

void TCalendarGrid::SetCaption4Year(const String& value) {
    if (value == FCaption4Year) return;
    FCaption4Year = value;
    if (FCalendarView == TCalendarView::cvYearView) {
        InvalidateRow(0);
        NotifyAccessible(TAccessibleEvent::aeNameChanged, 0, 0);
    }
}

// ==== Input ===============================================================================

bool TCalendarGrid::SelectCell(int col, int row) {
    const TCalendarCell& cell = CellAt(col, row);
    if (!cell.Selectable() || cell.Heading()) return false;
    if (FSpanPress && Selecting() && !FPlacing && cell.Type == TTypeOfCell::tcDay) {
        // The press selects its day and anchors the span there, or with Shift extends it;
        // the drag extends it to each day the pointer reaches. The date's cell is then
        // current: the base moves nothing more.
        const TDateTime date = cell.First;
        if (std::exchange(FDragging, true) || FSpanPressShift) {
            ExtendTo(date);
        } else if (date != FDate) {
            SetSelectedDate(date);
        } else {
            FAnchor = FDate;
            ShowSpan(true);
            TellSpan();
        }
        return false;
    }
    return TCustomGrid::SelectCell(col, row);
}

void TCalendarGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    FSpanPress = FMultiSelect && button == TMouseButton::mbLeft &&
                 !shift.Contains(TShiftFlag::ssDouble) &&
                 FCalendarView == TCalendarView::cvMonthView;
    FSpanPressShift = shift.Contains(TShiftFlag::ssShift);
    FDragging = false;
    if (shift.Contains(TShiftFlag::ssDouble)) FDblClickCell = MouseCoord(x, y);
    TCustomGrid::MouseDown(button, shift, x, y);
}

void TCalendarGrid::Click() {
    // The base has moved the current cell already; when OnClick fails, the date stays, and so
    // the current cell goes back to it.
    try {
        TCustomGrid::Click();
    } catch (...) {
        PlaceDate(false);
        throw;
    }
    // Taken now: each step below places the date, and the current cell with it.
    const TCalendarCell cell = CellAt(Col(), Row());
    if (FCalendarView == TCalendarView::cvMonthView) {
        // A press with MultiSelect has selected already.
        if (FDragging || cell.Caption.empty() || !cell.HasDate) return;
        SetSelectedDate(cell.First);
        return;
    }
    if (!cell.HasDate) return;
    const int day = FDay, length = static_cast<int>(cell.Last - cell.First) + 1;
    // A month of a year the page shows in place of the selected date's: its day, in one change.
    if (FCurrentYear != FYear) {
        SetSelectedDate(std::clamp(cell.First + std::min(day, length) - 1, FMinDate, FMaxDate));
        return;
    }
    // The day that the month gives, moved into the range where only part of the month lies
    // in it; then one change instead of the day's and the month's.
    if (SelectInRange(cell.First + std::min(day, length) - 1, day - length)) return;
    if (length < day) SetDatePart(dpDay, length);
    SetDatePart(dpMonth, cell.Month);
}

void TCalendarGrid::DblClick() {
    // The first click has made the selection, a trailing day's jump included, and may have put
    // another month under the pointer: the release that ends the double-click never jumps.
    FReleaseEndsDblClick = true;
    TCustomGrid::DblClick();
    if (FCalendarView != TCalendarView::cvYearView ||
        !FCalOptions.Contains(TCalOption::coAllowViewChange))
        return;
    SetDatePart(dpMonth, CellAt(Col(), Row()).Month);
    SetCalendarView(TCalendarView::cvMonthView);
}

void TCalendarGrid::PreviousDay() {
    if (FDay >= 2)
        SetDatePart(dpDay, FDay - 1);
    else
        SetSelectedDate(FDate - 1);
}

void TCalendarGrid::NextDay() {
    if (FDay < DaysInMonth(FYear, FMonth))
        SetDatePart(dpDay, FDay + 1);
    else
        SetSelectedDate(FDate + 1);
}

void TCalendarGrid::KeyDown(std::uint16_t& key, TShiftState shift) {
    // The arrows go the way they point: right to left, the next day lies to the left.
    std::uint16_t pointed = key;
    if (RightToLeft() && key == VK_LEFT) pointed = VK_RIGHT;
    if (RightToLeft() && key == VK_RIGHT) pointed = VK_LEFT;
    const TCalendarAction action = KeyAction(
        FKeyboardMode, pointed, shift, FMultiSelect && FCalendarView == TCalendarView::cvMonthView);
    switch (action) {
        case TCalendarAction::caGridKeys:
            TCustomGrid::KeyDown(key, shift);
            return;
        case TCalendarAction::caNone:
            TCustomControl::KeyDown(key, shift);
            return;
        default:
            break;
    }
    // Used, even where the action then fails: it goes no further. The designed Left and Right
    // leave the key as it came, as designed.
    if (action == TCalendarAction::caGridBack || action == TCalendarAction::caGridForward)
        KeyUsed();
    else
        key = 0;
    PerformAction(action);
}

void TCalendarGrid::PerformAction(TCalendarAction action) {
    const bool monthView = FCalendarView == TCalendarView::cvMonthView;
    switch (action) {
        case TCalendarAction::caNone:
        case TCalendarAction::caGridKeys:
            return;
        case TCalendarAction::caGridBack:
            if (monthView)
                PreviousDay();
            else
                StepMonth(-1);
            return;
        case TCalendarAction::caGridForward:
            if (monthView)
                NextDay();
            else
                StepMonth(1);
            return;
        case TCalendarAction::caSwitchView:
            SwitchView();
            return;
        case TCalendarAction::caActivate:
            if (!monthView)
                SwitchView();
            else if (OnActivate)
                OnActivate(this);
            return;
        case TCalendarAction::caSpanDayBack:
        case TCalendarAction::caSpanDayForward:
        case TCalendarAction::caSpanWeekBack:
        case TCalendarAction::caSpanWeekForward:
            if (monthView && FMultiSelect) ExtendTo(FDate + SpanStep(action));
            return;
        default:
            break;
    }
    if (const std::optional<TDateTime> target = ActionTarget(action))
        SetSelectedDate(std::clamp(*target, FMinDate, FMaxDate));
}

std::optional<TDateTime> TCalendarGrid::ActionTarget(TCalendarAction action) const {
    using enum TCalendarAction;
    const bool monthView = FCalendarView == TCalendarView::cvMonthView;
    auto days = [this](int count) -> std::optional<TDateTime> {
        const TDateTime date = FCurrentDate + count;
        if (date < FirstDay || date > LastDay) return std::nullopt;
        return date;
    };
    // The day's place in its week row, and the month's in its row of the year view.
    const int weekday = (DayOfWeek(FCurrentDate) - 1 - static_cast<int>(FStartOfWeek) + 7) % 7;
    const int monthInRow = (FCurrentMonth - 1) % 4;
    switch (action) {
        case caCellBack:
            return monthView ? days(-1) : MonthsAway(-1);
        case caCellForward:
            return monthView ? days(1) : MonthsAway(1);
        case caRowBack:
            return monthView ? days(-7) : MonthsAway(-4);
        case caRowForward:
            return monthView ? days(7) : MonthsAway(4);
        case caPageBack:
            return MonthsAway(monthView ? -1 : -12);
        case caPageForward:
            return MonthsAway(monthView ? 1 : 12);
        case caYearBack:
            return MonthsAway(-12);
        case caYearForward:
            return MonthsAway(12);
        case caRowStart:
            return monthView ? days(-weekday) : MonthsAway(-monthInRow);
        case caRowEnd:
            return monthView ? days(6 - weekday) : MonthsAway(3 - monthInRow);
        case caPageStart:
            return monthView ? days(1 - FCurrentDay) : MonthsAway(1 - FCurrentMonth);
        case caPageEnd:
            return monthView ? days(DaysInShownMonth() - FCurrentDay)
                             : MonthsAway(12 - FCurrentMonth);
        default:
            return std::nullopt;
    }
}

std::optional<TDateTime> TCalendarGrid::MonthsAway(int months) const {
    const int index =
        FCurrentYear * 12 + FCurrentMonth - 1 + months;  // months since January of year 0
    const int year = index / 12, month = index % 12 + 1;
    if (year < 1 || year > 9999) return std::nullopt;
    const int day = std::min(FCurrentDay, DaysInMonth(year, month));
    return EncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                      static_cast<std::uint16_t>(day));
}

void TCalendarGrid::SwitchView() {
    if (!FCalOptions.Contains(TCalOption::coAllowViewChange)) return;
    SetCalendarView(FCalendarView == TCalendarView::cvMonthView ? TCalendarView::cvYearView
                                                                : TCalendarView::cvMonthView);
}

void TCalendarGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    struct ClearFlags {
        TCalendarGrid& grid;
        ~ClearFlags() { grid.FReleaseEndsDblClick = grid.FSpanPress = grid.FDragging = false; }
    } clear{*this};
    TCustomGrid::MouseUp(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    int col, row;
    MouseToCell(x, y, col, row);
    if (row <= 0 || col < 0 || FReleaseEndsDblClick) return;
    // Taken first: a trailing day's click shows its month, and other days in the cells.
    const TCalendarCell cell = CellAt(col, row);
    SelectTrailingDay(col, row);
    // Told of once the click has done its work: the day it leaves selected.
    if (OnDayClick && FCalendarView == TCalendarView::cvMonthView && cell.HasDate &&
        !cell.Caption.empty() && cell.First == FDate)
        OnDayClick(this, FDate);
}

// A drag over the days ends where it is; a trailing day that shows no number (between two
// months shown) takes no click.
void TCalendarGrid::SelectTrailingDay(int col, int row) {
    if (FDragging || !IsTrailingCell(col, row) || CellAt(col, row).Caption.empty() ||
        !FCalOptions.Contains(TCalOption::coPerformTrailingDay))
        return;
    TDateTime date;
    if (!TryCellToDate(col, row, date) || !DateInRange(date)) return;
    StoreDate(date);
    RefreshView();
    DoChange();
}

// ==== Marked dates ========================================================================

TDateMark TCalendarGrid::AskDateMark(TDateTime date) const {
    TDateMark mark;
    OnGetDateMark(const_cast<TCalendarGrid*>(this), date, mark);
    return mark;
}

bool TCalendarGrid::GetCellMark(int col, int row, TDateMark& mark) const {
    const TCalendarCell& cell = CellAt(col, row);
    if (cell.Weekday || (cell.Type == TTypeOfCell::tcWeekNumber && !cell.Caption.empty())) {
        if (!OnGetHeadingMark) return false;
        // A copy: the handler may change the grid, and with it the page.
        const TCalendarCell heading = cell;
        mark = TDateMark{};
        OnGetHeadingMark(const_cast<TCalendarGrid*>(this), heading, mark);
        return true;
    }
    if (!OnGetDateMark || !cell.ShowsMark()) return false;
    mark = CellMark(
        cell, [this](TDateTime date) { return AskDateMark(date); }, LocaleSettings());
    return true;
}

void TCalendarGrid::MarksChanged() {
    Invalidate();
    for (int row = 1; row < RowCount(); ++row)
        for (int col = FixedCols(); col < ColCount(); ++col)
            NotifyAccessible(TAccessibleEvent::aeDescriptionChanged, col, row);
}

void TCalendarGrid::InvalidateCells(
    const std::function<bool(const TCalendarCell&, TGridDrawState)>& paints) {
    if (!HandleAllocated()) return;  // nothing is shown yet
    CellsAsOfToday();
    for (int row = 0; row < RowCount(); ++row)
        for (int col = 0; col < ColCount(); ++col) {
            // The flags DrawCell paints the cell with.
            TGridDrawState state;
            if (col < FixedCols() || row < FixedRows()) state.Include(TGridDrawFlag::gdFixed);
            if (CellAt(col, row).Selected) state.Include(TGridDrawFlag::gdSelected);
            if (CellAt(col, row).Heading()) state.Include(TGridDrawFlag::gdFixed);
            if (paints(CellAt(col, row), state)) InvalidateCell(col, row);
        }
}

void TCalendarGrid::DrawMarker(TCanvas& canvas, const TRect& box, TColor color) {
    PaintMarker(canvas, box, color);
}

void TCalendarGrid::HintShow(THintInfo& info) {
    int col, row;
    MouseToCell(info.CursorPos.X, info.CursorPos.Y, col, row);
    if (col < 0 || row < 0) return;
    // The hint holds only over this cell: the next cell may say something else.
    info.CursorRect = CellRect(col, row);
    TDateMark mark;
    if (GetCellMark(col, row, mark) && !mark.Hint.empty()) info.HintStr = mark.Hint;
}

// ==== Painting ============================================================================

const TFormatSettings& TCalendarGrid::LocaleSettings() const {
    return FLocaleSettings ? *FLocaleSettings : FormatSettings();
}

void TCalendarGrid::SetLocaleSettings(std::optional<TFormatSettings> settings) {
    FLocaleSettings.reset();
    if (settings) FLocaleSettings = std::make_unique<TFormatSettings>(std::move(*settings));
    LocaleChanged();
}

void TCalendarGrid::LocaleChanged() {
    Invalidate();
    NotifyAccessible(TAccessibleEvent::aeCellsChanged);
}

void TCalendarGrid::DrawCell(int col, int row, TRect rect, TGridDrawState state) {
    const TCalendarCell& cell = CellAt(col, row);
    // The headings of the months after the first are painted as the first month's.
    if (cell.Heading()) state.Include(TGridDrawFlag::gdFixed);
    // The selected date's cell shows the selection. The current cell is that cell until the
    // page shows another month or another current day (ShowPage): then it only shows the focus.
    if (cell.Selected)
        state.Include(TGridDrawFlag::gdSelected);
    else
        state.Exclude(TGridDrawFlag::gdSelected);
    // Copied: a handler may change the grid, and with it the page.
    const String text = cell.Caption;
    if (OnDrawCalendarCell) {
        OnDrawCalendarCell(this, text, col, row, rect, state, cell.Type);
        return;
    }
    TDateMark mark;
    const bool marked = GetCellMark(col, row, mark);
    TCanvas& canvas = *Canvas();
    PaintCalendarCell(canvas, CellAt(col, row), text, rect, state, marked ? &mark : nullptr,
                      GridLook(canvas));
}

void TCalendarGrid::Paint() {
    // The cells paint today as it is now.
    CellsAsOfToday();
    TCustomGrid::Paint();
    TCanvas& canvas = *Canvas();
    if (FCalendarView == TCalendarView::cvYearView) {
        canvas.Brush().Color = FixedColor();
        DrawCentredText(canvas, BoxRect(0, 0, 3, 0), FCaption4Year);
    }
    if (FCalOptions.Contains(TCalOption::coShowHorzLines)) {
        canvas.Pen().Style = TPenStyle::psSolid;
        canvas.Pen().Width = 1;
        canvas.Pen().Color = FixedColor();
        int y = 0;
        for (int i = 0; i <= RowCount() - 2; ++i) {
            y += RowHeights(i);
            const TRect line = Mirrored(Rect(0, y, GridWidth(), y + 1));
            canvas.MoveTo(line.Left, y);
            canvas.LineTo(line.Right, y);
        }
    }
}

}  // namespace wy
