// SPDX-License-Identifier: MIT
// The calendar's keys.
#include "wyntra/calendar/CalendarKeys.h"

#include <optional>

namespace wy {

using namespace vcl;

namespace {

using enum TKeyboardMode;
using enum TCalendarAction;
using TModifiers = std::optional<TShiftState>;

constexpr TModifiers None = TShiftState{};
constexpr TModifiers Shift = TShiftState{TShiftFlag::ssShift};
constexpr TModifiers Ctrl = TShiftState{TShiftFlag::ssCtrl};
constexpr TModifiers Any = std::nullopt;  // whatever modifiers are held
constexpr std::uint16_t AnyKey = 0;
constexpr std::uint16_t VK_F4 = VK_F1 + 3;
constexpr TShiftState Modifiers{TShiftFlag::ssShift, TShiftFlag::ssCtrl, TShiftFlag::ssAlt};

struct TKeyRow {
    std::optional<TKeyboardMode> Mode;  // none: every mode
    std::uint16_t Key;
    TModifiers Held;
    TCalendarAction Action;
    bool Span = false;  // only where the keys extend a span
};
constexpr std::optional<TKeyboardMode> EveryMode = std::nullopt;

// The first row that matches a key gives its action; a key that no row of its mode matches is
// none of the calendar's. A mode is added as rows.
constexpr TKeyRow Keys[] = {
    // A span of days, in every mode.
    {EveryMode, VK_LEFT, Shift, caSpanDayBack, true},
    {EveryMode, VK_RIGHT, Shift, caSpanDayForward, true},
    {EveryMode, VK_UP, Shift, caSpanWeekBack, true},
    {EveryMode, VK_DOWN, Shift, caSpanWeekForward, true},

    // The designed keys: the base moves the current cell for every other key.
    {kmGrid, VK_LEFT, None, caGridBack},
    {kmGrid, VK_SUBTRACT, None, caGridBack},
    {kmGrid, VK_RIGHT, None, caGridForward},
    {kmGrid, VK_ADD, None, caGridForward},
    {kmGrid, AnyKey, Any, caGridKeys},

    // A date picker's.
    {kmDatePicker, VK_LEFT, None, caCellBack},
    {kmDatePicker, VK_SUBTRACT, None, caCellBack},
    {kmDatePicker, VK_RIGHT, None, caCellForward},
    {kmDatePicker, VK_ADD, None, caCellForward},
    {kmDatePicker, VK_UP, None, caRowBack},
    {kmDatePicker, VK_DOWN, None, caRowForward},
    {kmDatePicker, VK_PRIOR, None, caPageBack},
    {kmDatePicker, VK_NEXT, None, caPageForward},
    {kmDatePicker, VK_PRIOR, Shift, caYearBack},
    {kmDatePicker, VK_NEXT, Shift, caYearForward},
    {kmDatePicker, VK_HOME, None, caRowStart},
    {kmDatePicker, VK_END, None, caRowEnd},
    {kmDatePicker, VK_HOME, Ctrl, caPageStart},
    {kmDatePicker, VK_END, Ctrl, caPageEnd},
    {kmDatePicker, VK_RETURN, None, caSwitchView},
    {kmDatePicker, VK_F4, None, caSwitchView},

    // QCalendarWidget's, as Qt 6.4 handles them: it ignores the modifiers.
    {kmQtCalendar, VK_LEFT, Any, caCellBack},
    {kmQtCalendar, VK_RIGHT, Any, caCellForward},
    {kmQtCalendar, VK_UP, Any, caRowBack},
    {kmQtCalendar, VK_DOWN, Any, caRowForward},
    {kmQtCalendar, VK_PRIOR, Any, caPageBack},
    {kmQtCalendar, VK_NEXT, Any, caPageForward},
    {kmQtCalendar, VK_HOME, Any, caPageStart},
    {kmQtCalendar, VK_END, Any, caPageEnd},
    {kmQtCalendar, VK_RETURN, Any, caActivate},
};

}  // namespace

TCalendarAction KeyAction(TKeyboardMode mode, std::uint16_t key, TShiftState shift, bool span) {
    const TShiftState held = shift * Modifiers;
    for (const TKeyRow& row : Keys)
        if ((!row.Mode || *row.Mode == mode) && (span || !row.Span) &&
            (row.Key == AnyKey || row.Key == key) && (!row.Held || *row.Held == held))
            return row.Action;
    return caNone;
}

int SpanStep(TCalendarAction action) {
    switch (action) {
        case caSpanDayBack:
            return -1;
        case caSpanDayForward:
            return 1;
        case caSpanWeekBack:
            return -7;
        case caSpanWeekForward:
            return 7;
        default:
            return 0;
    }
}

}  // namespace wy
