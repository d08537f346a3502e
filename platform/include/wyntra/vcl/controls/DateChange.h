// SPDX-License-Identifier: MIT
// News of a change of today's date, for controls that mark today: one timer for the program.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/rtl/DateUtils.h"

namespace vcl {

class TTimer;
class TDateChangeNotifier;

// A listener's registration: it hears of date changes for as long as the link lives.
class VCL_EXPORT TDateChangeLink {
public:
    TDateChangeLink() = default;
    // Takes over other's registration; other no longer listens.
    TDateChangeLink(TDateChangeLink&& other) noexcept;
    // Ends this link's registration and takes over other's.
    TDateChangeLink& operator=(TDateChangeLink&& other) noexcept;
    ~TDateChangeLink();

private:
    friend class TDateChangeNotifier;
    TDateChangeLink(TDateChangeNotifier* notifier, int id) : FNotifier(notifier), FId(id) {}
    void Reset() noexcept;

    TDateChangeNotifier* FNotifier = nullptr;
    int FId = 0;
};

// Tells its listeners when Date() has moved on: at local midnight, and within a minute after
// the machine resumes or the clock is set, for which the timer never waits longer than a
// minute. The application owns the one notifier; its timer runs only while someone listens.
class VCL_EXPORT TDateChangeNotifier {
public:
    TDateChangeNotifier();
    ~TDateChangeNotifier();
    TDateChangeNotifier(const TDateChangeNotifier&) = delete;
    TDateChangeNotifier& operator=(const TDateChangeNotifier&) = delete;

    // Calls handler after every change of the date until the link goes. Each handler runs
    // on its own: what one raises goes to the application and the others still hear.
    [[nodiscard]] TDateChangeLink Listen(std::function<void()> handler);
    // How many links are registered.
    int ListenerCount() const { return static_cast<int>(FListeners.size()); }

    // The timer behind the notifier; its Tick compares the date at once, as tests do.
    TTimer* Timer() const { return FTimer.get(); }

private:
    friend class TDateChangeLink;
    struct TListener {
        int Id;
        std::function<void()> Handler;
    };
    void Remove(int id) noexcept;
    void Check();
    // The next tick: at the coming midnight, or in a minute if that is sooner.
    void Arm();

    std::unique_ptr<TTimer> FTimer;
    std::vector<TListener> FListeners;
    int FNextId = 1;
    TDateTime FLastDate = 0;
};

}  // namespace vcl
