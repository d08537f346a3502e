// SPDX-License-Identifier: MIT
// TWyCalendarColors: the colours a calendar panel paints in.
#pragma once

#include <array>
#include <cstddef>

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
class TWyCalendarColors : public vcl::TPersistent {
    VCL_CLASS(TWyCalendarColors, vcl::TPersistent)

    static constexpr int Count = ciFlyByColor + 1;

    explicit TWyCalendarColors(TWyCalendar* calendar);

    // Copies the colours, the span's too, of another scheme, and nothing else; the panel shows the
    // ones that changed at once. Any other source raises EConvertError "<class> kann nicht
    // zu  TWyCalendarColors zugewiesen werden".
    void Assign(const vcl::TPersistent* source) override;

    void SetColorByIndex(int index, vcl::TColor value);
    vcl::TColor ColorByIndex(int index) const {
        return FColors.at(static_cast<std::size_t>(index));
    }
    // Writes every colour again, so that the panel's reactions run once each.
    void ApplyColors();

    vcl::TColor BackColor() const { return FColors[ciBackColor]; }
    vcl::TColor TextColor() const { return FColors[ciTextColor]; }
    vcl::TColor TitleBackColor() const { return FColors[ciTitleBackColor]; }
    vcl::TColor TitleTextColor() const { return FColors[ciTitleTextColor]; }
    vcl::TColor MonthBackColor() const { return FColors[ciMonthBackColor]; }
    vcl::TColor TrailingTextColor() const { return FColors[ciTrailingTextColor]; }
    vcl::TColor TodaysColor() const { return FColors[ciTodaysColor]; }
    vcl::TColor TodaysBorderColor() const { return FColors[ciTodaysBorderColor]; }
    vcl::TColor TodaysTextColor() const { return FColors[ciTodaysTextColor]; }
    vcl::TColor SelectedBorderColor() const { return FColors[ciSelectedBorderColor]; }
    vcl::TColor SelectedColor() const { return FColors[ciSelectedColor]; }
    vcl::TColor SelectedTextColor() const { return FColors[ciSelectedTextColor]; }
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
