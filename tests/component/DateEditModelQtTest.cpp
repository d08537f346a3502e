// SPDX-License-Identifier: MIT
// A seeded random test of the date field against a model of its own, beside the calendar's
// (CalendarModelQtTest.cpp). Each step is real input through Qt: typing a date in or out of
// the range, or text that is none, committed by Enter or by the focus leaving; Up and Down
// with the cursor in a random part; opening the pop-up by Alt+Down, F4 or the button, moving
// in it, and picking by Enter or a click, or cancelling by Escape or a click outside. After
// every step the date must be the model's, valid and in the range, OnChange must have fired
// once per change, and text that is no date must still be there as typed.
//
// WY_MODEL_SEED picks the run (a random one otherwise; it is always printed) and
// WY_MODEL_STEPS its length (400).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/calendar/WyDateEdit.h"

#include "CalendarTestSupport.h"
#include "qt/QtControlWidget.h"
#include "qt/QtStdControlWidget.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;
namespace chr = std::chrono;

namespace {

constexpr chr::sys_days SerialZero{chr::year{1899} / 12 / 30};

chr::sys_days DayOf(double serial) {
    return SerialZero + chr::days{static_cast<int>(serial)};
}
double SerialOf(chr::sys_days d) {
    return (d - SerialZero).count();
}
// The field's text under de_DE: dd.mm.yyyy.
std::string Shown(chr::sys_days d) {
    const chr::year_month_day ymd{d};
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", unsigned(ymd.day()), unsigned(ymd.month()),
                  int(ymd.year()));
    return text;
}
// The same day some months away, shortened to the month's length.
chr::sys_days MonthsAway(chr::sys_days d, int months) {
    const chr::year_month_day ymd{d};
    const chr::year_month ym = chr::year_month{ymd.year(), ymd.month()} + chr::months{months};
    const chr::day last =
        chr::year_month_day_last{ym.year(), chr::month_day_last{ym.month()}}.day();
    return chr::sys_days{chr::year_month_day{ym.year(), ym.month(), std::min(ymd.day(), last)}};
}

class DateEditModelQtTest : public CalendarFixture {
protected:
    void SetUp() override {
        Today = Ymd(2026, 12, 16);
        CalendarFixture::SetUp();
        vcl::SetFormatSettings(vcl::FormatSettingsForLocale("de_DE"));
        Field = new TWyDateEdit(Form);
        Field->SetParent(Form);
        Field->SetBounds(20, 20, 150, 24);
        Other = new vcl::TEdit(Form);
        Other->SetParent(Form);
        Other->SetBounds(250, 20, 100, 24);
        Field->OnChange = [this](vcl::TObject*) { ++Changes; };
        vcl::test::Activate(Form);
        Field->SetFocus();
        vcl::test::Settle();
    }
    void TearDown() override {
        Field->CloseUp(false);
        CalendarFixture::TearDown();
    }

    QLineEdit* Line() const {
        return static_cast<QLineEdit*>(vcl::qt::InputWidgetOf(Field->Edit()));
    }
    static void Key(int key, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), m);
        vcl::test::Settle();
    }
    QPoint ButtonCentre() const {
        const vcl::TRect b = Field->ButtonRect();
        return {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2};
    }

    TWyDateEdit* Field = nullptr;
    vcl::TEdit* Other = nullptr;
    int Changes = 0;
};

}  // namespace

TEST_F(DateEditModelQtTest, RandomStepsKeepTheModelsDate) {
    const char* seedText = std::getenv("WY_MODEL_SEED");
    const unsigned seed =
        seedText ? unsigned(std::strtoul(seedText, nullptr, 10)) : std::random_device{}();
    const char* stepsText = std::getenv("WY_MODEL_STEPS");
    const int steps = stepsText ? std::atoi(stepsText) : 400;
    std::printf("date field model: WY_MODEL_SEED=%u WY_MODEL_STEPS=%d\n", seed, steps);
    std::mt19937 random(seed);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };

    // A range of a few years around today, and the date the field starts on inside it.
    const chr::sys_days today = DayOf(Today);
    const chr::sys_days first = today - chr::days{pick(0, 800)};
    const chr::sys_days last = today + chr::days{pick(0, 800)};
    Field->SetDateRange(SerialOf(first), SerialOf(last));
    chr::sys_days date = today;
    std::string invalidText;  // what the field must still show, while it shows no date
    int changes = 0;
    auto clamp = [&](chr::sys_days d) { return std::clamp(d, first, last); };
    auto select = [&](chr::sys_days d) {
        changes += d != date;
        date = d;
        invalidText.clear();
    };

    for (int step = 0; step < steps; ++step) {
        std::string did;
        switch (pick(0, 3)) {
            case 0: {  // type and commit
                const chr::sys_days typedDay = today + chr::days{pick(-1200, 1200)};
                std::string text = Shown(typedDay);
                const int kind = pick(0, 3);
                if (kind == 1) text = text.substr(0, 6) + text.substr(8);  // two-digit year
                if (kind == 2) text = pick(0, 1) ? "31.02.2026" : "morgen";
                Line()->selectAll();
                QTest::keyClick(Line(), Qt::Key_Backspace);
                QTest::keyClicks(Line(), QString::fromStdString(text));
                const bool byEnter = pick(0, 1);
                if (byEnter) {
                    Key(Qt::Key_Return);
                } else {
                    Other->SetFocus();
                    vcl::test::Settle();
                    Field->SetFocus();
                    vcl::test::Settle();
                }
                did = "type '" + text + (byEnter ? "' Enter" : "' leave");
                if (kind != 2 && typedDay >= first && typedDay <= last)
                    select(typedDay);
                else
                    invalidText = text;
                break;
            }
            case 1: {  // Up or Down in a part
                const int cursor = pick(0, int(Line()->text().size()));
                const bool up = pick(0, 1);
                Line()->setCursorPosition(cursor);
                Key(up ? Qt::Key_Up : Qt::Key_Down);
                did = std::string(up ? "Up" : "Down") + " at " + std::to_string(cursor);
                if (!invalidText.empty()) break;
                const int s = up ? 1 : -1;
                select(clamp(cursor < 3   ? date + chr::days{s}
                             : cursor < 6 ? MonthsAway(date, s)
                                          : MonthsAway(date, 12 * s)));
                break;
            }
            default: {  // open, move, then pick or cancel
                const int how = pick(0, 2);
                if (how == 0) Key(Qt::Key_Down, Qt::AltModifier);
                if (how == 1) Key(Qt::Key_F4);
                if (how == 2) vcl::test::WindowClick(Field, ButtonCentre());
                ASSERT_TRUE(Field->DroppedDown()) << "step " << step;
                chr::sys_days shown = date;
                for (int moves = pick(0, 3); moves > 0; --moves) {
                    const bool right = pick(0, 1);
                    Key(right ? Qt::Key_Right : Qt::Key_Left);
                    shown = clamp(shown + chr::days{right ? 1 : -1});
                }
                const int end = pick(0, 2);
                if (end == 0) {
                    Key(Qt::Key_Return);
                    select(shown);
                    did = "pop-up, Enter";
                } else if (end == 1) {
                    Key(Qt::Key_Escape);
                    did = "pop-up, Escape";
                } else {
                    vcl::test::WindowClick(Other, QPoint(5, 5));
                    Field->SetFocus();
                    vcl::test::Settle();
                    did = "pop-up, click outside";
                }
                ASSERT_FALSE(Field->DroppedDown()) << "step " << step << ": " << did;
                break;
            }
        }
        const std::string where =
            "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ": " + did;
        ASSERT_EQ(Field->Date(), SerialOf(date)) << where;
        ASSERT_TRUE(Field->Date() >= Field->MinDate() && Field->Date() <= Field->MaxDate())
            << where;
        ASSERT_EQ(Changes, changes) << where;
        ASSERT_EQ(Field->Invalid(), !invalidText.empty()) << where;
        ASSERT_EQ(Line()->text().toStdString(), invalidText.empty() ? Shown(date) : invalidText)
            << where;
    }
}
