// A timer whose ticks arrive on the user-interface thread.
#pragma once

#include <memory>

#include "classes/Component.h"
#include "classes/Events.h"

namespace vcl {

class TTimerHost;

class TTimer : public TComponent {
    VCL_CLASS(TTimer, TComponent)

    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    // Interval in milliseconds; Enabled and Interval may change at any time, also from
    // OnTimer. A change restarts the count.
    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);

    TNotifyEvent OnTimer;

    // Runs one tick as if the interval had passed; the backend calls it, tests may too.
    void Tick();
    // Whether the backend's timer runs (enabled, with an interval and a handler).
    bool Running() const;

private:
    void UpdateTimer();

    unsigned FInterval = 1000;
    bool FEnabled = true;
    std::unique_ptr<TTimerHost> FHost;
};

}  // namespace vcl
