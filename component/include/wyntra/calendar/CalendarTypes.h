// SPDX-License-Identifier: MIT
// The calendar's shared types: weekdays, options, views, the kinds of cell, the week-number
// rule, the keyboard modes, date marks and the calendar's events.
#pragma once

#include <cstdint>

#include "wyntra/vcl/classes/Events.h"
#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/classes/Set.h"
#include "wyntra/vcl/controls/CustomGrid.h"
#include "wyntra/vcl/graphics/Colors.h"
#include "wyntra/vcl/rtl/DateUtils.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace wy {

using vcl::String;
using vcl::TDateTime;

// The platform's weekdays, Sunday first (vcl::LocaleFirstDayOfWeek gives the locale's first).
using TDayOfWeek = vcl::TDayOfWeek;

// The indexes of GetDatePart and SetDatePart, and of the Year, Month and Day properties.
enum TDatePart : int { dpYear = 1, dpMonth = 2, dpDay = 3 };

// Bit n of TCalendarOptions stands for the option with ordinal n.
enum class TCalOption : std::uint8_t {
    coAllowViewChange,     // the user may switch views (title button, double-click on a month)
    coPerformTrailingDay,  // a click on a shown trailing day selects it
    coShowTrailingDays,    // trailing days show their numbers
    coShowHorzLines,       // lines between the rows
    coShowHeading,         // stored only
    coAcceptHoliday,       // stored only
    coShowFocusRect,       // focus rectangle on the focused current cell
    coShowFrame,           // the panel's frame
    coShowCellFrames,      // an inner frame in every cell
    coShowWeekNumbers,     // ISO week numbers in the month view
    coShowNavButtons,      // the arrow buttons of the title bar
    coShowTitle,           // the title bar
};
using TCalendarOptions = vcl::TSet<TCalOption, std::uint16_t>;

enum class TCalendarView : std::uint8_t { cvMonthView, cvYearView };

// The day names a panel's heading shows where they fit its cells: short, long or narrow (one
// letter, or two where one does not tell the days apart), or none. Where the names do not
// fit, the next shorter form that tells the days apart stands in (TWyCalendar::HeadingNames).
enum class THeadingNames : std::uint8_t { hnShort, hnLong, hnNarrow, hnNone };

enum class TTypeOfCell : std::uint8_t { tcHeader, tcWeekNumber, tcTrailingDay, tcDay, tcMonth };

// How the week-number column numbers a row of the month view.
enum class TWeekNumberRule : std::uint8_t {
    wrFirstDayOfRow,  // the ISO week of the row's first day
    // The ISO week that holds most of the row's seven days: that of the row's fourth day,
    // whatever day the week starts on (its Thursday when weeks start on Monday).
    wrIsoMajority,
};

// The keys the grid takes, and what each does (CalendarKeys.h lists them).
enum class TKeyboardMode : std::uint8_t {
    // The designed keys: Left and Right (and the keypad's minus and plus) a day, in the year
    // view a month; every other key moves the grid's current cell within the page shown.
    kmGrid,
    // A date picker's keys: the arrows a day and a week across the month's edge (in the year
    // view a month and a row of months), PageUp and PageDown a month (a year in the year
    // view), with Shift a year, Home and End the first and last day of the week, with Ctrl of
    // the month, Enter or F4 the other view.
    kmDatePicker,
    // QCalendarWidget's keys as Qt 6.4 handles them: the arrows a day and a week, PageUp and
    // PageDown a month, Home and End the first and last day of the month, whatever modifier is
    // held; Enter activates the selected day (OnActivate).
    kmQtCalendar,
};

// How a date is marked. A colour at clNone, Bold and Marker off and an empty Hint leave the
// cell as the scheme paints it. Marks lie under the scheme's today and selected colours: on
// those cells only Bold, Marker and Hint show.
struct TDateMark {
    vcl::TColor TextColor = vcl::clNone;
    vcl::TColor Color = vcl::clNone;  // the cell's background
    bool Bold = false;
    bool Marker = false;  // a small bar under the cell's text, in the text colour
    String Hint;          // the cell's tooltip, read out after its accessible description
};

// Asked for each date as its cell is painted or described, and never remembered: a program
// whose marks change calls MarksChanged.
using TGetDateMarkEvent =
    vcl::TEvent<void(vcl::TObject* Sender, TDateTime ADate, TDateMark& AMark)>;

using TDayClickEvent = vcl::TEvent<void(vcl::TObject* Sender, TDateTime ADate)>;

struct TCalendarCell;
// Asked, as for a date, for each cell of the month view's heading (ACell.Weekday) and
// week-number column (ACell.Week) as it is painted or described. A mark's colours lie over the
// scheme's colours of those cells.
using TGetHeadingMarkEvent =
    vcl::TEvent<void(vcl::TObject* Sender, const TCalendarCell& ACell, TDateMark& AMark)>;

using TDrawCalendarCellEvent =
    vcl::TEvent<void(vcl::TObject* Sender, const String& AText, int Col, int Row, vcl::TRect Rect,
                     vcl::TGridDrawState State, TTypeOfCell AType)>;

extern const vcl::TEnumInfo DayOfWeekInfo;
extern const vcl::TEnumInfo CalOptionInfo;
extern const vcl::TEnumInfo CalendarViewInfo;
extern const vcl::TEnumInfo WeekNumberRuleInfo;
extern const vcl::TEnumInfo KeyboardModeInfo;

}  // namespace wy
