// SPDX-License-Identifier: MIT
// TWyCalendarColors.
#include "wyntra/calendar/CalendarColors.h"

#include <utility>

#include "wyntra/calendar/WyCalendar.h"

namespace wy {

using namespace vcl;

namespace {

// Property name, the colour a new scheme holds, the declared default; in the order of the
// indexes (TCalendarColorIndex).
struct ColorSlot {
    const char* Name;
    TColor Initial;
    TColor Default;
};

// One slot per colour index, so Slots[i] describes FColors[i]; the array holds exactly Count
// entries.
constexpr ColorSlot Slots[TWyCalendarColors::Count] = {
    {"BackColor", clBlack, clWindow},
    {"TextColor", clWhite, clWindowText},
    {"TitleBackColor", 0x4F4F4F, clActiveCaption},
    {"TitleTextColor", clWhite, clWhite},
    {"MonthBackColor", clBlack, clWhite},
    {"TrailingTextColor", clGray, clInactiveCaptionText},
    {"TodaysColor", 0xBF5F5F, 0xBF5F5F},
    {"TodaysBorderColor", clBlue, 0xBF5F5F},
    {"TodaysTextColor", clWhite, clWhite},
    {"SelectedBorderColor", clSilver, clGray},
    {"SelectedColor", clGray, clGray},
    {"SelectedTextColor", clWhite, clWhite},
    {"FlyByColor", clRed, clRed},
};

}  // namespace

const TClassInfo& TWyCalendarColors::StaticClass() {
    // The class information is built once, on the first call, and shared by every later call.
    static const TClassInfo info = [] {
        TClassBuilder<TWyCalendarColors> builder("TWyCalendarColors");
        for (int i = 0; i < Count; ++i)
            builder
                .Color(
                    Slots[i].Name,
                    [i](const TWyCalendarColors& c) {
                        return c.FColors[static_cast<std::size_t>(i)];
                    },
                    [i](TWyCalendarColors& c, TColor v) { c.SetColorByIndex(i, v); })
                .Default(Slots[i].Default);
        builder.Color("SpanColor", &TWyCalendarColors::SpanColor, &TWyCalendarColors::SetSpanColor)
            .Default(clNone);
        return builder.Build();
    }();
    return info;
}

TWyCalendarColors::TWyCalendarColors(TWyCalendar* calendar) : FCalendar(calendar) {
    // A new scheme takes the Initial colours, not the declared defaults, and tells no calendar;
    // ApplyColors can push them later.
    for (int i = 0; i < Count; ++i) FColors[static_cast<std::size_t>(i)] = Slots[i].Initial;
}

void TWyCalendarColors::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TWyCalendarColors*>(source)) {
        // The old colours are kept only to compare: slots whose colour did not change are neither
        // announced nor repainted.
        const std::array<TColor, Count> old = std::exchange(FColors, other->FColors);
        SetSpanColor(other->FSpanColor);
        // The copied colours show at once, where they differ from the ones they replace.
        if (FCalendar)
            for (int i = 0; i < Count; ++i) {
                const auto at = static_cast<std::size_t>(i);
                if (FColors[at] == old[at]) continue;
                FCalendar->ColorChanged(i, FColors[at]);
                FCalendar->RepaintColor(i);
            }
        return;
    }
    AssignError(source);
}

// The calendar hears of the change before the colour is stored and repaints after; an index
// outside 0..Count-1 still reaches the calendar but stores nothing.
void TWyCalendarColors::SetColorByIndex(int index, TColor value) {
    if (FCalendar) FCalendar->ColorChanged(index, value);
    if (index >= 0 && index < Count) FColors[static_cast<std::size_t>(index)] = value;
    if (FCalendar) FCalendar->RepaintColor(index);
}

void TWyCalendarColors::SetDeclaredDefaults() {
    // Unlike Assign, every slot is announced and repainted, even where its colour already equals
    // the default.
    for (int i = 0; i < Count; ++i) SetColorByIndex(i, Slots[i].Default);
}

void TWyCalendarColors::SetSpanColor(TColor value) {
    // An equal colour returns early, so no repaint is asked for.
    if (value == FSpanColor) return;
    FSpanColor = value;
    if (FCalendar) FCalendar->RepaintSpan();
}

void TWyCalendarColors::ApplyColors() {
    for (int i = 0; i < Count; ++i) SetColorByIndex(i, FColors[static_cast<std::size_t>(i)]);
}

}  // namespace wy
