// The Qt timer behind a TTimer. Backend-internal.
#pragma once

#include <memory>

class QTimer;

namespace vcl {

class TTimer;

class TTimerHost {
public:
    explicit TTimerHost(TTimer* timer);
    ~TTimerHost();
    TTimerHost(const TTimerHost&) = delete;
    TTimerHost& operator=(const TTimerHost&) = delete;

    // (Re)starts the count: the next tick comes interval milliseconds from now.
    void Start(unsigned interval);
    void Stop();
    bool Active() const;

private:
    void Timeout();

    TTimer* FTimer;
    QTimer* FQTimer = nullptr;  // made at the first start, so an idle timer needs no event loop
    bool FInTimeout = false;
    // Cleared when the host goes; a tick that freed its own timer checks it before going on.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

}  // namespace vcl
