// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/DateChange.h"
#include "wyntra/vcl/controls/Timer.h"

#include "support/TestSupport.h"

using namespace vcl;

namespace {

// A notifier of its own and a clock the test turns.
class DateChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::RecordedExceptions().clear();
        SetDateSource([this] { return today; });
    }
    void TearDown() override {
        SetDateSource({});
        test::RecordedExceptions().clear();
    }
    // The next day, and the notifier's timer firing.
    void Midnight() {
        today += 1;
        notifier.Timer()->Tick();
    }

    TDateTime today = EncodeDate(2024, 2, 28);
    TDateChangeNotifier notifier;
};

}  // namespace

TEST_F(DateChangeTest, ListenersHearEachChangeOfTheDateOnce) {
    int first = 0, second = 0;
    TDateChangeLink a = notifier.Listen([&] { ++first; });
    TDateChangeLink b = notifier.Listen([&] { ++second; });
    notifier.Timer()->Tick();  // the same day: nothing to tell
    EXPECT_EQ(first + second, 0);
    Midnight();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    notifier.Timer()->Tick();
    EXPECT_EQ(first, 1);

    // The clock set back a day is a change as well.
    today -= 1;
    notifier.Timer()->Tick();
    EXPECT_EQ(first, 2);
}

TEST_F(DateChangeTest, OneTimerThatRunsWhileSomeoneListensAndWaitsAMinuteAtMost) {
    TTimer* timer = notifier.Timer();
    EXPECT_FALSE(timer->Enabled());
    std::optional<TDateChangeLink> a(notifier.Listen([] {}));
    std::optional<TDateChangeLink> b(notifier.Listen([] {}));
    EXPECT_EQ(notifier.Timer(), timer);
    EXPECT_EQ(notifier.ListenerCount(), 2);
    EXPECT_TRUE(timer->Running());
    EXPECT_GE(timer->Interval(), 1u);
    EXPECT_LE(timer->Interval(), 60000u);

    // A link handed on keeps its listener; the timer stops with the last one.
    TDateChangeLink moved = std::move(*a);
    a.reset();
    EXPECT_EQ(notifier.ListenerCount(), 2);
    b.reset();
    EXPECT_TRUE(timer->Enabled());
    moved = TDateChangeLink();
    EXPECT_EQ(notifier.ListenerCount(), 0);
    EXPECT_FALSE(timer->Enabled());

    // The application holds the program's one notifier.
    EXPECT_EQ(&Application()->DateChangeNotifier(), &Application()->DateChangeNotifier());
}

TEST_F(DateChangeTest, AFailingListenerReachesTheApplicationAndTheOthersStillHear) {
    int heard = 0;
    TDateChangeLink a = notifier.Listen([] { throw EConvertError("kaputt"); });
    TDateChangeLink b = notifier.Listen([&] { ++heard; });
    Midnight();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(test::RecordedExceptions(), std::vector<std::string>{"kaputt"});
}

TEST_F(DateChangeTest, AListenerMayDropAnotherWhileTheyHear) {
    int heard = 0;
    std::optional<TDateChangeLink> b;
    TDateChangeLink a = notifier.Listen([&] { b.reset(); });
    b = notifier.Listen([&] { ++heard; });
    Midnight();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(notifier.ListenerCount(), 1);
}
