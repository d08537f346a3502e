// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/Timer.h"

#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/controls/Application.h"

#include "widgetset/TimerHost.h"
#include "widgetset/WidgetSet.h"

namespace vcl {

const TClassInfo& TTimer::StaticClass() {
    static const TClassInfo info = TClassBuilder<TTimer>("TTimer")
                                       .Bool("Enabled", &TTimer::Enabled, &TTimer::SetEnabled)
                                       .Default(true)
                                       .Int("Interval", &TTimer::Interval, &TTimer::SetInterval)
                                       .Default(1000)
                                       .Event("OnTimer", &TTimer::OnTimer)
                                       .Build();
    return info;
}

void RegisterTimerClasses() {
    RegisterClass(TTimer::StaticClass());
}

TTimer::TTimer(TComponent* owner) : TComponent(owner), FHost(WidgetSet().CreateTimerHost(this)) {
    UpdateTimer();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(unsigned value) {
    if (value == FInterval) return;
    FInterval = value;
    UpdateTimer();
}

void TTimer::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    UpdateTimer();
}

bool TTimer::Running() const {
    return FEnabled && FInterval > 0 && static_cast<bool>(OnTimer);
}

// OnTimer is a plain field that can be assigned unseen, so the backend's timer runs whenever the
// timer is enabled with an interval and Tick looks for the handler.
void TTimer::UpdateTimer() {
    if (FEnabled && FInterval > 0)
        FHost->Start(FInterval);
    else
        FHost->Stop();
}

void TTimer::Tick() {
    if (!Running()) return;
    // A copy: the handler may reassign OnTimer or free the timer while it runs.
    TNotifyEvent handler = OnTimer;
    GuardMessage(this, [&] { handler(this); });
}

}  // namespace vcl
