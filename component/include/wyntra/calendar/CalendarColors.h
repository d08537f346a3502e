// SPDX-License-Identifier: MIT
// TWyCalendarColors: the colours a calendar panel paints in.
#pragma once

#include <array>
#include <cstddef>

#include "wyntra/calendar/Export.h"
#include "wyntra/vcl/classes/Persistent.h"
#include "wyntra/vcl/graphics/Colors.h"

namespace wy {

class TWyCalendar;

// The scheme's colours by their index, as SetColorByIndex and ColorByIndex number them.
enum TCalendarColorIndex : int {
    ciBackColor,
    ciTextColor,
    ciTitleBackColor,
    ciTitleTextColor,
    ciMonthBackColor,
    ciTrailingTextColor,
    ciTodaysColor,
    ciTodaysBorderColor,
    ciTodaysTextColor,
    ciSelectedBorderColor,
    ciSelectedColor,
    ciSelectedTextColor,
    ciFlyByColor,
};

// The colours a calendar panel paints in, numbered 0 to 12, and the span's colour beside them.
// Every write goes through SetColorByIndex, which lets the panel react, stores the colour and
// repaints at once what paints in it.
class WY_CALENDAR_EXPORT TWyCalendarColors : public vcl::TPersistent {
    VCL_CLASS(TWyCalendarColors, vcl::TPersistent)

    // The number of colours, 13.
    static constexpr int Count = ciFlyByColor + 1;

    // The panel's scheme, in the panel's constructor's colours.
    explicit TWyCalendarColors(TWyCalendar* calendar);

    // Copies the colours, the span's too, of another scheme, and nothing else; the panel shows the
    // ones that changed at once. Any other source raises EConvertError "<class> kann nicht
    // zu  TWyCalendarColors zugewiesen werden".
    void Assign(const vcl::TPersistent* source) override;

    // Sets the colour of an index (TCalendarColorIndex): the panel reacts, stores it and repaints
    // where it is used.
    void SetColorByIndex(int index, vcl::TColor value);
    // The colour of an index, 0 to 12.
    vcl::TColor ColorByIndex(int index) const {
        return FColors.at(static_cast<std::size_t>(index));
    }
    // Writes every colour again, so that the panel's reactions run once each.
    void ApplyColors();
    // Sets every colour to the default form files declare (the system's window, text and
    // caption colours), which a new scheme does not hold.
    void SetDeclaredDefaults();

    // The calendar's background; it sets the panel's Color.
    vcl::TColor BackColor() const { return FColors[ciBackColor]; }
    // The days of the shown month.
    vcl::TColor TextColor() const { return FColors[ciTextColor]; }
    // The title bar's background and the grid's fixed cells (heading, week numbers, year caption).
    vcl::TColor TitleBackColor() const { return FColors[ciTitleBackColor]; }
    // The title bar's captions and the heading and week-number cells.
    vcl::TColor TitleTextColor() const { return FColors[ciTitleTextColor]; }
    // Stored only: nothing paints in it.
    vcl::TColor MonthBackColor() const { return FColors[ciMonthBackColor]; }
    // The days of the months before and after, and days outside the range.
    vcl::TColor TrailingTextColor() const { return FColors[ciTrailingTextColor]; }
    // Today's cell's background.
    vcl::TColor TodaysColor() const { return FColors[ciTodaysColor]; }
    // The frame around today's cell.
    vcl::TColor TodaysBorderColor() const { return FColors[ciTodaysBorderColor]; }
    // Today's number.
    vcl::TColor TodaysTextColor() const { return FColors[ciTodaysTextColor]; }
    // The frame around the selected cell.
    vcl::TColor SelectedBorderColor() const { return FColors[ciSelectedBorderColor]; }
    // The selected cell's background.
    vcl::TColor SelectedColor() const { return FColors[ciSelectedColor]; }
    // The selected cell's text.
    vcl::TColor SelectedTextColor() const { return FColors[ciSelectedTextColor]; }
    // The title bar's captions under the mouse.
    vcl::TColor FlyByColor() const { return FColors[ciFlyByColor]; }
    // The inner days of a selected span: clNone (the default, not written to form files)
    // paints them in SelectedColor. Not one of the numbered colours, whose indexes stay 0 to
    // 12; a change repaints the span at once.
    vcl::TColor SpanColor() const { return FSpanColor; }
    void SetSpanColor(vcl::TColor value);

private:
    TWyCalendar* FCalendar;
    std::array<vcl::TColor, Count> FColors;
    vcl::TColor FSpanColor = vcl::clNone;
};

}  // namespace wy
