// SPDX-License-Identifier: MIT
// A program built without CMake, from pkg-config's flags and one compiler line:
//
//     g++ -std=c++20 -fPIC main.cpp $(pkg-config --cflags --libs wyntra-calendar) -o calendar-info
//
// (-fPIC: Qt takes only position-independent code; its CMake package says so, its pkg-config
// files do not.)
//
// It hosts a calendar in a Qt widget, moves it to a day and prints that day as the calendar
// holds it, in the locale's long form, and the library's release; headless with
// QT_QPA_PLATFORM=offscreen.
#include <cstdio>

#include <QApplication>

#include "wyntra/calendar/Version.h"
#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/qt/ControlWidget.h"
#include "wyntra/vcl/rtl/DateUtils.h"
#include "wyntra/vcl/rtl/Locale.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    wyntra::ControlWidget slot;
    auto* calendar = slot.createControl<wy::TWyCalendar>();
    calendar->SetYear(2026);
    calendar->SetMonth(3);
    calendar->SetDay(18);
    const vcl::String day =
        vcl::FormatLongDate(vcl::EncodeDate(calendar->Year(), calendar->Month(), calendar->Day()));
    std::printf("%s, Wyntra Calendar %s (headers %s)\n", day.c_str(), wy::Version(),
                WYNTRA_CALENDAR_VERSION);
    return 0;
}
