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
#include <algorithm>
#include <cmath>
#include <utility>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/rtl/Locale.h"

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

namespace {

constexpr int MonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::uint16_t InitialOptions = 0x36F;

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
            .Default(0x36E)
            .Event("OnChange", &G::OnChange)
            .Event("OnDrawCalendarCell", &G::OnDrawCalendarCell)
            .Event("OnViewChange", &G::OnViewChange)
            .Event("OnGetDateMark", &G::OnGetDateMark)
            .Int("WeekNumber", &G::WeekNumber)
            .Enum("CalendarView", CalendarViewInfo, &G::CalendarView, &G::SetCalendarView)
            .Default(TCalendarView::cvMonthView)
            .Enum("WeekNumberRule", WeekNumberRuleInfo, &G::WeekNumberRule, &G::SetWeekNumberRule)
            .Default(TWeekNumberRule::wrFirstDayOfRow)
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
    FDate = vcl::Date();
    FCalOptions = TCalendarOptions::FromBits(InitialOptions);
    SetDefaultDrawing(false);
    FCalendarView = TCalendarView::cvYearView;
    RefreshView();
    FMarkedToday = Today();
    FTodayLink = Application()->DateChangeNotifier().Listen([this] { TodayChanged(); });
}

// ==== Date arithmetic =====================================================================

bool TCalendarGrid::YearIsLeap(int year) const {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int TCalendarGrid::DaysInMonth(int year, int month) const {
    if (month < 1 || month > 12) return 0;
    return MonthDays[month] + (month == 2 && YearIsLeap(year) ? 1 : 0);
}

int TCalendarGrid::DaysInShownMonth() const {
    return DaysInMonth(GetDatePart(1), GetDatePart(2));
}

int TCalendarGrid::WeekOfDate(TDateTime date) {
    // Straight on the day count, without decoding the date: the Thursday of the date's
    // Monday-to-Sunday week lies in the week's year, and its day of that year divided by 7
    // gives the week. Serials truncate toward zero as the date decoder's do; NaN fails too.
    constexpr int FirstSerial = -693593;  // 1 January 0001, a Monday
    constexpr int LastSerial = 2958465;   // 31 December 9999, a Friday
    // One test for both ends: the range is (FirstSerial - 1, LastSerial + 1) around Middle.
    constexpr double Middle = (FirstSerial + LastSerial) / 2.0, Half = Middle - FirstSerial + 1;
    if (!(std::fabs(date - Middle) < Half)) return 0;
    const auto days = static_cast<std::uint32_t>(static_cast<int>(date) - FirstSerial);
    // 3 .. 3652061: the Thursday of the last week is 30 December 9999.
    const std::uint32_t thursday = days - days % 7 + 3;
    // Its year and day of the year by Neri and Schneider's Euclidean affine functions, in a
    // calendar whose years begin on 1 March (so that the leap day comes last): 306 days from
    // 1 March of year 0 to 1 January of year 1. Every product fits its type.
    const std::uint32_t n1 = 4 * (thursday + 306) + 3;  // < 2^24
    const std::uint32_t century = n1 / 146097;          // 0 .. 99
    const std::uint64_t p2 = std::uint64_t{2939745} * ((n1 % 146097) | 3);
    const auto year = 100 * century + static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t fromMarch = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // 0 .. 365
    // January and February belong to the next civil year; the others follow its leap day.
    std::uint32_t dayOfYear;
    if (fromMarch >= 306) {
        dayOfYear = fromMarch - 306;
    } else {
        const bool leap = year % 100 != 0 ? year % 4 == 0 : year % 400 == 0;
        dayOfYear = fromMarch + 59 + leap;
    }
    return static_cast<int>(dayOfYear / 7 + 1);
}

// ==== Cell map ============================================================================

int TCalendarGrid::WeekColumns() const {
    return FCalOptions.Contains(TCalOption::coShowWeekNumbers) ? 1 : 0;
}

int TCalendarGrid::CellToDayIndex(int col, int row) const {
    const int c = col - WeekColumns();
    if (FFirstDayOffset == 1) return c + 1 + 7 * (row - 2);
    return c + FFirstDayOffset + 7 * (row - 1);
}

TTypeOfCell TCalendarGrid::GetCellType(int col, int row) const {
    if (row == 0) return TTypeOfCell::tcHeader;
    if (FCalendarView == TCalendarView::cvYearView) return TTypeOfCell::tcMonth;
    if (col == 0 && WeekColumns() == 1) return TTypeOfCell::tcWeekNumber;
    const int d = CellToDayIndex(col, row);
    if (d < 1 || d > DaysInShownMonth()) return TTypeOfCell::tcTrailingDay;
    return TTypeOfCell::tcDay;
}

bool TCalendarGrid::TryCellToDate(int col, int row, TDateTime& date) const {
    std::uint16_t y, m, d;
    DecodeDate(FDate, y, m, d);
    int year = y, month = m, day = d;
    switch (GetCellType(col, row)) {
        case TTypeOfCell::tcDay:
            day = CellToDayIndex(col, row);
            break;
        case TTypeOfCell::tcTrailingDay: {
            const int index = CellToDayIndex(col, row);
            if (index > 0) {
                day = index - DaysInMonth(year, month);
                if (++month == 13) {
                    month = 1;
                    ++year;
                }
            } else {
                if (--month == 0) {
                    month = 12;
                    --year;
                }
                day = DaysInMonth(year, month) + index;
            }
            break;
        }
        default:
            break;
    }
    if (year < 1 || year > 9999 || day < 1) return false;
    return TryEncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                         static_cast<std::uint16_t>(day), date);
}

bool TCalendarGrid::TryWeekDate(int row, TDateTime& date) const {
    const int dayOfRow = FWeekNumberRule == TWeekNumberRule::wrIsoMajority ? 3 : 0;
    return TryCellToDate(WeekColumns() + dayOfRow, row, date);
}

bool TCalendarGrid::TryMonthCell(int col, int row, TDateTime& first, TDateTime& last) const {
    if (row < 1 || row > 3 || col < 0 || col > 3) return false;
    const int year = GetDatePart(1), month = 4 * (row - 1) + col + 1;
    first = EncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month), 1);
    last = first + DaysInMonth(year, month) - 1;
    return true;
}

TDateTime TCalendarGrid::CellToDate(int col, int row) const {
    TDateTime date;
    if (!TryCellToDate(col, row, date)) DateEncodeError();
    return date;
}

String TCalendarGrid::GetCellCaption(int col, int row) const {
    const TFormatSettings& names = FormatSettings();
    const int s = static_cast<int>(FStartOfWeek);
    TDateTime date;
    std::uint16_t y, m, d;
    switch (GetCellType(col, row)) {
        case TTypeOfCell::tcHeader:
            if (FCalendarView == TCalendarView::cvYearView) return {};
            if (WeekColumns() == 1)
                return col == 0 ? String() : names.ShortDayNames[(s + col - 1) % 7];
            return names.ShortDayNames[(s + col) % 7];
        case TTypeOfCell::tcWeekNumber:
            // Nothing where the rule's day lies outside the range.
            if (!TryWeekDate(row, date)) return {};
            return IntToStr(WeekOfDate(date));
        case TTypeOfCell::tcDay:
            return IntToStr(CellToDayIndex(col, row));
        case TTypeOfCell::tcTrailingDay:
            if (!FCalOptions.Contains(TCalOption::coShowTrailingDays) ||
                !TryCellToDate(col, row, date))
                return {};
            DecodeDate(date, y, m, d);
            return IntToStr(d);
        case TTypeOfCell::tcMonth: {
            // Rows 4 to 6 exist only for a moment while the layout changes: no month there.
            if (row > 3 || col < 0 || col > 3) return {};
            const int month = 4 * (row - 1) + col + 1;
            const String& name = names.LongMonthNames[month - 1];
            if (CharLength(name) > 4) return names.ShortMonthNames[month - 1] + ".";
            return name;
        }
    }
    return {};
}

bool TCalendarGrid::IsTrailingCell(int col, int row) const {
    return GetCellType(col, row) == TTypeOfCell::tcTrailingDay;
}

bool TCalendarGrid::IsTodayCell(int col, int row) const {
    TDateTime date;
    return GetCellType(col, row) == TTypeOfCell::tcDay && TryCellToDate(col, row, date) &&
           date == Today();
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
    if (FCalendarView != TCalendarView::cvMonthView) return;
    std::uint16_t y, m, d, shownY, shownM, shownD;
    DecodeDate(date, y, m, d);
    DecodeDate(FDate, shownY, shownM, shownD);
    if (y != shownY || m != shownM) return;
    const TGridCoord cell = DayCell(d);
    InvalidateCell(cell.X, cell.Y);
    NotifyAccessible(TAccessibleEvent::aeDescriptionChanged, cell.X, cell.Y);
}

// ==== Selected date =======================================================================

int TCalendarGrid::GetDatePart(int index) const {
    std::uint16_t y, m, d;
    DecodeDate(FDate, y, m, d);
    switch (index) {
        case 1:
            return y;
        case 2:
            return m;
        case 3:
            return d;
        default:
            return -1;
    }
}

void TCalendarGrid::SetDatePart(int index, int value) {
    if (value < 1) return;
    std::uint16_t y, m, d;
    DecodeDate(FDate, y, m, d);
    switch (index) {
        case 1:
            if (value == y) return;
            // Above 9999 the encoder refuses; never let a larger value wrap to 16 bits.
            if (value > 9999) DateEncodeError();
            y = static_cast<std::uint16_t>(value);
            break;
        case 2:
            if (value > 12 || value == m) return;
            m = static_cast<std::uint16_t>(value);
            break;
        case 3:
            if (value > DaysInShownMonth() || value == d) return;
            d = static_cast<std::uint16_t>(value);
            break;
        default:
            return;
    }
    const TDateTime date = EncodeDate(y, m, d);
    if (!DateInRange(date)) return;
    FDate = date;
    PlaceDate(index == 3 || (index == 2 && FCalendarView == TCalendarView::cvYearView));
    DoChange();
}

void TCalendarGrid::SetSelectedDate(TDateTime date) {
    date = std::trunc(date);
    if (date == FDate) return;
    std::uint16_t oldY, oldM, oldD, newY, newM, newD;
    DecodeDate(date, newY, newM, newD);
    // The selected date stays inside 0001-01-01 .. 9999-12-31.
    if (newY < 1 || newY > 9999) DateEncodeError();
    if (!DateInRange(date)) return;
    DecodeDate(FDate, oldY, oldM, oldD);
    FDate = date;
    PlaceDate(oldY == newY && oldM == newM && FCalendarView == TCalendarView::cvMonthView);
    DoChange();
}

void TCalendarGrid::StepMonth(int step) {
    std::uint16_t y, m, d;
    DecodeDate(FDate, y, m, d);
    const TDateTime start =
        EncodeDate(y, m, step <= 0 ? 1 : static_cast<std::uint16_t>(DaysInMonth(y, m)));
    std::uint16_t newY, newM, newD;
    DecodeDate(start + step, newY, newM, newD);
    if (newY < 1 || newY > 9999) DateEncodeError();
    const int length = DaysInMonth(newY, newM);
    const TDateTime first = EncodeDate(newY, newM, 1);
    if (!RangeMeets(first, first + length - 1)) return;
    const int day = d < length ? d : length;
    SetSelectedDate(std::clamp(first + day - 1, FMinDate, FMaxDate));
}

void TCalendarGrid::PlaceDate(bool update) {
    std::uint16_t y, m, d;
    DecodeDate(FDate, y, m, d);
    const int t = DayOfWeek(EncodeDate(y, m, 1));
    const int k = (t - static_cast<int>(FStartOfWeek) + 7) % 7;
    FFirstDayOffset = k == 0 ? -5 : 2 - k;

    const TGridCoord cell = FCalendarView == TCalendarView::cvMonthView
                                ? DayCell(d)
                                : TGridCoord{(m - 1) % 4, (m - 1) / 4 + 1};
    MoveColRow(cell.X, cell.Y, false, false);
    if (update)
        Update();
    else
        Invalidate();
    const std::array<int, 5> shown = ShownCells();
    AnnounceCurrentCell(shown != FAnnouncedCells);
    FAnnouncedCells = shown;
}

TGridCoord TCalendarGrid::DayCell(int day) const {
    const int e = day - FFirstDayOffset;
    return TGridCoord{e % 7 + WeekColumns(), e / 7 + 1 + (FFirstDayOffset == 1 ? 1 : 0)};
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
    // The whole range holds every date a cell can show.
    if (FMinDate == FirstDay && FMaxDate == LastDay) return false;
    TDateTime date;
    switch (GetCellType(col, row)) {
        case TTypeOfCell::tcDay:
        case TTypeOfCell::tcTrailingDay:
            return TryCellToDate(col, row, date) && !DateInRange(date);
        case TTypeOfCell::tcMonth: {
            TDateTime first, last;
            return TryMonthCell(col, row, first, last) && !RangeMeets(first, last);
        }
        default:
            return false;
    }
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
    value = TCalendarOptions::FromBits(value.Bits() & 0x0FFF);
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
    if (FCalendarView != TCalendarView::cvMonthView || WeekColumns() == 0) return;
    InvalidateCol(0);
    for (int row = 1; row < RowCount(); ++row)
        NotifyAccessible(TAccessibleEvent::aeNameChanged, 0, row);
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
    if (GetCellCaption(col, row).empty()) return false;
    if (IsTrailingCell(col, row) || IsOutOfRangeCell(col, row)) return false;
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
    if (FCalendarView == TCalendarView::cvMonthView) {
        const String caption = GetCellCaption(Col(), Row());
        if (!caption.empty()) SetDatePart(3, static_cast<int>(StrToInt(caption)));
        return;
    }
    TDateTime first, last;
    if (!TryMonthCell(Col(), Row(), first, last)) return;
    // Taken now: shortening the day places the date, and the current cell with it.
    const int month = (Row() - 1) * 4 + Col() + 1;
    const int day = GetDatePart(3), length = static_cast<int>(last - first) + 1;
    // The day that the month gives, moved into the range where only part of the month lies
    // in it; then one change instead of the day's and the month's.
    if (SelectInRange(first + std::min(day, length) - 1, day - length)) return;
    if (length < day) SetDatePart(3, length);
    SetDatePart(2, month);
}

void TCalendarGrid::DblClick() {
    // The first click has made the selection, a trailing day's jump included, and may have put
    // another month under the pointer: the release that ends the double-click never jumps.
    FReleaseEndsDblClick = true;
    TCustomGrid::DblClick();
    if (FCalendarView != TCalendarView::cvYearView ||
        !FCalOptions.Contains(TCalOption::coAllowViewChange))
        return;
    SetDatePart(2, (Row() - 1) * 4 + Col() + 1);
    SetCalendarView(TCalendarView::cvMonthView);
}

void TCalendarGrid::PreviousDay() {
    const int day = GetDatePart(3);
    if (day >= 2)
        SetDatePart(3, day - 1);
    else
        SetSelectedDate(FDate - 1);
}

void TCalendarGrid::NextDay() {
    const int day = GetDatePart(3);
    if (day < DaysInShownMonth())
        SetDatePart(3, day + 1);
    else
        SetSelectedDate(FDate + 1);
}

void TCalendarGrid::KeyDown(std::uint16_t& key, TShiftState shift) {
    const bool plain = !shift.Contains(TShiftFlag::ssShift) &&
                       !shift.Contains(TShiftFlag::ssCtrl) && !shift.Contains(TShiftFlag::ssAlt);
    // The arrows go the way they point; right to left, the next day lies to the left. The
    // keypad's minus and plus always go back and forward.
    const bool rtl = RightToLeft();
    const bool back = key == (rtl ? VK_RIGHT : VK_LEFT) || key == VK_SUBTRACT;
    const bool forward = key == (rtl ? VK_LEFT : VK_RIGHT) || key == VK_ADD;
    if (!plain || (!back && !forward)) {
        TCustomGrid::KeyDown(key, shift);
        return;
    }
    if (FCalendarView == TCalendarView::cvMonthView) {
        if (back)
            PreviousDay();
        else
            NextDay();
    } else {
        StepMonth(back ? -1 : 1);
    }
}

void TCalendarGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clear{FReleaseEndsDblClick};
    TCustomGrid::MouseUp(button, shift, x, y);
    if (button != TMouseButton::mbLeft || !FCalOptions.Contains(TCalOption::coShowTrailingDays))
        return;
    int col, row;
    MouseToCell(x, y, col, row);
    if (row <= 0 || col < 0 || !IsTrailingCell(col, row) || FReleaseEndsDblClick ||
        !FCalOptions.Contains(TCalOption::coPerformTrailingDay))
        return;
    TDateTime date;
    if (!TryCellToDate(col, row, date) || !DateInRange(date)) return;
    FDate = date;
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
    if (!OnGetDateMark) return false;
    TDateTime date;
    switch (GetCellType(col, row)) {
        case TTypeOfCell::tcDay:
        case TTypeOfCell::tcTrailingDay:
            if (GetCellCaption(col, row).empty() || !TryCellToDate(col, row, date)) return false;
            mark = AskDateMark(date);
            return true;
        case TTypeOfCell::tcMonth:
            break;
        default:
            return false;
    }
    TDateTime first, last;
    if (!TryMonthCell(col, row, first, last)) return false;
    mark = AskDateMark(first);
    if (!mark.Hint.empty()) mark.Hint = FormatLongDate(first) + ": " + mark.Hint;
    for (TDateTime date = first + 1; date <= last; ++date) {
        const TDateMark m = AskDateMark(date);
        mark.Bold = mark.Bold || m.Bold;
        mark.Marker = mark.Marker || m.Marker;
        if (m.TextColor != mark.TextColor) mark.TextColor = clNone;
        if (m.Color != mark.Color) mark.Color = clNone;
        if (!m.Hint.empty())
            mark.Hint += (mark.Hint.empty() ? "" : "\n") + FormatLongDate(date) + ": " + m.Hint;
    }
    return true;
}

void TCalendarGrid::MarksChanged() {
    Invalidate();
    for (int row = 1; row < RowCount(); ++row)
        for (int col = FixedCols(); col < ColCount(); ++col)
            NotifyAccessible(TAccessibleEvent::aeDescriptionChanged, col, row);
}

void TCalendarGrid::DrawMarker(TCanvas& canvas, const TRect& box, TColor color) {
    // Under the text, where a day's digits leave room even in the smallest cells; whole pixels
    // keep its edges crisp.
    const int height = std::max(2, std::min(box.Width(), box.Height()) / 7);
    const int width = 2 * height;
    const int left = box.Left + (box.Width() - width) / 2;
    canvas.Brush().Color = color;
    canvas.Brush().Style = TBrushStyle::bsSolid;
    canvas.FillRect(Rect(left, box.Bottom - height, left + width, box.Bottom));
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

void TCalendarGrid::LocaleChanged() {
    Invalidate();
    NotifyAccessible(TAccessibleEvent::aeCellsChanged);
}

void TCalendarGrid::DrawCell(int col, int row, TRect rect, TGridDrawState state) {
    const String text = GetCellCaption(col, row);
    if (OnDrawCalendarCell) {
        OnDrawCalendarCell(this, text, col, row, rect, state, GetCellType(col, row));
        return;
    }
    TCanvas& canvas = *Canvas();
    TDateMark mark;
    if (!GetCellMark(col, row, mark)) {
        const int x = rect.Left + (rect.Width() - canvas.TextWidth(text)) / 2;
        const int y = rect.Top + (rect.Height() - canvas.TextHeight(text)) / 2;
        canvas.TextRect(rect, x, y, text);
        return;
    }
    // The canvas keeps its settings from cell to cell: a mark changes them for its cell only.
    const TBrush brush = canvas.Brush();
    TFont font;
    font.Assign(&canvas.Font());
    // The selected cell shows the selection, not the mark's colours.
    if (!state.Contains(TGridDrawFlag::gdSelected)) {
        if (mark.Color != clNone) canvas.Brush().Color = mark.Color;
        if (mark.TextColor != clNone) canvas.Font().SetColor(mark.TextColor);
    }
    if (mark.Bold) canvas.Font().SetStyle(canvas.Font().Style() + TFontStyles{TFontStyle::fsBold});
    const int x = rect.Left + (rect.Width() - canvas.TextWidth(text)) / 2;
    const int y = rect.Top + (rect.Height() - canvas.TextHeight(text)) / 2;
    canvas.TextRect(rect, x, y, text);
    if (mark.Marker) {
        TRect box = rect;
        InflateRect(box, -1, -1);
        DrawMarker(canvas, box, canvas.Font().Color());
    }
    canvas.Brush() = brush;
    canvas.Font().Assign(&font);
}

void TCalendarGrid::Paint() {
    TCustomGrid::Paint();
    TCanvas& canvas = *Canvas();
    if (FCalendarView == TCalendarView::cvYearView) {
        const TRect r = BoxRect(0, 0, 3, 0);
        canvas.Brush().Color = FixedColor();
        const int x = r.Left + (r.Width() - canvas.TextWidth(FCaption4Year)) / 2;
        const int y = r.Top + (r.Height() - canvas.TextHeight(FCaption4Year)) / 2;
        canvas.TextRect(r, x, y, FCaption4Year);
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
