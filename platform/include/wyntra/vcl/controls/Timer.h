// SPDX-License-Identifier: MIT
// A timer whose ticks arrive on the user-interface thread.
#pragma once

#include <memory>

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/classes/Component.h"
#include "wyntra/vcl/classes/Events.h"

namespace vcl {

class TTimerHost;

// Calls OnTimer every Interval milliseconds while Enabled, from the application's event loop.
class VCL_EXPORT TTimer : public TComponent {
    VCL_CLASS(TTimer, TComponent)

    // Enabled, 1000 milliseconds.
    explicit TTimer(TComponent* owner);
    // Stops the timer: no tick arrives after it is freed.
    ~TTimer() override;

    // Interval in milliseconds; Enabled and Interval may change at any time, also from
    // OnTimer. A change restarts the count. Setting the value already held does nothing.
    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned value);
    // Whether the timer runs.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);

    // Called at each tick while Enabled and Interval > 0. May be assigned at any time; the
    // handler may change the timer or free it.
    TNotifyEvent OnTimer;

    // Runs one tick as if the interval had passed: nothing unless Running(). An exception
    // from OnTimer goes to the application's handler. The backend calls it, tests may too.
    void Tick();
    // Whether ticks call a handler (enabled, with an interval and a handler).
    bool Running() const;

private:
    void UpdateTimer();

    unsigned FInterval = 1000;
    bool FEnabled = true;
    std::unique_ptr<TTimerHost> FHost;
};

// Makes TTimer known to the form reader.
VCL_EXPORT void RegisterTimerClasses();

}  // namespace vcl
