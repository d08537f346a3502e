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
    return DaysInMonth(FShownYear, FShownMonth);
}

int TCalendarGrid::WeekOfDate(TDateTime date) {
    return IsoWeekOfDate(date);
}

// ==== Cell map ============================================================================

int TCalendarGrid::WeekColumns() const {
    return FCalOptions.Contains(coShowWeekNumbers) ? 1 : 0;
}

const TCalendarPage& TCalendarGrid::Cells() const {
    const bool monthView = FCalendarView == TCalendarView::cvMonthView;
    const TCalendarPageSource source{FCalendarView,
                                     FShownYear,
                                     monthView ? FShownMonth : 0,
                                     FFirstDayOffset,
                                     monthView ? DaysInShownMonth() : 0,
                                     FCalOptions,
                                     FStartOfWeek,
                                     FWeekNumberRule,
                                     FMinDate,
                                     FMaxDate};
    const TFormatSettings& names = LocaleSettings();
    if (!FPage.Shows(source, names))
        FPage.Build(source, names,
                    [this](int year, int month) { return DaysInMonth(year, month); });
    FPage.Select(!ShowsSelectedDate() ? 0 : monthView ? FDay : FMonth);
    return FPage;
}

const TCalendarPage& TCalendarGrid::CellsAsOfToday() const {
    Cells();
    FPage.SetToday(Today());
    return FPage;
}

int TCalendarGrid::CellToDayIndex(int col, int row) const {
    return Cells().At(col, row).DayIndex;
}

TTypeOfCell TCalendarGrid::GetCellType(int col, int row) const {
    return Cells().At(col, row).Type;
}

bool TCalendarGrid::TryCellToDate(int col, int row, TDateTime& date) const {
    const TCalendarCell& cell = Cells().At(col, row);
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
    return Cells().At(col, row).Caption;
}

bool TCalendarGrid::IsTrailingCell(int col, int row) const {
    return Cells().At(col, row).Trailing();
}

bool TCalendarGrid::IsTodayCell(int col, int row) const {
    return CellsAsOfToday().At(col, row).Today;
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
    const std::optional<TGridCoord> cell = Cells().CellOfDay(date);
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
    FDate = date;
    FYear = year;
    FMonth = month;
    FDay = day;
    StoreCurrent(date, year, month, day);
}

void TCalendarGrid::StoreCurrent(TDateTime date, int year, int month, int day) {
    FCurrentDate = date;
    FShownYear = year;
    FShownMonth = month;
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
    const bool sameMonth = y == FYear && m == FMonth;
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
    const int length = DaysInMonth(newY, newM);
    const TDateTime first = EncodeDate(newY, newM, 1);
    if (!RangeMeets(first, first + length - 1)) return;
    const int day = std::min(FDay, length);
    SetSelectedDate(std::clamp(first + day - 1, FMinDate, FMaxDate));
}

void TCalendarGrid::PlaceDate(bool update) {
    // Where the 1st of the month lies: 1 - its day column, -5 where that is the last.
    const int t = DayOfWeek(EncodeDate(static_cast<std::uint16_t>(FShownYear),
                                       static_cast<std::uint16_t>(FShownMonth), 1));
    const int k = (t - static_cast<int>(FStartOfWeek) + 7) % 7;
    FFirstDayOffset = k == 0 ? -5 : 2 - k;

    const bool monthView = FCalendarView == TCalendarView::cvMonthView;
    const TGridCoord cell = Cells().PlaceOf(monthView ? FCurrentDay : FShownMonth);
    MoveColRow(cell.X, cell.Y, false, false);
    // Cells that stand for other dates than before paint anew, whatever the caller knew.
    const std::array<int, 5> shown = ShownCells();
    if (update && shown == FAnnouncedCells)
        Update();
    else
        Invalidate();
    AnnounceCurrentCell(shown != FAnnouncedCells);
    FAnnouncedCells = shown;
    const std::array<int, 2> page{FShownYear, FShownMonth};
    if (page == FToldPage) return;
    FToldPage = page;
    if (OnPageChange) OnPageChange(this);
}

void TCalendarGrid::RefreshView() {
    PlaceDate(false);
}

void TCalendarGrid::DoChange() {
    if (OnChange) OnChange(this);
}

int TCalendarGrid::GetWeekNumber() const {
    return WeekOfDate(FDate);
}

// ==== Page shown ==========================================================================

bool TCalendarGrid::ShowsSelectedDate() const {
    return FShownYear == FYear &&
           (FShownMonth == FMonth || FCalendarView == TCalendarView::cvYearView);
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
    if (date == FCurrentDate) return;
    std::uint16_t dy, dm, dd;
    DecodeDate(date, dy, dm, dd);
    StoreCurrent(date, dy, dm, dd);
    PlaceDate(false);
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
    SetSelectedDate(std::clamp(FDate, FMinDate, FMaxDate));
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
}

bool TCalendarGrid::IsOutOfRangeCell(int col, int row) const {
    return Cells().At(col, row).OutOfRange;
}

bool TCalendarGrid::SelectInRange(TDateTime wanted, int shortenedBy) {
    const TDateTime target = std::clamp(wanted, FMinDate, FMaxDate);
    if (target == wanted && (shortenedBy <= 0 || DateInRange(FDate - shortenedBy))) return false;
    SetSelectedDate(target);
    return true;
}

// ==== Layout and views ====================================================================

void TCalendarGrid::WMSize(TWMSize& message) {
    const int w = message.Width, h = message.Height, l = GridLineWidth();
    FDayColWidth = (w - 6 * l) / 7;
    FDayRowHeight = (h - 6 * l) / 7;
    FWeekColWidth = (w - 7 * l) / 8;
    FMonthColWidth = (w - 3 * l) / 4;
    FMonthRowHeight = (h - 3 * l - FDayRowHeight) / 3;
    ApplyLayout();
}

void TCalendarGrid::ApplyLayout() {
    // Defaults discard individual sizes, so column 0 and row 0 are sized last.
    const int l = GridLineWidth();
    if (FCalendarView == TCalendarView::cvMonthView) {
        SetRowCount(7);
        SetDefaultRowHeight(FDayRowHeight);
        if (WeekColumns() == 1) {
            SetFixedCols(1);
            SetColCount(8);
            SetDefaultColWidth(FWeekColWidth);
            SetColWidths(0, ClientWidth() - 7 * l - 7 * FWeekColWidth);
        } else {
            SetFixedCols(0);
            SetColCount(7);
            SetDefaultColWidth(FDayColWidth);
        }
    } else {
        SetFixedCols(0);
        SetColCount(4);
        SetRowCount(4);
        SetDefaultColWidth(FMonthColWidth);
        SetDefaultRowHeight(FMonthRowHeight);
        SetRowHeights(0, FDayRowHeight);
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

void TCalendarGrid::SetStartOfWeek(TDayOfWeek value) {
    if (value == FStartOfWeek || static_cast<int>(value) > 6) return;
    FStartOfWeek = value;
    RefreshView();
}

void TCalendarGrid::SetWeekNumberRule(TWeekNumberRule value) {
    if (value == FWeekNumberRule || value > TWeekNumberRule::wrIsoMajority) return;
    FWeekNumberRule = value;
    if (FCalendarView != TCalendarView::cvMonthView) return;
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
    if (!Cells().At(col, row).Selectable()) return false;
    return TCustomGrid::SelectCell(col, row);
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
    const TCalendarCell cell = Cells().At(Col(), Row());
    if (FCalendarView == TCalendarView::cvMonthView) {
        if (!cell.Caption.empty() && cell.HasDate) SetSelectedDate(cell.First);
        return;
    }
    if (!cell.HasDate) return;
    const int day = FDay, length = static_cast<int>(cell.Last - cell.First) + 1;
    // A month of a year the page shows in place of the selected date's: its day, in one change.
    if (FShownYear != FYear) {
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
    SetDatePart(dpMonth, Cells().At(Col(), Row()).Month);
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
    const TCalendarAction action = KeyAction(FKeyboardMode, pointed, shift);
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
    const int monthInRow = (FShownMonth - 1) % 4;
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
            return monthView ? days(1 - FCurrentDay) : MonthsAway(1 - FShownMonth);
        case caPageEnd:
            return monthView ? days(DaysInShownMonth() - FCurrentDay)
                             : MonthsAway(12 - FShownMonth);
        default:
            return std::nullopt;
    }
}

std::optional<TDateTime> TCalendarGrid::MonthsAway(int months) const {
    const int index = FShownYear * 12 + FShownMonth - 1 + months;  // months since January of year 0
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
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clear{FReleaseEndsDblClick};
    TCustomGrid::MouseUp(button, shift, x, y);
    if (button != TMouseButton::mbLeft) return;
    int col, row;
    MouseToCell(x, y, col, row);
    if (row <= 0 || col < 0 || FReleaseEndsDblClick) return;
    // Taken first: a trailing day's click shows its month, and other days in the cells.
    const TCalendarCell cell = Cells().At(col, row);
    SelectTrailingDay(col, row);
    // Told of once the click has done its work: the day it leaves selected.
    if (OnDayClick && FCalendarView == TCalendarView::cvMonthView && cell.HasDate &&
        !cell.Caption.empty() && cell.First == FDate)
        OnDayClick(this, FDate);
}

void TCalendarGrid::SelectTrailingDay(int col, int row) {
    if (!FCalOptions.Contains(TCalOption::coShowTrailingDays) || !IsTrailingCell(col, row) ||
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
    const TCalendarCell& cell = Cells().At(col, row);
    if (cell.Weekday || (cell.Type == TTypeOfCell::tcWeekNumber && cell.Week != 0)) {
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
    const TCalendarPage& page = CellsAsOfToday();
    const TGridRect selection = Selection();
    for (int row = 0; row < RowCount(); ++row)
        for (int col = 0; col < ColCount(); ++col) {
            TGridDrawState state;
            if (col < FixedCols() || row < FixedRows()) state.Include(TGridDrawFlag::gdFixed);
            if (col >= selection.Left && col <= selection.Right && row >= selection.Top &&
                row <= selection.Bottom)
                state.Include(TGridDrawFlag::gdSelected);
            if (paints(page.At(col, row), state)) InvalidateCell(col, row);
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
    const TCalendarCell& cell = Cells().At(col, row);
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
    PaintCalendarCell(canvas, Cells().At(col, row), text, rect, state, marked ? &mark : nullptr,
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
