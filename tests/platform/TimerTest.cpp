// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Timer.h"

#include "headless/HeadlessWidgetSet.h"
#include "support/TestSupport.h"

using namespace vcl;

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { test::RecordedExceptions().clear(); }
    void TearDown() override { test::RecordedExceptions().clear(); }
};

// Only the first case has the timer enabled, a non-zero interval and a handler, and only then does
// it run.
TEST_F(TimerTest, TicksOnlyWhenEnabledWithIntervalAndHandler) {
    struct Case {
        bool enabled;
        unsigned interval;
        bool handler;
        bool running;
    };
    for (Case c : {Case{true, 1000, true, true}, Case{false, 1000, true, false},
                   Case{true, 0, true, false}, Case{true, 1000, false, false}}) {
        // The trace labels a failure with the fields of the case being checked.
        SCOPED_TRACE(testing::Message() << c.enabled << " " << c.interval << " " << c.handler);
        int calls = 0;
        TTimer timer(nullptr);
        timer.SetInterval(c.interval);
        timer.SetEnabled(c.enabled);
        if (c.handler)
            timer.OnTimer = [&](TObject* sender) {
                // The sender passed to the handler is the timer itself.
                EXPECT_EQ(sender, &timer);
                ++calls;
            };
        EXPECT_EQ(timer.Running(), c.running);
        // A direct Tick calls the handler only when the timer runs, so calls ends at 1 or 0.
        timer.Tick();
        EXPECT_EQ(calls, c.running ? 1 : 0);
    }
}

// On the widget set's clock: the repeat pattern of a held button, 400 ms to the first tick,
// then 100 ms, set from the handler; disabled from its handler, the timer ticks no more.
TEST_F(TimerTest, AnIntervalSetInTheHandlerTimesTheNextTick) {
    TTimer timer(nullptr);
    std::vector<unsigned> ticks;
    unsigned now = 0;
    timer.OnTimer = [&](TObject*) {
        ticks.push_back(now);
        timer.SetInterval(100);
        if (ticks.size() == 3) timer.SetEnabled(false);
    };
    // The interval is set after the handler exists, so counting starts from the simulated time 0.
    timer.SetInterval(400);
    // Ten milliseconds at a time: a tick during a step counts at the step's end.
    while (now < 1000) {
        // now advances before the clock does, so a tick during the step records the step's end, as
        // in 400 and not 390.
        now += 10;
        headless::AdvanceClock(10);
    }
    // 400 is the first interval. The handler's 100 ms then gives 500 and 600, and the third tick
    // turns the timer off, so nothing follows up to 1000.
    EXPECT_EQ(ticks, (std::vector<unsigned>{400, 500, 600}));
}

TEST_F(TimerTest, HandlerMayReplaceItself) {
    TTimer timer(nullptr);
    std::vector<int> seen;
    timer.OnTimer = [&](TObject*) {
        seen.push_back(1);
        // The handler assigned here takes effect only from the next Tick, and the rest of the
        // running handler still runs, which gives 1, 1, then 2.
        timer.OnTimer = [&](TObject*) { seen.push_back(2); };
        seen.push_back(1);
    };
    timer.Tick();
    timer.Tick();
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
}

TEST_F(TimerTest, StreamsNonDefaultSettings) {
    // The class is registered so that reading the text can create a TTimer from its class name.
    RegisterTimerClasses();
    TTimer timer(nullptr);
    timer.SetName("Repeat");
    // With default settings only the object line and end are written.
    EXPECT_EQ(WriteComponent(timer), "object Repeat: TTimer\nend\n");

    timer.SetEnabled(false);
    timer.SetInterval(250);
    String text = WriteComponent(timer);
    EXPECT_EQ(text, "object Repeat: TTimer\n  Enabled = False\n  Interval = 250\nend\n");

    // The reader returns a new component with no owner, and unique_ptr frees it.
    std::unique_ptr<TComponent> read(ReadNewComponent(text, nullptr));
    auto* copy = dynamic_cast<TTimer*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Enabled());
    EXPECT_EQ(copy->Interval(), 250u);
}

}  // namespace
