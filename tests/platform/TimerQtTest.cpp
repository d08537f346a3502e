// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QTest>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Timer.h"

#include "support/QtTestSupport.h"

using namespace vcl;

namespace {

// SetUp and TearDown empty the shared list of exceptions the application reported, so each test
// counts only its own.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { test::RecordedExceptions().clear(); }
    void TearDown() override { test::RecordedExceptions().clear(); }

    // Counts ticks and the milliseconds since the fixture started at each.
    TNotifyEvent Recorder() {
        // The clock starts when the handler is made, and tests that need another zero restart it.
        clock.start();
        // Each tick stores the elapsed milliseconds, so ticks[0] is the delay to the first tick.
        return [this](TObject*) { ticks.push_back(clock.elapsed()); };
    }

    QElapsedTimer clock;
    std::vector<qint64> ticks;
};

// The interval is set before there is any handler, and the timer must start once OnTimer is
// assigned.
TEST_F(TimerTest, HandlerAssignedLastStartsTheClock) {
    TTimer timer(nullptr);
    timer.SetInterval(20);
    timer.OnTimer = Recorder();
    // qWaitFor runs the Qt event loop until the condition holds or 2000 ms pass.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 2; }, 2000));
}

TEST_F(TimerTest, IntervalSetInHandlerTimesTheNextTick) {
    // The repeat pattern of a held button: 400 ms to the first tick, then 100 ms.
    TTimer timer(nullptr);
    TNotifyEvent record = Recorder();
    timer.OnTimer = [&](TObject* sender) {
        record(sender);
        // The interval set here must time the next tick, which gives 400 ms and then 100 ms.
        timer.SetInterval(100);
        // The third tick turns the timer off from inside its own handler.
        if (ticks.size() == 3) timer.SetEnabled(false);
    };
    timer.SetInterval(400);
    // The clock is restarted here so that ticks are measured from the moment the 400 ms interval
    // is set.
    clock.restart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 3; }, 5000));
    EXPECT_GE(ticks[0], 390);
    // An upper bound of 300 shows the second tick did not wait another 400 ms, and the lower bound
    // of 90 shows it waited about 100 ms.
    EXPECT_LT(ticks[1] - ticks[0], 300);
    EXPECT_GE(ticks[1] - ticks[0], 90);
    EXPECT_LT(ticks[2] - ticks[1], 300);
    // 250 ms is more than two 100 ms intervals, so a timer still running would add ticks.
    QTest::qWait(250);
    EXPECT_EQ(ticks.size(), 3u);  // disabled from its own handler
}

// The timer is switched off and on 200 ms into a 300 ms interval. A count that carried on would
// tick about 100 ms later, and a count that restarts ticks after 290 ms or more.
TEST_F(TimerTest, ReenablingRestartsTheCount) {
    TTimer timer(nullptr);
    timer.SetInterval(300);
    timer.OnTimer = Recorder();
    QTest::qWait(200);
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    clock.restart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ticks.empty(); }, 3000));
    EXPECT_GE(ticks[0], 290);
}

TEST_F(TimerTest, ZeroIntervalNeverTicks) {
    TTimer timer(nullptr);
    timer.OnTimer = Recorder();
    timer.SetInterval(0);
    QTest::qWait(60);
    EXPECT_TRUE(ticks.empty());
    // The handler is already assigned, so a non-zero interval alone starts the timer.
    timer.SetInterval(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ticks.empty(); }, 2000));
}

TEST_F(TimerTest, ExceptionFromHandlerReachesApplicationAndTimerGoesOn) {
    TTimer timer(nullptr);
    int calls = 0;
    timer.OnTimer = [&](TObject*) {
        ++calls;
        throw EConvertError("tick failed");
    };
    // Tick is called directly. The exception stays inside it and reaches the application, whose
    // message the support code records.
    EXPECT_NO_THROW(timer.Tick());
    ASSERT_EQ(test::RecordedExceptions().size(), 1u);
    EXPECT_EQ(test::RecordedExceptions()[0], "tick failed");

    timer.SetInterval(15);
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= 4; }, 3000));
    // Every call throws, so each tick leaves exactly one recorded exception and the timer keeps
    // running.
    EXPECT_EQ(test::RecordedExceptions().size(), static_cast<std::size_t>(calls));
}

TEST_F(TimerTest, FreedTimerNeverTicks) {
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* owned = new TTimer(owner.get());
    owned->SetInterval(10);
    owned->OnTimer = Recorder();
    auto* alone = new TTimer(nullptr);
    alone->SetInterval(10);
    alone->OnTimer = Recorder();
    // The owned timer is freed through its owner, and the lone timer is deleted directly.
    owner.reset();
    delete alone;
    // 60 ms covers several 10 ms intervals of either timer.
    QTest::qWait(60);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerTest, HandlerMayFreeItsTimer) {
    auto* timer = new TTimer(nullptr);
    int calls = 0;
    timer->SetInterval(10);
    timer->OnTimer = [&](TObject*) {
        ++calls;
        delete timer;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 2000));
    // The extra 50 ms spans five intervals, in which a timer that outlived its handler would call
    // it again.
    QTest::qWait(50);
    EXPECT_EQ(calls, 1);
}

}  // namespace
