// SPDX-License-Identifier: MIT
// The calendar's keys: one table from a keyboard mode, a key and the modifiers held to what the
// grid does (TCalendarGrid::PerformAction carries it out).
#pragma once

#include <cstdint>

#include "wyntra/calendar/CalendarTypes.h"
#include "wyntra/calendar/Export.h"
#include "wyntra/vcl/controls/Control.h"

namespace wy {

// What a key makes the grid do. The moves go from the current day (the selected date, unless
// ShowPage showed another page), by days in the month view
// and by months in the year view; those of the date-picker and Qt keys land on their date
// moved into the range (MinDate .. MaxDate) and stop quietly at 0001-01-01 and 9999-12-31.
enum class TCalendarAction : std::uint8_t {
    caNone,      // nothing: the key is not the calendar's (OnKeyDown still sees it)
    caGridKeys,  // the grid base's own move of the current cell, as designed
    // The designed Left and Right: the previous or next day (in the year view StepMonth),
    // raising EConvertError past the encoder's ends as designed.
    caGridBack,
    caGridForward,
    caCellBack,  // the previous day; in the year view the previous month
    caCellForward,
    caRowBack,  // a week back; in the year view a row of months, four
    caRowForward,
    caPageBack,  // a month back; in the year view a year
    caPageForward,
    caYearBack,  // a year back, in either view
    caYearForward,
    caRowStart,  // the first day of the week as the row shows it; the first month of the row
    caRowEnd,
    caPageStart,  // the month's first day; in the year view January
    caPageEnd,
    caSwitchView,  // the other view, where coAllowViewChange lets the user switch
    caActivate,    // month view: OnActivate for the selected day; year view: its month's view
    // With MultiSelect (month view): the span's moving end a day or a week back or on.
    caSpanDayBack,
    caSpanDayForward,
    caSpanWeekBack,
    caSpanWeekForward,
};

// How many days a span action moves the span's end; 0 for other actions.
int SpanStep(TCalendarAction action);

// The action of a key (a virtual key code) with the modifiers held; of the shift state only
// Shift, Ctrl and Alt count. Left and Right are the keys as they point on the screen: right to
// left, the caller swaps them first. With span, where MultiSelect lets the keys extend a span
// of days, Shift and the arrows do so in every mode.
WY_CALENDAR_EXPORT TCalendarAction KeyAction(TKeyboardMode mode, std::uint16_t key,
                                             vcl::TShiftState shift, bool span = false);

}  // namespace wy
