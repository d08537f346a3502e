// SPDX-License-Identifier: MIT
// The Qt timer behind a TTimer. Backend-internal.
#pragma once

#include <memory>

#include "widgetset/TimerHost.h"

class QTimer;

namespace vcl {
class TTimer;
}

namespace vcl::qt {

class QtTimerHost final : public TTimerHost {
public:
    explicit QtTimerHost(TTimer* timer);
    ~QtTimerHost() override;
    QtTimerHost(const QtTimerHost&) = delete;
    QtTimerHost& operator=(const QtTimerHost&) = delete;

    void Start(unsigned interval) override;
    void Stop() override;
    bool Active() const override;

private:
    void Timeout();

    TTimer* FTimer;
    QTimer* FQTimer = nullptr;  // made at the first start, so an idle timer needs no event loop
    bool FInTimeout = false;
    // Cleared when the host goes; a tick that freed its own timer checks it before going on.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

}  // namespace vcl::qt
