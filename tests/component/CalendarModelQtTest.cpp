// SPDX-License-Identifier: MIT
// A seeded random test of the calendar panel against a model of its own. Each step is real
// input through the form's window (clicks and double-clicks on cells, the title and the
// arrows, keys with modifiers, arrows held while their repeat timer fires) or a property set
// (random and out-of-range values, both ends of the date range, random allowed ranges), some
// with a handler that fails. After every step the date, the view, the grid's current cell, the
// title, the options, the start of week, the events and the exceptions must be what the model
// computes from the calendar's rules alone, with std::chrono's calendar and none of the grid's
// functions.
//
// WY_MODEL_SEED picks the run (a random one otherwise; it is always printed) and
// WY_MODEL_STEPS its length (2000). On a mismatch the test prints the shortest tail of steps
// that it finds to reproduce it from a stated starting state, and how to rerun the whole run.
//
// Faults it caught while they were still there, each in the first few hundred steps of
// seeds 1 to 5: a failing OnClick of the grid that left the current cell on the clicked cell
// (seed 1, step 13), a view outside the enumeration that the view setter took (seed 2,
// step 0), and a double-click on a trailing day that jumped twice (seed 2, step 38).
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "CalendarTestSupport.h"
#include "qt/QtControlWidget.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;
namespace chr = std::chrono;

namespace {

// The message the model's Abort carries when a date cannot be encoded: a year above 9999 from the
// year setter, a day the month lacks, or a date outside FirstDay..LastDay. It is compared as text
// with what the calendar raised or handed to the application.
constexpr const char* EncodeFailure = "Ungültiges Argument für Datumskodierung";
// Indexed by month minus one, by both models' Title, whose result must equal the title button's
// caption word for word.
constexpr const char* MonthNames[12] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};

// Option bits the model acts on.
constexpr unsigned AllowViewChange = 1u << 0;
// The generator may flip any of 16 bits, but the model keeps only the low 12 (0xFFF); of those it
// acts on the six named here, and the rest are only carried along and compared with the calendar's
// Options.
constexpr unsigned PerformTrailingDay = 1u << 1;
constexpr unsigned ShowTrailingDays = 1u << 2;
constexpr unsigned ShowWeekNumbers = 1u << 9;
constexpr unsigned ShowNavButtons = 1u << 10;
constexpr unsigned ShowTitle = 1u << 11;

// FirstDay..LastDay are the days the date encoder takes. SerialZero is serial 0, so a serial
// counts days from it: 1900-01-01 is serial 2, and FirstDay has a large negative serial.
constexpr chr::sys_days FirstDay{chr::year{1} / 1 / 1};
constexpr chr::sys_days LastDay{chr::year{9999} / 12 / 31};
constexpr chr::sys_days SerialZero{chr::year{1899} / 12 / 30};

// Negative for days before SerialZero; the difference of two sys_days is a count of days that fits
// an int over the encoder's years.
int SerialOf(chr::sys_days d) {
    return (d - SerialZero).count();
}

// No range check: serials past either end give days the encoder does not take, which SerialText
// and the calendar's setters must cope with.
chr::sys_days DayOfSerial(int serial) {
    return SerialZero + chr::days{serial};
}

// Zero-padded year, month and day, e.g. year 1 prints as 0001-01-01; 32 characters hold any
// sys_days year the steps produce.
std::string Text(chr::sys_days d) {
    const chr::year_month_day ymd{d};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()));
    return text;
}

// A serial outside the encoder's days prints as "serial N" (e.g. SerialOf(LastDay) + 1), so a step
// that sets such a serial can still be described.
std::string SerialText(int serial) {
    const chr::sys_days d = DayOfSerial(serial);
    return d >= FirstDay && d <= LastDay ? Text(d) : "serial " + std::to_string(serial);
}

// ==== Steps ================================================================================

enum class Failing : std::uint8_t { None, OnClick, OnChange, OnViewChange, OnDrawCalendarCell };

// The handler's name for descriptions and failure messages; None gives an empty string, which
// Describe never prints because it tests for None first.
std::string HandlerOf(Failing f) {
    switch (f) {
        case Failing::OnClick:
            return "OnClick";
        case Failing::OnChange:
            return "OnChange";
        case Failing::OnViewChange:
            return "OnViewChange";
        case Failing::OnDrawCalendarCell:
            return "OnDrawCalendarCell";
        case Failing::None:
            break;
    }
    return {};
}

// Both the model's Abort and the calendar's throwing handlers carry this text, e.g. "OnChange
// failed", so the two failure lists compare equal element by element.
std::string FailureOf(Failing f) {
    return HandlerOf(f) + " failed";
}

// The enumerators' order is the index into Generator's weights vector: 16 kinds, 16 weights, so
// adding a kind needs a weight at the same place.
enum class Kind : std::uint8_t {
    ClickCell,
    DoubleClickCell,
    ClickOffCells,
    Key,
    HoldArrow,
    DoubleClickArrow,
    ClickTitle,
    DoubleClickTitle,
    SetDay,
    SetMonth,
    SetYear,
    SetDate,
    SetView,
    SetOptions,
    SetStartOfWeek,
    SetRange,
};

// A and B mean different things per kind (see their comments); Fails names the single handler that
// throws during this step, and no other.
struct Step {
    Kind What;
    int A = 0;  // column, Qt key, arrow (0 back, 1 forward), the value set, or MinDate
    int B = 0;  // row, Qt modifiers, timer ticks, or MaxDate
    Failing Fails = Failing::None;
};

// Modifiers come first in a fixed order (Ctrl, Alt, Shift, Keypad), so the same key and modifiers
// always print alike; a key outside the list prints as its Qt number.
std::string KeyText(int key, int modifiers) {
    std::string text;
    if (modifiers & Qt::ControlModifier) text += "Ctrl+";
    if (modifiers & Qt::AltModifier) text += "Alt+";
    if (modifiers & Qt::ShiftModifier) text += "Shift+";
    if (modifiers & Qt::KeypadModifier) text += "Keypad ";
    switch (key) {
        case Qt::Key_Left:
            return text + "Left";
        case Qt::Key_Right:
            return text + "Right";
        case Qt::Key_Up:
            return text + "Up";
        case Qt::Key_Down:
            return text + "Down";
        case Qt::Key_Home:
            return text + "Home";
        case Qt::Key_End:
            return text + "End";
        case Qt::Key_PageUp:
            return text + "PageUp";
        case Qt::Key_PageDown:
            return text + "PageDown";
        case Qt::Key_Plus:
            return text + "Plus";
        case Qt::Key_Minus:
            return text + "Minus";
        default:
            return text + std::to_string(key);
    }
}

// One line per step for the failure report. The arrow word is worked out for every step but
// printed only for the two arrow kinds; options print as four hex digits, e.g. $0FFF, in an 8-byte
// buffer that holds "$FFFF" and its terminator.
std::string Describe(const Step& s) {
    std::ostringstream out;
    const char* arrow = s.A == 0 ? "back" : "forward";
    switch (s.What) {
        case Kind::ClickCell:
            out << "click cell (" << s.A << ", " << s.B << ")";
            break;
        case Kind::DoubleClickCell:
            out << "double-click cell (" << s.A << ", " << s.B << ")";
            break;
        case Kind::ClickOffCells:
            out << "click the grid off its cells";
            break;
        case Kind::Key:
            out << "key " << KeyText(s.A, s.B);
            break;
        case Kind::HoldArrow:
            out << "hold the " << arrow << " arrow for " << s.B << " ticks";
            break;
        case Kind::DoubleClickArrow:
            out << "double-click the " << arrow << " arrow";
            break;
        case Kind::ClickTitle:
            out << "click the title";
            break;
        case Kind::DoubleClickTitle:
            out << "double-click the title";
            break;
        case Kind::SetDay:
            out << "Day := " << s.A;
            break;
        case Kind::SetMonth:
            out << "Month := " << s.A;
            break;
        case Kind::SetYear:
            out << "Year := " << s.A;
            break;
        case Kind::SetDate:
            out << "SetSelectedDate(" << SerialText(s.A) << ")";
            break;
        case Kind::SetView:
            out << "ViewStyle := " << s.A;
            break;
        case Kind::SetOptions: {
            char bits[8];
            std::snprintf(bits, sizeof bits, "$%04X", unsigned(s.A));
            out << "Options := " << bits;
            break;
        }
        case Kind::SetStartOfWeek:
            out << "StartOfWeek := " << s.A;
            break;
        case Kind::SetRange:
            out << "SetDateRange(" << SerialText(s.A) << ", " << SerialText(s.B) << ")";
            break;
    }
    if (s.Fails != Failing::None) out << ", while " << HandlerOf(s.Fails) << " fails";
    return out.str();
}

// ==== The model ============================================================================

struct State {
    // The selected date. The defaults are the constructor's: year view, all twelve option bits
    // ($FFF), weeks from Sunday, and the encoder's whole range as MinDate..MaxDate.
    chr::sys_days Date;
    bool YearView = true;
    unsigned Options = 0xFFF;
    int StartOfWeek = 0;  // 0 = Sunday
    chr::sys_days Min = FirstDay, Max = LastDay;

    // Printed as the starting state of a replay; three hex digits suffice because Options never
    // exceeds $FFF.
    std::string Describe() const {
        char options[8];
        std::snprintf(options, sizeof options, "$%03X", Options);
        return Text(Date) + ", " + (YearView ? "year view" : "month view") + ", Options " +
               options + ", StartOfWeek " + std::to_string(StartOfWeek) + ", range " + Text(Min) +
               " .. " + Text(Max);
    }
};

// What a step does besides changing the state.
struct Outcome {
    int Changes = 0;                    // OnChange of the panel and of the grid, each
    int ViewChanges = 0;                // OnViewChange of the panel and of the grid, each
    int Clicks = 0;                     // OnClick of the grid
    std::vector<std::string> Failures;  // handed to the application, in order
    std::string Thrown;                 // out of a direct call
};

// A grid cell by the grid's own numbering: row 0 is the fixed row of day names or the caption, and
// in the month view with week numbers column 0 holds them. The defaulted equality serves the key
// handler's no-move test.
struct Cell {
    int Col = 0;
    int Row = 0;
    bool operator==(const Cell&) const = default;
};

// A failure inside the model: the rest of the message or call is skipped, as the exception
// skips it in the calendar.
struct Abort {
    std::string Message;
};

// The calendar's rules restated with std::chrono alone. The test copies a Model before each step
// (`before`) so the calendar's input lands where the pre-step layout had its cells, then Apply
// advances S and fills Out, which Differences compares with what the calendar did.
class Model {
public:
    explicit Model(const State& s) : S(s) {}

    State S;
    Outcome Out;

    // Out is reset so counts belong to this step alone. Input steps run inside Message, so a
    // failure goes to Out.Failures as the application's handler would get it; property sets run
    // inside Direct, so the failure becomes Out.Thrown, as it leaves the call.
    void Apply(const Step& step) {
        Out = {};
        FailingHandler = step.Fails;
        switch (step.What) {
            case Kind::ClickCell:
                ClickGrid(Cell{step.A, step.B});
                break;
            case Kind::DoubleClickCell:
                DoubleClickGrid(Cell{step.A, step.B});
                break;
            case Kind::ClickOffCells:
                ClickGrid(std::nullopt);
                break;
            case Kind::Key:
                Message([&] { KeyDown(step.A, step.B); });
                break;
            case Kind::HoldArrow: {
                // Each tick is a message of its own; the first failure stops the timer, and
                // so does the arrow turning disabled. The release over the arrow clicks once
                // more. A disabled arrow takes no press at all.
                if (!ArrowEnabled(step.A)) break;
                // Example: B = 2 with the arrow staying enabled gives two ticks and the release's
                // click, three NavClick calls in all; a failing tick or the arrow turning disabled
                // ends the loop early.
                bool running = true;
                for (int tick = 0; tick < step.B && running; ++tick)
                    running = Message([&] { NavClick(step.A); }) && ArrowEnabled(step.A);
                // The release clicks only if the arrow is still enabled after the ticks, even when
                // a tick failed.
                if (ArrowEnabled(step.A)) Message([&] { NavClick(step.A); });
                break;
            }
            case Kind::DoubleClickArrow:
                // The arrows take every press as a press of its own.
                for (int press = 0; press < 2; ++press)
                    if (ArrowEnabled(step.A)) Message([&] { NavClick(step.A); });
                break;
            case Kind::ClickTitle:
            case Kind::DoubleClickTitle:
                // The title's second press is a double-click, which clicks nothing.
                Message([&] { NavClick(2); });
                break;
            case Kind::SetDay:
                Direct([&] { SetDatePart(3, step.A); });
                break;
            case Kind::SetMonth:
                Direct([&] { SetDatePart(2, step.A); });
                break;
            case Kind::SetYear:
                Direct([&] { SetDatePart(1, step.A); });
                break;
            case Kind::SetDate:
                Direct([&] { SetSelectedDate(DayOfSerial(step.A)); });
                break;
            case Kind::SetView:
                Direct([&] { SetView(step.A); });
                break;
            case Kind::SetOptions:
                // No event and no failure: the calendar keeps the low 12 bits, e.g. $F123 becomes
                // $123.
                S.Options = unsigned(step.A) & 0xFFF;
                break;
            case Kind::SetStartOfWeek:
                // A day outside 0..6 leaves the start of week as it was, with no event and nothing
                // raised.
                if (step.A >= 0 && step.A <= 6) S.StartOfWeek = step.A;
                break;
            case Kind::SetRange:
                Direct([&] { SetRange(step.A, step.B); });
                break;
        }
    }

    // An arrow shows disabled when its month (month view) or year (year view) lies wholly
    // outside the range; before 0001 and after 9999 there is none, and it stays enabled.
    bool ArrowEnabled(int button) const {
        // The shown span: the whole year in the year view, the month from its 1st to its last day
        // in the month view.
        const chr::sys_days first = S.YearView ? Ymd(Y(), 1, 1) : Ymd(Y(), M(), 1);
        const chr::sys_days last = S.YearView ? Ymd(Y(), 12, 31) : Ymd(Y(), M(), Length(Y(), M()));
        // Example: a range beginning 2001-06-01 with June 2001 shown in the month view: Min <
        // first is false and June is not in year 0001, so the back arrow is disabled.
        return button == 0 ? first == FirstDay || S.Min < first : last == LastDay || S.Max > last;
    }

    // ---- The cell map, from the calendar's rules

    int WeekColumns() const { return !S.YearView && (S.Options & ShowWeekNumbers) ? 1 : 0; }
    // Year view: a caption row over three rows of four months; month view: a row of day names over
    // six week rows, seven day columns plus the week column.
    int ColCount() const { return S.YearView ? 4 : 7 + WeekColumns(); }
    int RowCount() const { return S.YearView ? 4 : 7; }

    // Year view: month m sits at ((m-1) % 4, (m-1) / 4 + 1), June at (1, 2). Month view, June 2001
    // from Sunday with week numbers: Lead is 5, so 12 June gives e = 16, column 16 % 7 + 1 = 3,
    // row 16 / 7 + 1 = 3.
    Cell CellOfDate() const {
        const chr::year_month_day ymd{S.Date};
        if (S.YearView) {
            const int m = int(unsigned(ymd.month()));
            return Cell{(m - 1) % 4, (m - 1) / 4 + 1};
        }
        const int e = int(unsigned(ymd.day())) - 1 + Lead();
        return Cell{e % 7 + WeekColumns(), e / 7 + 1};
    }

    // "2001" in the year view, "June 2001" in the month view, as the title button must show.
    std::string Title() const {
        const chr::year_month_day ymd{S.Date};
        const std::string year = std::to_string(int(ymd.year()));
        if (S.YearView) return year;
        return std::string(MonthNames[unsigned(ymd.month()) - 1]) + " " + year;
    }

    // ---- The grid's layout, from the panel's size and the calendar's rules

    // The panel's 158 x 170 pixels less its 8-pixel margin and the 15-pixel title bar.
    int GridWidth() const { return 142; }
    // Without the title its 15 pixels go to the grid: 154 = 139 + 15.
    int GridHeight() const { return S.Options & ShowTitle ? 139 : 154; }

    // Column widths and row heights.
    std::pair<std::vector<int>, std::vector<int>> Layout() const {
        const int w = GridWidth(), h = GridHeight();
        if (S.YearView)
            return {std::vector<int>(4, w / 4),
                    {h / 7, (h - h / 7) / 3, (h - h / 7) / 3, (h - h / 7) / 3}};
        std::vector<int> widths(7, w / 7);
        if (WeekColumns() == 1) {
            widths.assign(8, w / 8);
            widths[0] = w - 7 * (w / 8);
        }
        return {widths, std::vector<int>(7, h / 7)};
    }
    // The cell's middle in the grid's client coordinates, by summing the widths and heights before
    // it; the half width is added first so a click lands inside even the narrowest cell.
    QPoint Middle(Cell c) const {
        const auto [widths, heights] = Layout();
        int x = widths[std::size_t(c.Col)] / 2, y = heights[std::size_t(c.Row)] / 2;
        for (int i = 0; i < c.Col; ++i) x += widths[std::size_t(i)];
        for (int i = 0; i < c.Row; ++i) y += heights[std::size_t(i)];
        return QPoint(x, y);
    }
    // A point of the grid right of or below every cell, where there is room for one.
    std::optional<QPoint> OffCells() const {
        const auto [widths, heights] = Layout();
        const int right = std::accumulate(widths.begin(), widths.end(), 0);
        const int bottom = std::accumulate(heights.begin(), heights.end(), 0);
        if (right < GridWidth()) return QPoint(GridWidth() - 1, GridHeight() / 2);
        if (bottom < GridHeight()) return QPoint(GridWidth() / 2, GridHeight() - 1);
        return std::nullopt;
    }

private:
    // Set by Apply for the step; Notify throws only for this handler.
    Failing FailingHandler = Failing::None;

    // Read from S.Date on each call, so they follow a date changed earlier in the same step.
    int Y() const { return int(chr::year_month_day{S.Date}.year()); }
    int M() const { return int(unsigned(chr::year_month_day{S.Date}.month())); }
    int D() const { return int(unsigned(chr::year_month_day{S.Date}.day())); }
    // The month's last day, e.g. Length(2000, 2) is 29 and Length(2001, 2) is 28.
    static int Length(int y, int m) {
        return int(unsigned((chr::year{y} / chr::month(unsigned(m)) / chr::last).day()));
    }
    // The encoder's days, independent of the allowed range MinDate..MaxDate.
    static bool InRange(chr::sys_days d) { return d >= FirstDay && d <= LastDay; }
    static chr::sys_days Ymd(int y, int m, int d) {
        return chr::sys_days{chr::year{y} / chr::month(unsigned(m)) / chr::day(unsigned(d))};
    }
    // The allowed range (MinDate .. MaxDate).
    bool Allowed(chr::sys_days d) const { return d >= S.Min && d <= S.Max; }
    // Whether first..last overlaps the allowed range by at least one day.
    bool Meets(chr::sys_days first, chr::sys_days last) const {
        return first <= S.Max && S.Min <= last;
    }
    bool MonthMeets(int y, int m) const { return Meets(Ymd(y, m, 1), Ymd(y, m, Length(y, m))); }
    // Needs Min <= Max, which SetRange keeps by ignoring any range where min > max.
    chr::sys_days Clamp(chr::sys_days d) const { return std::clamp(d, S.Min, S.Max); }

    // Days of the previous month before the 1st in the first week row: 1 to 7, a whole row
    // when the 1st falls in the first day column.
    int Lead() const {
        const chr::sys_days first{chr::year{Y()} / chr::month(unsigned(M())) / 1};
        const int p = (int(chr::weekday{first}.c_encoding()) - S.StartOfWeek + 7) % 7;
        return p == 0 ? 7 : p;
    }
    // Row 1 at the first day column is the 1st less Lead. June 2001 with week numbers: cell (3, 1)
    // is 1 June - 5 days + (0 * 7 + 3 - 1) = 29 May.
    chr::sys_days DateOfCell(Cell c) const {
        const chr::sys_days first{chr::year{Y()} / chr::month(unsigned(M())) / 1};
        return first - chr::days{Lead()} + chr::days{(c.Row - 1) * 7 + c.Col - WeekColumns()};
    }
    // The fixed row and the week column are no day; otherwise the cell's date must fall in the
    // shown month, so trailing days return false.
    bool IsDayOfShownMonth(Cell c) const {
        if (c.Row < 1 || c.Col < WeekColumns()) return false;
        const chr::year_month_day ymd{DateOfCell(c)};
        return int(ymd.year()) == Y() && int(unsigned(ymd.month())) == M();
    }
    // The cells that may become the current cell.
    bool Selectable(Cell c) const {
        if (S.YearView) return c.Row >= 1 && MonthMeets(Y(), (c.Row - 1) * 4 + c.Col + 1);
        return IsDayOfShownMonth(c) && Allowed(DateOfCell(c));
    }

    // ---- Messages and calls: where a failure ends up

    template <class F>
    bool Message(F body) {
        try {
            body();
            return true;
        } catch (const Abort& a) {
            Out.Failures.push_back(a.Message);
            return false;
        }
    }
    template <class F>
    void Direct(F body) {
        try {
            body();
        } catch (const Abort& a) {
            Out.Thrown = a.Message;
        }
    }
    [[noreturn]] static void EncodeError() { throw Abort{EncodeFailure}; }
    // The count goes up before the throw, so a failing handler is still counted once, matching the
    // calendar's handlers in CalendarUnderTest.
    void Notify(Failing f, int& count) {
        ++count;
        if (FailingHandler == f) throw Abort{FailureOf(f)};
    }

    // ---- The date

    void SetDatePart(int index, int value) {
        if (value < 1) return;
        int y = Y(), m = M(), d = D();
        switch (index) {
            case 1:
                if (value == y) return;
                if (value > 9999) EncodeError();
                y = value;
                break;
            case 2:
                if (value > 12 || value == m) return;
                m = value;
                break;
            case 3:
                if (value > Length(y, m) || value == d) return;
                d = value;
                break;
        }
        // Changing the month or year alone can give a date the month lacks: 31 March with the
        // month set to 4 gives 31 April, which fails ok() and raises instead of being ignored.
        const chr::year_month_day date{chr::year{y}, chr::month(unsigned(m)),
                                       chr::day(unsigned(d))};
        if (!date.ok()) EncodeError();
        // A valid date outside MinDate..MaxDate is ignored with no event and nothing raised.
        if (!Allowed(chr::sys_days{date})) return;
        S.Date = chr::sys_days{date};
        Notify(Failing::OnChange, Out.Changes);
    }
    // The order matters: setting the current date again is a no-op even when it lies outside the
    // range; only then does a date outside the encoder raise, and one outside the range is
    // ignored.
    void SetSelectedDate(chr::sys_days date) {
        if (date == S.Date) return;
        if (!InRange(date)) EncodeError();
        if (!Allowed(date)) return;
        S.Date = date;
        Notify(Failing::OnChange, Out.Changes);
    }
    // Month 0 and 13 roll into the neighbouring year; year 0 or 10000 raises. The day is kept
    // where the new month has it, e.g. 31 January 2001 forward gives 28 February 2001, then
    // clamped into the range.
    void StepMonth(int step) {
        int y = Y(), m = M() + step;
        if (m == 0) {
            m = 12;
            --y;
        } else if (m == 13) {
            m = 1;
            ++y;
        }
        if (y < 1 || y > 9999) EncodeError();
        if (!MonthMeets(y, m)) return;
        SetSelectedDate(Clamp(Ymd(y, m, std::min(D(), Length(y, m)))));
    }
    // Example: from 29 February 2004 forward, day 28 < 29; if 28 February 2004 is allowed the
    // fallthrough sets the day to 28 and then the year, two OnChange events; if not, the clamped
    // 28 February 2005 is selected in one. A year outside 1..9999 falls through to SetDatePart,
    // which raises above 9999.
    void StepYear(int step) {
        const int year = Y() + step;
        if (year >= 1 && year <= 9999) {
            if (!Meets(Ymd(year, 1, 1), Ymd(year, 12, 31))) return;
            const int day = std::min(D(), Length(year, M()));
            const chr::sys_days wanted = Ymd(year, M(), day), target = Clamp(wanted);
            // A clamped target, or a shortened day whose intermediate date (the day before the
            // current one) is outside the range, makes the date move in one jump instead of two.
            if (target != wanted || (day < D() && !Allowed(S.Date - chr::days{1}))) {
                SetSelectedDate(target);
                return;
            }
        }
        if (chr::year{Y()}.is_leap() && M() == 2 && D() == 29) SetDatePart(3, 28);
        SetDatePart(1, Y() + step);
    }
    // Values outside 0..1 and the current view are ignored, with no OnViewChange.
    void SetView(int value) {
        if (value < 0 || value > 1 || (value == 1) == S.YearView) return;
        S.YearView = value == 1;
        Notify(Failing::OnViewChange, Out.ViewChanges);
    }

    // ---- Input

    void ClickHook(Cell current) {
        Notify(Failing::OnClick, Out.Clicks);
        if (!S.YearView) {
            SetDatePart(3, int(unsigned(chr::year_month_day{DateOfCell(current)}.day())));
            return;
        }
        const int month = (current.Row - 1) * 4 + current.Col + 1;
        const int length = Length(Y(), month);
        const chr::sys_days wanted = Ymd(Y(), month, std::min(D(), length));
        const chr::sys_days target = Clamp(wanted);
        if (target != wanted || (length < D() && !Allowed(Ymd(Y(), M(), length)))) {
            SetSelectedDate(target);
            return;
        }
        if (length < D()) SetDatePart(3, length);
        SetDatePart(2, month);
    }
    // A range that is reversed or reaches past the encoder's days is ignored silently; a valid one
    // is taken even when equal to the current one, and the date is clamped into it, with OnChange
    // if it moved.
    void SetRange(int min, int max) {
        if (!(SerialOf(FirstDay) <= min && min <= max && max <= SerialOf(LastDay))) return;
        S.Min = DayOfSerial(min);
        S.Max = DayOfSerial(max);
        SetSelectedDate(Clamp(S.Date));
    }

    // A press and a release on the same point: the press makes a selectable non-fixed cell
    // current, the release runs the click hook after such a press and then the trailing-day
    // step.
    void Click(std::optional<Cell> at) {
        // Every non-fixed cell runs the click hook; an unselectable one falls back to the current
        // cell, so OnClick is still counted although the date stays.
        const bool selecting = at && at->Col >= (S.YearView ? 0 : WeekColumns()) && at->Row >= 1;
        if (selecting) ClickHook(Selectable(*at) ? *at : CellOfDate());
        // The trailing-day step needs the month view, both trailing options and a cell of another
        // month; it then jumps straight to that day with one OnChange, unless the day lies outside
        // the encoder or the range.
        if (!at || S.YearView || at->Row < 1 || at->Col < WeekColumns() ||
            !(S.Options & ShowTrailingDays) || !(S.Options & PerformTrailingDay) ||
            IsDayOfShownMonth(*at))
            return;
        const chr::sys_days date = DateOfCell(*at);
        if (!InRange(date) || !Allowed(date)) return;
        S.Date = date;
        Notify(Failing::OnChange, Out.Changes);
    }
    // One message for press and release, so a failing OnClick also skips the trailing-day step.
    void ClickGrid(std::optional<Cell> at) {
        Message([&] { Click(at); });
    }
    // The second press opens, in the year view with the option, the month of the current cell,
    // which is the selected one; its release does nothing.
    void DoubleClickGrid(Cell at) {
        // Two separate messages: a failure in the first press still lets the second press open the
        // month view.
        Message([&] { Click(at); });
        Message([&] {
            if (S.YearView && (S.Options & AllowViewChange)) SetView(0);
        });
    }
    // Button 2 is the title, which toggles the view only with AllowViewChange; 0 and 1 are the
    // back and forward arrows, stepping years in the year view and months in the month view.
    void NavClick(int button) {
        if (button == 2) {
            if (S.Options & AllowViewChange) SetView(S.YearView ? 0 : 1);
        } else if (S.YearView) {
            StepYear(button == 0 ? -1 : 1);
        } else {
            StepMonth(button == 0 ? -1 : 1);
        }
    }
    void KeyDown(int key, int modifiers) {
        const bool ctrl = modifiers & Qt::ControlModifier;
        // Plain means no Shift, Ctrl or Alt; the keypad flag does not count, so keypad Minus and
        // Plus step like Left and Right, while Shift+Left goes to the grid navigation below.
        const bool plain =
            !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        const bool keypad = modifiers & Qt::KeypadModifier;
        const bool back = key == Qt::Key_Left || (keypad && key == Qt::Key_Minus);
        const bool forward = key == Qt::Key_Right || (keypad && key == Qt::Key_Plus);
        if (plain && (back || forward)) {
            if (S.YearView) {
                StepMonth(back ? -1 : 1);
            } else if (back) {
                // Within the month the day is set; from the 1st or the last day the date moves
                // across the month boundary by SetSelectedDate.
                if (D() >= 2)
                    SetDatePart(3, D() - 1);
                else
                    SetSelectedDate(S.Date - chr::days{1});
            } else {
                if (D() < Length(Y(), M()))
                    SetDatePart(3, D() + 1);
                else
                    SetSelectedDate(S.Date + chr::days{1});
            }
            return;
        }
        // The grid base: every row is shown in full at the calendar's size, so a page is all
        // the rows below the fixed one, and nothing scrolls.
        const int fixedCols = S.YearView ? 0 : WeekColumns();
        // Example: the month view's 7 rows give a page of 6, so PageUp from any week row clamps to
        // row 1 and Ctrl+PageDown goes to row 6.
        const int page = RowCount() - 1;
        const Cell current = CellOfDate();
        Cell target = current;
        switch (key) {
            case Qt::Key_Up:
                if (!ctrl) target.Row -= 1;
                break;
            case Qt::Key_Down:
                if (!ctrl) target.Row += 1;
                break;
            case Qt::Key_Left:
                if (!ctrl) target.Col -= 1;
                break;
            case Qt::Key_Right:
                if (!ctrl) target.Col += 1;
                break;
            case Qt::Key_PageUp:
                target.Row = ctrl ? 1 : target.Row - page;
                break;
            case Qt::Key_PageDown:
                target.Row = ctrl ? page : target.Row + page;
                break;
            case Qt::Key_Home:
                target.Col = fixedCols;
                if (ctrl) target.Row = 1;
                break;
            case Qt::Key_End:
                target.Col = ColCount() - 1;
                if (ctrl) target.Row = RowCount() - 1;
                break;
            default:
                return;
        }
        // Both clamps keep the target off the fixed row and columns; Ctrl with an arrow leaves it
        // where it is, and so does Up on row 1.
        target.Col = std::clamp(target.Col, fixedCols, ColCount() - 1);
        target.Row = std::clamp(target.Row, 1, RowCount() - 1);
        // No move means no click hook and so no OnClick count; a move to an unselectable cell runs
        // the hook with the current cell, counting OnClick without changing the date.
        if (target == current) return;
        ClickHook(Selectable(target) ? target : current);
    }
};

// ==== Random steps =========================================================================

class Generator {
public:
    explicit Generator(std::uint64_t seed) : Rng(seed) {}

    Step Next(const Model& model) {
        const State& s = model.S;
        // One weight per Kind in its order, 97 in all: keys (24) and cell clicks (20) are the most
        // frequent, double-clicks on the title the rarest.
        static const std::vector<double> weights = {20, 6, 2, 24, 6, 2, 5, 1,
                                                    3,  3, 3, 6,  4, 6, 3, 3};
        std::discrete_distribution<int> kinds(weights.begin(), weights.end());
        for (;;) {
            Step step{Kind(kinds(Rng))};
            const bool title = s.Options & ShowTitle;
            const bool arrows = title && (s.Options & ShowNavButtons);
            switch (step.What) {
                case Kind::ClickCell:
                case Kind::DoubleClickCell:
                    step.A = Uniform(0, model.ColCount() - 1);
                    step.B = Uniform(0, model.RowCount() - 1);
                    break;
                case Kind::ClickOffCells:
                    // No step off the cells when the layout fills the grid.
                    if (!model.OffCells()) continue;
                    break;
                case Kind::Key: {
                    static const int keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,
                                               Qt::Key_Down,   Qt::Key_Home,     Qt::Key_End,
                                               Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Plus,
                                               Qt::Key_Minus};
                    step.A = keys[Uniform(0, 9)];
                    if (Chance(0.5)) {
                        if (Chance(0.4)) step.B |= Qt::ShiftModifier;
                        if (Chance(0.4)) step.B |= Qt::ControlModifier;
                        if (Chance(0.3)) step.B |= Qt::AltModifier;
                    }
                    // Plus and Minus mostly carry the keypad flag, as only then do they step the
                    // date.
                    if ((step.A == Qt::Key_Plus || step.A == Qt::Key_Minus) && Chance(0.8))
                        step.B |= Qt::KeypadModifier;
                    break;
                }
                case Kind::HoldArrow:
                    // The arrows exist only with the title and ShowNavButtons both set.
                    if (!arrows) continue;
                    step.A = Uniform(0, 1);
                    step.B = Uniform(0, 4);
                    break;
                case Kind::DoubleClickArrow:
                    if (!arrows) continue;
                    step.A = Uniform(0, 1);
                    break;
                case Kind::ClickTitle:
                case Kind::DoubleClickTitle:
                    if (!title) continue;
                    break;
                case Kind::SetDay:
                    // 15% of the values lie outside 1..31, both ends of int included, to test what
                    // the setter ignores.
                    step.A = Chance(0.85) ? Uniform(1, 31) : Pick({0, -1, 32, INT_MIN, INT_MAX});
                    break;
                case Kind::SetMonth:
                    step.A = Chance(0.85) ? Uniform(1, 12) : Pick({0, -5, 13, 100, INT_MAX});
                    break;
                case Kind::SetYear: {
                    const int year = int(chr::year_month_day{s.Date}.year());
                    const double r = Real();
                    // Years near the current one, anywhere, at the encoder's ends, or beyond them
                    // (0, -1, 10000 and up), which the setter must ignore or raise on.
                    if (r < 0.4)
                        step.A = year + Uniform(-3, 3);
                    else if (r < 0.7)
                        step.A = Uniform(1, 9999);
                    else if (r < 0.85)
                        step.A = Pick({1, 2, 9998, 9999});
                    else
                        step.A = Pick({0, -1, 10000, 65535, 65536, INT_MAX});
                    break;
                }
                case Kind::SetDate: {
                    const double r = Real();
                    const int first = SerialOf(FirstDay), last = SerialOf(LastDay);
                    // Dates near the range, anywhere, near either end of the encoder, or just or
                    // far outside it.
                    if (r < 0.15)
                        step.A = Uniform(SerialOf(s.Min) - 3, SerialOf(s.Max) + 3);
                    else if (r < 0.4)
                        step.A = Uniform(first, last);
                    else if (r < 0.65)
                        step.A = first + Uniform(0, 60);
                    else if (r < 0.9)
                        step.A = last - Uniform(0, 60);
                    else
                        step.A = Pick({first - 1, last + 1, first - 400, last + 400});
                    break;
                }
                case Kind::SetView:
                    // 30% of the views lie outside the enumeration.
                    step.A = Chance(0.7) ? Uniform(0, 1) : Uniform(2, 255);
                    break;
                case Kind::SetOptions:
                    // Mostly one flipped bit of 16, the top four outside the 12 the calendar
                    // keeps; sometimes any 16-bit value.
                    step.A =
                        Chance(0.75) ? int(s.Options ^ (1u << Uniform(0, 15))) : Uniform(0, 0xFFFF);
                    break;
                case Kind::SetStartOfWeek:
                    step.A = Chance(0.85) ? Uniform(0, 6) : Uniform(7, 255);
                    break;
                case Kind::SetRange: {
                    // Mostly a range around the date, some that leave it out, some that cross
                    // or reach past the encoder's days, and the whole range again.
                    const int date = SerialOf(s.Date), first = SerialOf(FirstDay),
                              last = SerialOf(LastDay);
                    const double r = Real();
                    if (r < 0.15) {
                        step.A = first;
                        step.B = last;
                    } else if (r < 0.6) {
                        step.A = date - Uniform(0, 120);
                        step.B = date + Uniform(0, 120);
                    } else if (r < 0.75) {
                        step.A = date + Uniform(1, 60);
                        step.B = step.A + Uniform(0, 60);
                    } else if (r < 0.9) {
                        step.B = date - Uniform(1, 60);
                        step.A = step.B - Uniform(0, 60);
                    } else {
                        step.A = date + Uniform(1, 30);
                        // The last branch gives B < A, a reversed range that SetDateRange must
                        // ignore.
                        step.B = step.A - Uniform(1, 30);
                    }
                    break;
                }
            }
            // About one step in twelve has a handler fail: Failing values 1 to 4, never None.
            if (Chance(0.08)) step.Fails = Failing(Uniform(1, 4));
            return step;
        }
    }

private:
    // Both ends inclusive.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Rng); }
    bool Chance(double p) { return Real() < p; }
    double Real() { return std::uniform_real_distribution<double>(0, 1)(Rng); }
    int Pick(std::initializer_list<int> values) {
        return values.begin()[Uniform(0, int(values.size()) - 1)];
    }

    // The engine is fixed by the standard, but the distributions over it differ between standard
    // libraries, so a seed repeats its run only with the same one; steps also depend on the
    // model's state, so they repeat only while the model agrees.
    std::mt19937_64 Rng;
};

// ==== The calendar under test ==============================================================

constexpr unsigned OneHour = 3'600'000;

// Owns a TWyCalendar on the test form. Its handlers count events and throw on request; Perform
// drives one step through real window input or a setter, then settles the event loop; Differences
// compares every observable with a Model.
class CalendarUnderTest {
public:
    explicit CalendarUnderTest(vcl::TForm* form) : C(new TWyCalendar(form)) {
        C->SetParent(form);
        TCalendarGrid* g = C->Grid();
        // Counting handlers that fail when the step asks them to; the grid's events still
        // reach the panel's own handlers.
        C->OnChange = [this](vcl::TObject*) { Notify(Failing::OnChange, Changes); };
        C->OnViewChange = [this](vcl::TObject*) { Notify(Failing::OnViewChange, ViewChanges); };
        // The grid's event is replaced to count it, then forwarded to the panel's GridChange so
        // the panel still updates its title and arrows; Perform compares this count with the
        // panel's.
        g->OnChange = [this](vcl::TObject* sender) {
            ++GridChanges;
            C->GridChange(sender);
        };
        g->OnViewChange = [this](vcl::TObject* sender) {
            ++GridViewChanges;
            C->GridViewChange(sender);
        };
        g->OnClick = [this](vcl::TObject*) { Notify(Failing::OnClick, Clicks); };
        // Throws before drawing, so a failing cell paint leaves that cell unpainted; otherwise it
        // paints through the panel as before.
        g->OnDrawCalendarCell = [this](vcl::TObject* sender, const String& text, int col, int row,
                                       vcl::TRect rect, vcl::TGridDrawState state,
                                       TTypeOfCell type) {
            if (FailingHandler == Failing::OnDrawCalendarCell)
                throw vcl::Exception(FailureOf(Failing::OnDrawCalendarCell));
            C->GridDrawCell(sender, text, col, row, rect, state, type);
        };
        // Settling before and after the focus, so key clicks of the steps reach the grid.
        vcl::test::Settle();
        g->SetFocus();
        vcl::test::Settle();
    }
    // Deletes the panel, so a replay's calendar does not stay on the shared form.
    ~CalendarUnderTest() { delete C; }

    // Puts the calendar into a state by its properties, without events counted.
    void SetUp(const State& s) {
        C->SetOptions(TCalendarOptions::FromBits(std::uint16_t(s.Options)));
        C->SetStartOfWeek(TDayOfWeek(s.StartOfWeek));
        C->SetViewStyle(s.YearView ? TCalendarView::cvYearView : TCalendarView::cvMonthView);
        C->SetDateRange(TCalendarGrid::FirstDay, TCalendarGrid::LastDay);
        C->Grid()->SetSelectedDate(SerialOf(s.Date));
        C->SetDateRange(SerialOf(s.Min), SerialOf(s.Max));
        vcl::test::Settle();
    }

    // Performs a step in the state the model had before it; returns what happened.
    Outcome Perform(const Step& step, const Model& before) {
        // Counters, recorded exceptions and the failing handler are per step; the failing handler
        // is reset after the step so later paints do not throw.
        Changes = ViewChanges = GridChanges = GridViewChanges = Clicks = 0;
        vcl::test::RecordedExceptions().clear();
        Outcome got;
        FailingHandler = step.Fails;
        TCalendarGrid* g = C->Grid();
        // Mirrors Model::Direct: a vcl::Exception out of a setter becomes Thrown.
        auto direct = [&](auto body) {
            try {
                body();
            } catch (const vcl::Exception& e) {
                got.Thrown = e.what();
            }
        };
        switch (step.What) {
            case Kind::ClickCell:
                // Cell middles come from the model before the step, the layout the grid had when
                // the click arrives.
                vcl::test::WindowClick(g, before.Middle(Cell{step.A, step.B}));
                break;
            case Kind::DoubleClickCell:
                vcl::test::WindowDoubleClick(g, before.Middle(Cell{step.A, step.B}));
                break;
            case Kind::ClickOffCells:
                vcl::test::WindowClick(g, *before.OffCells());
                break;
            case Kind::Key:
                QTest::keyClick(vcl::qt::WidgetOf(g)->window()->windowHandle(), Qt::Key(step.A),
                                Qt::KeyboardModifiers::fromInt(step.B));
                break;
            case Kind::HoldArrow: {
                // A press starts the repeat timer; each pass after the first ticks it by hand, and
                // each sets an hour's interval so that no real tick fires and only B ticks happen.
                TCalendarButton* arrow = Arrow(step.A);
                const QPoint middle(arrow->Width() / 2, arrow->Height() / 2);
                vcl::test::WindowPress(arrow, middle);
                // Ticks come only when the step calls them: a real one in between would be a
                // click that the model was not asked for.
                for (int tick = 0; tick <= step.B; ++tick) {
                    vcl::TTimer* timer = arrow->RepeatTimer();
                    // No timer: the arrow stopped repeating, as after a failure or turning
                    // disabled.
                    if (!timer) break;
                    if (tick > 0) timer->Tick();
                    timer->SetInterval(OneHour);
                }
                vcl::test::WindowRelease(arrow, middle);
                break;
            }
            case Kind::DoubleClickArrow: {
                TCalendarButton* arrow = Arrow(step.A);
                vcl::test::WindowDoubleClick(arrow,
                                             QPoint(arrow->Width() / 2, arrow->Height() / 2));
                break;
            }
            case Kind::ClickTitle:
                vcl::test::WindowClick(C->TitleButton(), TitleMiddle());
                break;
            case Kind::DoubleClickTitle:
                vcl::test::WindowDoubleClick(C->TitleButton(), TitleMiddle());
                break;
            case Kind::SetDay:
                direct([&] { C->SetDay(step.A); });
                break;
            case Kind::SetMonth:
                direct([&] { C->SetMonth(step.A); });
                break;
            case Kind::SetYear:
                direct([&] { C->SetYear(step.A); });
                break;
            case Kind::SetDate:
                direct([&] { g->SetSelectedDate(step.A); });
                break;
            case Kind::SetView:
                direct([&] { C->SetViewStyle(TCalendarView(step.A)); });
                break;
            case Kind::SetOptions:
                direct([&] { C->SetOptions(TCalendarOptions::FromBits(std::uint16_t(step.A))); });
                break;
            case Kind::SetStartOfWeek:
                direct([&] { C->SetStartOfWeek(TDayOfWeek(step.A)); });
                break;
            case Kind::SetRange:
                direct([&] { C->SetDateRange(step.A, step.B); });
                break;
        }
        // Settling delivers the queued input and repaints while the failing handler is still set.
        vcl::test::Settle();
        FailingHandler = Failing::None;

        got.Changes = Changes;
        got.ViewChanges = ViewChanges;
        got.Clicks = Clicks;
        // What painting hands on depends on what Qt repaints when; only its kind is checked.
        const std::string drawFailure = FailureOf(Failing::OnDrawCalendarCell);
        for (const std::string& failure : vcl::test::RecordedExceptions())
            if (failure != drawFailure) got.Failures.push_back(failure);
        // A mismatch between the grid's and the panel's counts is added to the failures so that it
        // shows in the comparison.
        if (GridChanges != Changes)
            got.Failures.push_back("grid OnChange " + std::to_string(GridChanges) + " times");
        if (GridViewChanges != ViewChanges)
            got.Failures.push_back("grid OnViewChange " + std::to_string(GridViewChanges) +
                                   " times");
        return got;
    }

    // Where the calendar differs from the model after a step; empty when nowhere.
    std::string Differences(const Model& m, const Outcome& got) const {
        std::ostringstream out;
        const TCalendarGrid* g = C->Grid();
        auto check = [&](bool same, const std::string& what, const std::string& is,
                         const std::string& expected) {
            if (!same)
                out << "  " << what << " is " << is << ", the model says " << expected << "\n";
        };
        auto number = [](auto v) { return std::to_string(v); };
        const int date = SerialOf(m.S.Date);
        // A date outside the encoder prints as its serial, as it cannot be formatted.
        check(g->SelectedDate() == date, "the date",
              g->SelectedDate() >= SerialOf(FirstDay) && g->SelectedDate() <= SerialOf(LastDay)
                  ? Text(DayOfSerial(int(g->SelectedDate())))
                  : "serial " + number(g->SelectedDate()),
              Text(m.S.Date));
        const int view = int(g->CalendarView());
        check(view == (m.S.YearView ? 1 : 0), "the view", number(view), m.S.YearView ? "1" : "0");
        const Cell cell = m.CellOfDate();
        check(g->Col() == cell.Col && g->Row() == cell.Row, "the current cell",
              "(" + number(g->Col()) + ", " + number(g->Row()) + ")",
              "(" + number(cell.Col) + ", " + number(cell.Row) + ")");
        check(g->ClientWidth() == m.GridWidth() && g->ClientHeight() == m.GridHeight(),
              "the grid's size", number(g->ClientWidth()) + " x " + number(g->ClientHeight()),
              number(m.GridWidth()) + " x " + number(m.GridHeight()));
        check(C->TitleButton()->Caption() == m.Title(), "the title",
              "\"" + C->TitleButton()->Caption() + "\"", "\"" + m.Title() + "\"");
        check(g->CalOptions().Bits() == m.S.Options, "Options", number(g->CalOptions().Bits()),
              number(m.S.Options));
        check(int(g->StartOfWeek()) == m.S.StartOfWeek, "StartOfWeek",
              number(int(g->StartOfWeek())), number(m.S.StartOfWeek));
        check(g->MinDate() == SerialOf(m.S.Min) && g->MaxDate() == SerialOf(m.S.Max), "the range",
              number(g->MinDate()) + " .. " + number(g->MaxDate()),
              number(SerialOf(m.S.Min)) + " .. " + number(SerialOf(m.S.Max)));
        for (int arrow = 0; arrow < 2; ++arrow)
            check(Arrow(arrow)->Enabled() == m.ArrowEnabled(arrow),
                  arrow == 0 ? "the back arrow's Enabled" : "the forward arrow's Enabled",
                  number(Arrow(arrow)->Enabled()), number(m.ArrowEnabled(arrow)));
        const Outcome& e = m.Out;
        check(got.Changes == e.Changes, "OnChange count", number(got.Changes), number(e.Changes));
        check(got.ViewChanges == e.ViewChanges, "OnViewChange count", number(got.ViewChanges),
              number(e.ViewChanges));
        check(got.Clicks == e.Clicks, "the grid's OnClick count", number(got.Clicks),
              number(e.Clicks));
        auto list = [](const std::vector<std::string>& v) {
            std::string text = "[";
            for (const std::string& s : v) text += (text.size() > 1 ? ", \"" : "\"") + s + "\"";
            return text + "]";
        };
        check(got.Failures == e.Failures, "what reached the application", list(got.Failures),
              list(e.Failures));
        check(got.Thrown == e.Thrown, "what the call raised", "\"" + got.Thrown + "\"",
              "\"" + e.Thrown + "\"");
        return out.str();
    }

private:
    // Counts before throwing, as the model's Notify does.
    void Notify(Failing f, int& count) {
        ++count;
        if (FailingHandler == f) throw vcl::Exception(FailureOf(f));
    }
    // 0 is the back arrow, 1 the forward arrow, as in the model.
    TCalendarButton* Arrow(int which) const {
        return which == 0 ? C->PrevButton() : C->NextButton();
    }
    QPoint TitleMiddle() const {
        return QPoint(C->TitleButton()->Width() / 2, C->TitleButton()->Height() / 2);
    }

    TWyCalendar* C;
    Failing FailingHandler = Failing::None;
    int Changes = 0, ViewChanges = 0, GridChanges = 0, GridViewChanges = 0, Clicks = 0;
};

// ==== The run ==============================================================================

std::uint64_t SeedFromEnvironment() {
    // A set but non-numeric value gives seed 0; without the variable two 32-bit draws of
    // random_device make the seed.
    if (const char* text = std::getenv("WY_MODEL_SEED"); text && *text)
        return std::strtoull(text, nullptr, 10);
    std::random_device device;
    return (std::uint64_t(device()) << 32) | device();
}

int StepsFromEnvironment() {
    // At least one step; a non-numeric value gives 0 from atoi and so one step.
    if (const char* text = std::getenv("WY_MODEL_STEPS"); text && *text)
        return std::max(1, std::atoi(text));
    return 2000;
}

class CalendarModelTest : public CalendarFixture {
protected:
    // Runs steps[from..to] on a new calendar set up in `start`: the index of the first step
    // after which the calendar differs from the model, and how.
    std::optional<std::pair<int, std::string>> Replay(const State& start,
                                                      const std::vector<Step>& steps, int from,
                                                      int to) {
        // A new calendar for each replay, on the same form, set up by properties in the recorded
        // state.
        CalendarUnderTest calendar(Form);
        calendar.SetUp(start);
        Model model(start);
        for (int i = from; i <= to; ++i) {
            // The copy gives Perform the pre-step layout while Apply moves the model on.
            const Model before = model;
            const Outcome got = calendar.Perform(steps[std::size_t(i)], before);
            model.Apply(steps[std::size_t(i)]);
            if (std::string d = calendar.Differences(model, got); !d.empty())
                return std::make_pair(i, d);
        }
        return std::nullopt;
    }
};

}  // namespace

// Runs until the first mismatch, recording each step and the state before it, then looks for a
// short tail that fails again by itself and reports it with rerun settings.
TEST_F(CalendarModelTest, RandomStepsAgreeWithTheModel) {
    const std::uint64_t seed = SeedFromEnvironment();
    const int count = StepsFromEnvironment();
    const std::string rerun = "WY_MODEL_SEED=" + std::to_string(seed) +
                              " WY_MODEL_STEPS=" + std::to_string(count) +
                              " component_qt_tests --gtest_filter=CalendarModelTest.*";
    std::printf("Calendar model: seed %llu, %d steps (rerun: %s)\n",
                static_cast<unsigned long long>(seed), count, rerun.c_str());
    std::fflush(stdout);

    // The calendar as its constructor makes it: year view, today, all options, Sunday.
    const State initial{DayOfSerial(int(Today)), true, 0xFFF, 0};
    std::vector<Step> steps;
    std::vector<State> states;
    int failed = -1;
    std::string differences;
    {
        // In a scope of its own, so this calendar is deleted before the replays place theirs on
        // the same form.
        CalendarUnderTest calendar(Form);
        Model model(initial);
        // The fresh calendar must already match the initial state before any step.
        ASSERT_EQ(calendar.Differences(model, {}), "");
        Generator generator(seed);
        for (int i = 0; i < count && failed < 0; ++i) {
            // Pushed before the step, so states[i] is the state step i starts from.
            states.push_back(model.S);
            steps.push_back(generator.Next(model));
            const Model before = model;
            const Outcome got = calendar.Perform(steps.back(), before);
            model.Apply(steps.back());
            differences = calendar.Differences(model, got);
            if (!differences.empty()) failed = i;
        }
    }
    if (failed < 0) return;

    std::ostringstream report;
    report << "After step " << failed << " (" << Describe(steps[std::size_t(failed)])
           << ") of seed " << seed << ", from " << states[std::size_t(failed)].Describe() << ":\n"
           << differences;
    // The shortest tail of steps that fails again on a new calendar set up in the state the
    // model had before the tail.
    bool reproduced = false;
    // Tails of 1, 2, 4, up to 64 steps, none longer than the run; e.g. a failure at step 10 tries
    // 1, 2, 4 and 8. A replay may differ at an earlier step than the failure, and that index ends
    // the listing.
    for (int length = 1; length <= 64 && length <= failed + 1 && !reproduced; length *= 2) {
        const int from = failed + 1 - length;
        if (auto again = Replay(states[std::size_t(from)], steps, from, failed)) {
            reproduced = true;
            report << "Reproduced on a new calendar set to " << states[std::size_t(from)].Describe()
                   << ", then:\n";
            for (int i = from; i <= again->first; ++i)
                report << "  " << i << ": " << Describe(steps[std::size_t(i)]) << "\n";
            report << again->second;
        }
    }
    if (!reproduced) {
        // Up to 200 steps, the whole run; beyond, its end (the rerun below repeats it all).
        const int from = std::max(0, failed - 199);
        report << "No short tail fails alone; the steps from "
               << (from == 0 ? "the constructor's state, " + initial.Describe()
                             : "step " + std::to_string(from))
               << ":\n";
        for (int i = from; i <= failed; ++i)
            report << "  " << i << ": " << Describe(steps[std::size_t(i)]) << "\n";
    }
    // Step count failed + 1 stops the rerun just after the failing step.
    report << "Rerun up to this step: WY_MODEL_SEED=" << seed << " WY_MODEL_STEPS=" << failed + 1
           << " component_qt_tests --gtest_filter=CalendarModelTest.*\n";
    ADD_FAILURE() << report.str();
}

// ==== Spans and several months ================================================================
//
// A second model for a calendar with MultiSelect under the date picker's keys, several months
// side by side: clicks with and without Shift, drags across the months, Shift+arrows, plain
// arrows, the month arrows, MaxSelectDays, SetSelection, the range, the months shown and
// MultiSelect itself. After every step the span, the date, the months shown (the title), the
// current cell, the days marked as the span's and the events must be what the model computes.

namespace {

namespace span {

// The order indexes the span Generator's twelve weights.
enum class Kind : std::uint8_t {
    Click,
    ShiftClick,
    Drag,
    ShiftKey,
    Key,
    MonthArrow,
    SetMaxDays,
    SetSelection,
    SetRange,
    SetMonths,
    SetMultiSelect,
    SetDate,
};

// A, B and C are serials for clicks, drags and ranges, a Qt key for keys, or values for the
// setters.
struct Step {
    Kind What;
    int A = 0, B = 0, C = 0;  // days (serials), a key, values
};

std::string Describe(const Step& s) {
    std::ostringstream out;
    switch (s.What) {
        case Kind::Click:
            out << "click " << SerialText(s.A);
            break;
        case Kind::ShiftClick:
            out << "Shift+click " << SerialText(s.A);
            break;
        case Kind::Drag:
            out << "drag " << SerialText(s.A) << " > " << SerialText(s.B) << " > "
                << SerialText(s.C);
            break;
        case Kind::ShiftKey:
            out << "key Shift+" << KeyText(s.A, 0);
            break;
        case Kind::Key:
            out << "key " << KeyText(s.A, 0);
            break;
        case Kind::MonthArrow:
            out << (s.A == 0 ? "back" : "forward") << " arrow";
            break;
        case Kind::SetMaxDays:
            out << "MaxSelectDays := " << s.A;
            break;
        case Kind::SetSelection:
            out << "SetSelection(" << SerialText(s.A) << ", " << SerialText(s.B) << ")";
            break;
        case Kind::SetRange:
            out << "SetDateRange(" << SerialText(s.A) << ", " << SerialText(s.B) << ")";
            break;
        case Kind::SetMonths:
            out << "months " << s.A << " x " << s.B;
            break;
        case Kind::SetMultiSelect:
            out << "MultiSelect := " << s.A;
            break;
        case Kind::SetDate:
            out << "SetSelectedDate(" << SerialText(s.A) << ")";
            break;
    }
    return out.str();
}

// Date and Anchor bound the span; First is the first month shown (year * 12 + month - 1); Told is
// the span last announced, and Changes and SpanChanges count this step's events.
struct State {
    int Date = 0, Anchor = 0;
    int First = 0;  // months since January of year 0 of the first month shown
    int Cols = 1, Rows = 1;
    int MaxDays = 7;
    int Min = SerialOf(FirstDay), Max = SerialOf(LastDay);
    bool Multi = true;
    std::pair<int, int> Told{0, 0};
    int Changes = 0, SpanChanges = 0;

    std::string Describe() const {
        return "date " + SerialText(Date) + ", anchor " + SerialText(Anchor) + ", " +
               std::to_string(Cols) + " x " + std::to_string(Rows) + " months, MaxSelectDays " +
               std::to_string(MaxDays) + ", range " + SerialText(Min) + " .. " + SerialText(Max) +
               (Multi ? "" : ", no MultiSelect");
    }
};

// E.g. June 2001 gives 2001 * 12 + 5 = 24017, so adding 1 steps across a year end.
int MonthIndex(int serial) {
    const chr::year_month_day ymd{DayOfSerial(serial)};
    return int(ymd.year()) * 12 + int(unsigned(ymd.month())) - 1;
}

// The inverse split: index / 12 is the year, index % 12 + 1 the month.
int MonthLength(int index) {
    return int(
        unsigned((chr::year{index / 12} / chr::month(unsigned(index % 12 + 1)) / chr::last).day()));
}

int FirstOfMonth(int index) {
    return SerialOf(
        chr::sys_days{chr::year{index / 12} / chr::month(unsigned(index % 12 + 1)) / 1});
}

// The rules of a multi-month calendar with MultiSelect, stated with std::chrono; Apply moves S and
// counts events, and Title, CellOfDay and ArrowEnabled give what the calendar must show.
class Model {
public:
    State S;

    int Count() const { return S.Cols * S.Rows; }
    // With one month the page follows the date's month; with several it is First.
    int Shown() const { return Count() == 1 ? MonthIndex(S.Date) : S.First; }
    // Anchor and date in either order, lower first.
    std::pair<int, int> Span() const {
        return {std::min(S.Anchor, S.Date), std::max(S.Anchor, S.Date)};
    }

    void Apply(const Step& step) {
        S.Changes = S.SpanChanges = 0;
        switch (step.What) {
            case Kind::Click:
                // Without MultiSelect a click, with or without Shift, selects an allowed day and
                // nothing else.
                if (S.Multi)
                    Press({step.A}, false);
                else
                    PlainSelect(step.A);
                break;
            case Kind::ShiftClick:
                if (S.Multi)
                    Press({step.A}, true);
                else
                    PlainSelect(step.A);
                break;
            case Kind::Drag:
                if (S.Multi) {
                    Press({step.A, step.B, step.C}, false);
                } else {
                    // The current cell follows the pointer over the days it may select; the
                    // release selects where it stopped.
                    std::optional<int> last;
                    for (int d : {step.A, step.B, step.C})
                        if (Allowed(d)) last = d;
                    if (last) SetDate(*last, false);
                }
                break;
            case Kind::ShiftKey:
                // Shift with an arrow extends the span only with MultiSelect; otherwise the key
                // does nothing.
                if (S.Multi) ExtendTo(S.Date + KeyDays(step.A));
                break;
            case Kind::Key: {
                // A target outside the encoder is ignored; one outside the range moves to the
                // range's nearer end.
                const int target = S.Date + KeyDays(step.A);
                if (target >= SerialOf(FirstDay) && target <= SerialOf(LastDay))
                    SetDate(std::clamp(target, S.Min, S.Max), false);
                break;
            }
            case Kind::MonthArrow:
                if (ArrowEnabled(step.A)) StepMonth(step.A == 0 ? -1 : 1);
                break;
            case Kind::SetMaxDays:
                // A negative value or the same value is ignored; a new one clamps the span around
                // the anchor by re-extending to the date.
                if (step.A < 0 || step.A == S.MaxDays) break;
                S.MaxDays = step.A;
                if (S.Multi) ExtendTo(S.Date);
                break;
            case Kind::SetSelection: {
                // Both ends are clamped into the range first; without MultiSelect only the end is
                // selected.
                const int start = std::clamp(step.A, S.Min, S.Max);
                const int end = std::clamp(step.B, S.Min, S.Max);
                if (!S.Multi) {
                    SetDate(end, false);
                    break;
                }
                S.Anchor = start;
                const int month = MonthIndex(start);
                // The start's month is brought onto the page before extending, so the end is then
                // clamped by MaxDays from the anchor.
                if (month < Shown() || month >= Shown() + Count()) SetFirst(month);
                ExtendTo(end);
                Follow();
                Tell();
                break;
            }
            case Kind::SetRange:
                if (!(SerialOf(FirstDay) <= step.A && step.A <= step.B &&
                      step.B <= SerialOf(LastDay)))
                    break;
                // Equal ranges are ignored; otherwise the anchor is clamped silently and the date
                // moved as an extension, so the anchor stays.
                if (step.A == S.Min && step.B == S.Max) break;
                S.Min = step.A;
                S.Max = step.B;
                S.Anchor = std::clamp(S.Anchor, S.Min, S.Max);
                SetDate(std::clamp(S.Date, S.Min, S.Max), true);
                Tell();
                break;
            case Kind::SetMonths:
                // Columns, then rows, each kept where it lies outside its bounds.
                if (step.A >= 1 && step.A <= 4 && step.A != S.Cols) SetMonths(step.A, S.Rows);
                if (step.B >= 1 && step.B <= 3 && step.B != S.Rows) SetMonths(S.Cols, step.B);
                break;
            case Kind::SetMultiSelect:
                // Switching collapses the span onto the date and takes it as told, without
                // OnSelectionChange.
                if ((step.A != 0) == S.Multi) break;
                S.Multi = step.A != 0;
                S.Anchor = S.Date;
                S.Told = Span();
                break;
            case Kind::SetDate:
                if (Allowed(step.A)) SetDate(step.A, false);
                break;
        }
    }

    // As in the other model, over all months shown: the back arrow from the first month's 1st, the
    // forward one from the last month's last day.
    bool ArrowEnabled(int which) const {
        const int first = FirstOfMonth(Shown()), last = Shown() + Count() - 1;
        const int lastDay = FirstOfMonth(last) + MonthLength(last) - 1;
        return which == 0 ? first == SerialOf(FirstDay) || S.Min < first
                          : lastDay == SerialOf(LastDay) || S.Max > lastDay;
    }

    std::string Title() const {
        auto name = [](int index) {
            return std::string(MonthNames[index % 12]) + " " + std::to_string(index / 12);
        };
        const std::string first = name(Shown());
        // Several months give first and last joined by an en dash, e.g. "June 2001 – August 2001".
        return Count() == 1 ? first : first + " \u2013 " + name(Shown() + Count() - 1);
    }

    // The grid's cell of a day of a month shown, weeks starting on Sunday, week numbers shown.
    Cell CellOfDay(int serial) const {
        // Each month's block has 8 columns (week number, then Sunday to Saturday) and 7 rows. 12
        // June 2001 with one month: block 0, Tuesday gives column 3, 1 June is a Friday so lead 5,
        // row (11 + 5) / 7 + 1 = 3.
        const int block = MonthIndex(serial) - Shown();
        const chr::sys_days day = DayOfSerial(serial);
        const int first = FirstOfMonth(MonthIndex(serial));
        const int lead = [&] {
            const int p = int(chr::weekday{DayOfSerial(first)}.c_encoding());
            return p == 0 ? 7 : p;
        }();
        const int weekday = int(chr::weekday{day}.c_encoding());
        return Cell{block % S.Cols * 8 + 1 + weekday,
                    block / S.Cols * 7 + (serial - first + lead) / 7 + 1};
    }

    // The grid: 640 x 378 pixels in 8 columns and 7 rows for each month.
    QPoint Middle(Cell c) const {
        // Columns share 640 pixels with the remainder in column 0 (three months across: 24 columns
        // of 26 and 42 in column 0); rows are 378 / rows each, 54 for one month row.
        const int cols = 8 * S.Cols, rows = 7 * S.Rows, w = 640, h = 378;
        std::vector<int> widths(std::size_t(cols), w / cols);
        widths[0] = w - (cols - 1) * (w / cols);
        int x = widths[std::size_t(c.Col)] / 2, y = h / rows / 2 + c.Row * (h / rows);
        for (int i = 0; i < c.Col; ++i) x += widths[std::size_t(i)];
        return QPoint(x, y);
    }

    bool Allowed(int d) const { return d >= S.Min && d <= S.Max; }

private:
    // Left and Right move a day, Up a week back; every other key, Down among them, a week forward.
    static int KeyDays(int key) {
        switch (key) {
            case Qt::Key_Left:
                return -1;
            case Qt::Key_Right:
                return 1;
            case Qt::Key_Up:
                return -7;
            default:
                return 7;
        }
    }
    // Keeps the first month shown, clamped for the new count, then lets the date's month pull the
    // page.
    void SetMonths(int cols, int rows) {
        const int first = Shown();
        S.Cols = cols;
        S.Rows = rows;
        SetFirst(first);
        Follow();
    }
    // From January 0001 (index 12) to the page whose last month is December 9999.
    void SetFirst(int index) { S.First = std::clamp(index, 12, 9999 * 12 + 12 - Count()); }
    void Follow() {
        const int date = MonthIndex(S.Date);
        int first = S.First;
        // A date before the page or more than a page past it starts the page; one on the next page
        // scrolls so its month is last. With 3 months from June: September gives July, December
        // gives December.
        if (date < first || date >= first + 2 * Count())
            first = date;
        else if (date >= first + Count())
            first = date - Count() + 1;
        SetFirst(first);
    }
    // Told follows the span either way, but the event is counted only with MultiSelect.
    void Tell() {
        if (Span() == S.Told) return;
        S.Told = Span();
        if (S.Multi) ++S.SpanChanges;
    }
    // The same date does nothing, not even Tell; otherwise OnChange is counted before the span is
    // told.
    void SetDate(int d, bool extending) {
        if (d == S.Date) return;
        S.Date = d;
        if (!extending) S.Anchor = d;
        Follow();
        ++S.Changes;
        Tell();
    }
    void ExtendTo(int d) {
        // MaxDays 0 means no limit; anchor 10 with MaxDays 7 clamps to 4..16, seven days at most,
        // before the range clamp.
        if (S.MaxDays > 0)
            d = std::clamp(d, S.Anchor - (S.MaxDays - 1), S.Anchor + (S.MaxDays - 1));
        SetDate(std::clamp(d, S.Min, S.Max), true);
    }
    void PlainSelect(int d) {
        if (Allowed(d)) SetDate(d, false);
    }
    // A press on the first day (with Shift, extending), a drag over the others: each day that
    // may be selected extends the span from the first one reached.
    void Press(const std::vector<int>& days, bool shift) {
        bool reached = false, pressed = false;
        for (int d : days) {
            // After the press, the pointer over the date's own cell moves nothing.
            if (std::exchange(pressed, true) && d == S.Date) continue;
            if (!Allowed(d)) continue;
            if (std::exchange(reached, true) || shift) {
                ExtendTo(d);
            } else if (d != S.Date) {
                SetDate(d, false);
            } else {
                S.Anchor = S.Date;
                Tell();
            }
        }
    }
    // The neighbouring month must meet the range. With several months the page moves by one month;
    // the date keeps its day where the month has it and is clamped into the range, and if that
    // leaves it where it was, the page still follows the date.
    void StepMonth(int step) {
        const chr::year_month_day ymd{DayOfSerial(S.Date)};
        const int month = MonthIndex(S.Date) + step;
        const int length = MonthLength(month), first = FirstOfMonth(month);
        if (!(first <= S.Max && S.Min <= first + length - 1)) return;
        const int page = Shown();
        if (Count() > 1) SetFirst(page + step);
        const int day = std::min(int(unsigned(ymd.day())), length);
        const int before = S.Date;
        SetDate(std::clamp(first + day - 1, S.Min, S.Max), false);
        if (S.Date == before) Follow();
    }
};

class Generator {
public:
    explicit Generator(std::uint64_t seed) : Rng(seed) {}

    Step Next(const Model& m) {
        // One weight per span Kind in order: clicks, Shift+keys and Shift+clicks most often,
        // MultiSelect switches the rarest.
        static const std::vector<double> weights = {20, 12, 10, 16, 8, 6, 4, 5, 4, 5, 2, 3};
        std::discrete_distribution<int> kinds(weights.begin(), weights.end());
        for (;;) {
            Step step{Kind(kinds(Rng))};
            switch (step.What) {
                case Kind::Click:
                case Kind::ShiftClick:
                    step.A = ShownDay(m);
                    break;
                case Kind::Drag:
                    step.A = ShownDay(m);
                    step.B = Near(m, step.A, 5);
                    step.C = Near(m, step.B, 5);
                    break;
                case Kind::ShiftKey:
                case Kind::Key: {
                    static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                               Qt::Key_Down};
                    step.A = keys[Uniform(0, 3)];
                    break;
                }
                case Kind::MonthArrow: {
                    step.A = Uniform(0, 1);
                    const int month = MonthIndex(m.S.Date);
                    // Past the encoder's ends the step raises, as the other model checks.
                    if (month == 12 || month == 9999 * 12 + 11) continue;
                    break;
                }
                case Kind::SetMaxDays:
                    step.A = Chance(0.9) ? Uniform(0, 12) : -1;
                    break;
                case Kind::SetSelection:
                    step.A = m.S.Date + Uniform(-40, 40);
                    step.B = step.A + Uniform(-12, 12);
                    break;
                case Kind::SetRange:
                    if (Chance(0.3)) {
                        step.A = SerialOf(FirstDay);
                        step.B = SerialOf(LastDay);
                    } else {
                        step.A = m.S.Date + Uniform(-30, 5);
                        step.B = step.A + Uniform(-2, 60);
                    }
                    // Ends are kept at most one day past the encoder's, so a range either fits or
                    // just overreaches; reversed ones (B < A) come from the -2 offset.
                    step.A = std::max(step.A, SerialOf(FirstDay) - 1);
                    step.B = std::min(step.B, SerialOf(LastDay) + 1);
                    break;
                case Kind::SetMonths:
                    // About one draw in ten gives a count outside the bounds (0, 5 columns; 0, 4
                    // rows), which the setters must ignore.
                    step.A = Chance(0.9) ? Uniform(1, 4) : Pick({0, 5});
                    step.B = Chance(0.9) ? Uniform(1, 3) : Pick({0, 4});
                    break;
                case Kind::SetMultiSelect:
                    step.A = Chance(0.8) ? 1 : 0;
                    break;
                case Kind::SetDate: {
                    const double r = Real();
                    const int first = SerialOf(FirstDay), last = SerialOf(LastDay);
                    step.A = r < 0.3   ? first + Uniform(0, 70)
                             : r < 0.6 ? last - Uniform(0, 70)
                             : r < 0.8 ? Uniform(first, last)
                                       : m.S.Date + Uniform(-100, 100);
                    // Clamped to the encoder, so the date setter never raises here.
                    step.A = std::clamp(step.A, first, last);
                    break;
                }
            }
            return step;
        }
    }

private:
    // A day of one of the months shown.
    int ShownDay(const Model& m) {
        // Any day of any month on the current page.
        const int month = m.Shown() + Uniform(0, m.Count() - 1);
        return FirstOfMonth(month) + Uniform(0, MonthLength(month) - 1);
    }
    // A day of the months shown near another, else that one.
    int Near(const Model& m, int day, int distance) {
        // Stays on the page, else the drag repeats the day before, which then moves nothing.
        const int d = day + Uniform(-distance, distance);
        const int first = FirstOfMonth(m.Shown()), lastMonth = m.Shown() + m.Count() - 1;
        const int last = FirstOfMonth(lastMonth) + MonthLength(lastMonth) - 1;
        return d >= first && d <= last ? d : day;
    }
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Rng); }
    double Real() { return std::uniform_real_distribution<double>(0, 1)(Rng); }
    bool Chance(double p) { return Real() < p; }
    int Pick(std::initializer_list<int> values) {
        return *(values.begin() + Uniform(0, int(values.size()) - 1));
    }
    std::mt19937_64 Rng;
};

class Calendar {
public:
    // The form and panel sizes give the grid the 640 x 378 pixels the model's Middle assumes; the
    // date picker's keys and MultiSelect are what the span model describes.
    explicit Calendar(vcl::TForm* form) : C(new TWyCalendar(form)) {
        form->SetBounds(0, 0, 700, 450);
        C->SetParent(form);
        C->SetBounds(0, 0, 656, 409);
        C->SetViewStyle(TCalendarView::cvMonthView);
        C->SetKeyboardMode(TKeyboardMode::kmDatePicker);
        C->SetMultiSelect(true);
        C->OnChange = [this](vcl::TObject*) { ++Changes; };
        C->OnSelectionChange = [this](vcl::TObject*) { ++SpanChanges; };
        vcl::test::Settle();
        C->Grid()->SetFocus();
        vcl::test::Settle();
    }
    ~Calendar() { delete C; }

    void Perform(const Step& step, const Model& before) {
        Changes = SpanChanges = 0;
        TCalendarGrid* g = C->Grid();
        // Cells are found by the model before the step, as the grid was laid out when the input
        // arrives.
        auto at = [&](int day) { return before.Middle(before.CellOfDay(day)); };
        auto key = [&](int k, Qt::KeyboardModifiers m) {
            QTest::keyClick(vcl::qt::WidgetOf(g)->window()->windowHandle(), Qt::Key(k), m);
        };
        switch (step.What) {
            case Kind::Click:
                vcl::test::WindowClick(g, at(step.A));
                break;
            case Kind::ShiftClick:
                vcl::test::WindowClick(g, at(step.A), Qt::ShiftModifier);
                break;
            case Kind::Drag:
                // The pointer comes to the press's point first, so that each move after it is
                // one, wherever an earlier step left the pointer.
                vcl::test::WindowMove(g, at(step.A));
                vcl::test::WindowPress(g, at(step.A));
                vcl::test::WindowMove(g, at(step.B));
                vcl::test::WindowMove(g, at(step.C));
                vcl::test::WindowRelease(g, at(step.C));
                break;
            case Kind::ShiftKey:
                key(step.A, Qt::ShiftModifier);
                break;
            case Kind::Key:
                key(step.A, Qt::NoModifier);
                break;
            case Kind::MonthArrow: {
                TCalendarButton* arrow = step.A == 0 ? C->PrevButton() : C->NextButton();
                vcl::test::WindowClick(arrow, QPoint(arrow->Width() / 2, arrow->Height() / 2));
                break;
            }
            case Kind::SetMaxDays:
                C->SetMaxSelectDays(step.A);
                break;
            case Kind::SetSelection:
                C->SetSelection(step.A, step.B);
                break;
            case Kind::SetRange:
                C->SetDateRange(step.A, step.B);
                break;
            case Kind::SetMonths:
                // Columns first, then rows, as the model applies them; each setter may repage on
                // its own.
                C->SetMonthColumns(step.A);
                C->SetMonthRows(step.B);
                break;
            case Kind::SetMultiSelect:
                C->SetMultiSelect(step.A != 0);
                break;
            case Kind::SetDate:
                g->SetSelectedDate(step.A);
                break;
        }
        vcl::test::Settle();
    }

    std::string Differences(const Model& m) const {
        std::ostringstream out;
        const TCalendarGrid* g = C->Grid();
        auto check = [&](bool same, const std::string& what, const std::string& is,
                         const std::string& expected) {
            if (!same)
                out << "  " << what << " is " << is << ", the model says " << expected << "\n";
        };
        auto day = [](double serial) { return SerialText(int(serial)); };
        // A wrong size would place every click wrongly, so it is checked first.
        check(g->ClientWidth() == 640 && g->ClientHeight() == 378, "the grid's size",
              std::to_string(g->ClientWidth()) + " x " + std::to_string(g->ClientHeight()),
              "640 x 378");
        const auto span = m.Span();
        check(g->SelectedDate() == m.S.Date, "the date", day(g->SelectedDate()), day(m.S.Date));
        check(g->SelStart() == span.first && g->SelEnd() == span.second, "the span",
              day(g->SelStart()) + " .. " + day(g->SelEnd()),
              day(span.first) + " .. " + day(span.second));
        check(C->TitleButton()->Caption() == m.Title(), "the title",
              "\"" + C->TitleButton()->Caption() + "\"", "\"" + m.Title() + "\"");
        check(g->MonthColumns() == m.S.Cols && g->MonthRows() == m.S.Rows, "the months",
              std::to_string(g->MonthColumns()) + " x " + std::to_string(g->MonthRows()),
              std::to_string(m.S.Cols) + " x " + std::to_string(m.S.Rows));
        check(g->MaxSelectDays() == m.S.MaxDays, "MaxSelectDays",
              std::to_string(g->MaxSelectDays()), std::to_string(m.S.MaxDays));
        const Cell cell = m.CellOfDay(m.S.Date);
        check(g->Col() == cell.Col && g->Row() == cell.Row, "the current cell",
              "(" + std::to_string(g->Col()) + ", " + std::to_string(g->Row()) + ")",
              "(" + std::to_string(cell.Col) + ", " + std::to_string(cell.Row) + ")");
        for (int arrow = 0; arrow < 2; ++arrow) {
            const TCalendarButton* b = arrow == 0 ? C->PrevButton() : C->NextButton();
            check(b->Enabled() == m.ArrowEnabled(arrow), "an arrow's Enabled",
                  std::to_string(b->Enabled()), std::to_string(m.ArrowEnabled(arrow)));
        }
        // The days marked as the span's: those of their month inside it.
        int marked = 0, expected = 0;
        // Three counts must agree: cells the grid marks, cells of type day inside the span, and
        // days of the span in the months shown; without MultiSelect all three must be zero.
        for (int row = 0; row < g->RowCount(); ++row)
            for (int col = 0; col < g->ColCount(); ++col) {
                const TCalendarCell& c = g->CellAt(col, row);
                marked += c.InSpan;
                expected += m.S.Multi && c.Type == TTypeOfCell::tcDay && c.First >= span.first &&
                            c.First <= span.second;
            }
        int shown = 0;
        for (int d = span.first; d <= span.second && m.S.Multi; ++d)
            shown += MonthIndex(d) >= m.Shown() && MonthIndex(d) < m.Shown() + m.Count();
        check(marked == expected && marked == shown, "the days marked", std::to_string(marked),
              std::to_string(shown));
        check(Changes == m.S.Changes, "OnChange count", std::to_string(Changes),
              std::to_string(m.S.Changes));
        check(SpanChanges == m.S.SpanChanges, "OnSelectionChange count",
              std::to_string(SpanChanges), std::to_string(m.S.SpanChanges));
        // Nothing may reach the application's handler, since no handler here fails.
        check(vcl::test::RecordedExceptions().empty(), "what reached the application",
              std::to_string(vcl::test::RecordedExceptions().size()) + " exceptions", "none");
        return out.str();
    }

private:
    TWyCalendar* C;
    int Changes = 0, SpanChanges = 0;
};

}  // namespace span

}  // namespace

// One run without shrinking: on a mismatch it lists up to 30 preceding steps and the rerun
// settings, then stops.
TEST_F(CalendarModelTest, SpansAndSeveralMonthsAgreeWithTheModel) {
    const std::uint64_t seed = SeedFromEnvironment();
    const int count = StepsFromEnvironment();
    std::printf("Span model: seed %llu, %d steps\n", static_cast<unsigned long long>(seed), count);
    std::fflush(stdout);
    span::Calendar calendar(Form);
    span::Model model;
    // Starts on today's date with a one-day span on its month, already told, so no event counts at
    // the first check.
    model.S.Date = model.S.Anchor = int(Today);
    model.S.First = span::MonthIndex(model.S.Date);
    model.S.Told = model.Span();
    ASSERT_EQ(calendar.Differences(model), "");
    span::Generator generator(seed);
    std::vector<span::Step> steps;
    for (int i = 0; i < count; ++i) {
        steps.push_back(generator.Next(model));
        const span::Model before = model;
        vcl::test::RecordedExceptions().clear();
        calendar.Perform(steps.back(), before);
        model.Apply(steps.back());
        if (const std::string d = calendar.Differences(model); !d.empty()) {
            std::ostringstream report;
            report << "After step " << i << " (" << span::Describe(steps.back()) << ") of seed "
                   << seed << ", from " << before.S.Describe() << ":\n"
                   << d << "The steps before it:\n";
            for (int j = std::max(0, i - 30); j < i; ++j)
                report << "  " << j << ": " << span::Describe(steps[std::size_t(j)]) << "\n";
            report << "Rerun: WY_MODEL_SEED=" << seed << " WY_MODEL_STEPS=" << i + 1
                   << " component_qt_tests --gtest_filter=CalendarModelTest.Spans*\n";
            FAIL() << report.str();
        }
    }
}
