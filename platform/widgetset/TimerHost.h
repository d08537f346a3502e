// SPDX-License-Identifier: MIT
// The backend's timer behind a TTimer. Its ticks reach the timer's Tick.
#pragma once

namespace vcl {

class TTimerHost {
public:
    virtual ~TTimerHost() = default;
    // (Re)starts the count: the next tick comes interval milliseconds from now.
    virtual void Start(unsigned interval) = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
};

}  // namespace vcl
