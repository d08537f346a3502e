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

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { test::RecordedExceptions().clear(); }
    void TearDown() override { test::RecordedExceptions().clear(); }

    // Counts ticks and the milliseconds since the fixture started at each.
    TNotifyEvent Recorder() {
        clock.start();
        return [this](TObject*) { ticks.push_back(clock.elapsed()); };
    }

    QElapsedTimer clock;
    std::vector<qint64> ticks;
};

TEST_F(TimerTest, TicksOnlyWhenEnabledWithIntervalAndHandler) {
    struct Case {
        bool enabled;
        unsigned interval;
        bool handler;
        bool running;
    };
    for (Case c : {Case{true, 1000, true, true}, Case{false, 1000, true, false},
                   Case{true, 0, true, false}, Case{true, 1000, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.enabled << " " << c.interval << " " << c.handler);
        int calls = 0;
        TTimer timer(nullptr);
        timer.SetInterval(c.interval);
        timer.SetEnabled(c.enabled);
        if (c.handler)
            timer.OnTimer = [&](TObject* sender) {
                EXPECT_EQ(sender, &timer);
                ++calls;
            };
        EXPECT_EQ(timer.Running(), c.running);
        timer.Tick();
        EXPECT_EQ(calls, c.running ? 1 : 0);
    }
}

TEST_F(TimerTest, HandlerAssignedLastStartsTheClock) {
    TTimer timer(nullptr);
    timer.SetInterval(20);
    timer.OnTimer = Recorder();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 2; }, 2000));
}

TEST_F(TimerTest, IntervalSetInHandlerTimesTheNextTick) {
    // The repeat pattern of a held button: 400 ms to the first tick, then 100 ms.
    TTimer timer(nullptr);
    TNotifyEvent record = Recorder();
    timer.OnTimer = [&](TObject* sender) {
        record(sender);
        timer.SetInterval(100);
        if (ticks.size() == 3) timer.SetEnabled(false);
    };
    timer.SetInterval(400);
    clock.restart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 3; }, 5000));
    EXPECT_GE(ticks[0], 390);
    EXPECT_LT(ticks[1] - ticks[0], 300);
    EXPECT_GE(ticks[1] - ticks[0], 90);
    EXPECT_LT(ticks[2] - ticks[1], 300);
    QTest::qWait(250);
    EXPECT_EQ(ticks.size(), 3u);  // disabled from its own handler
}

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
    EXPECT_NO_THROW(timer.Tick());
    ASSERT_EQ(test::RecordedExceptions().size(), 1u);
    EXPECT_EQ(test::RecordedExceptions()[0], "tick failed");

    timer.SetInterval(15);
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= 4; }, 3000));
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
    owner.reset();
    delete alone;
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
    QTest::qWait(50);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, HandlerMayReplaceItself) {
    TTimer timer(nullptr);
    std::vector<int> seen;
    timer.OnTimer = [&](TObject*) {
        seen.push_back(1);
        timer.OnTimer = [&](TObject*) { seen.push_back(2); };
        seen.push_back(1);
    };
    timer.Tick();
    timer.Tick();
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
}

TEST_F(TimerTest, StreamsNonDefaultSettings) {
    RegisterTimerClasses();
    TTimer timer(nullptr);
    timer.SetName("Repeat");
    EXPECT_EQ(WriteComponent(timer), "object Repeat: TTimer\nend\n");

    timer.SetEnabled(false);
    timer.SetInterval(250);
    String text = WriteComponent(timer);
    EXPECT_EQ(text, "object Repeat: TTimer\n  Enabled = False\n  Interval = 250\nend\n");

    std::unique_ptr<TComponent> read(ReadNewComponent(text, nullptr));
    auto* copy = dynamic_cast<TTimer*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Enabled());
    EXPECT_EQ(copy->Interval(), 250u);
}

}  // namespace
