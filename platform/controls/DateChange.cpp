// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/DateChange.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Timer.h"

namespace vcl {

namespace {

namespace chr = std::chrono;

// Timers count time the machine is awake, and the clock may be set: a long wait could miss
// the date's change by hours, a minute's wait misses it by a minute at most.
constexpr chr::milliseconds LongestWait = chr::minutes(1);

// Until the next local midnight, from the system clock, days of 23 or 25 hours included.
chr::milliseconds UntilMidnight() {
    const auto now = chr::system_clock::now();
    const std::time_t seconds = chr::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_mday += 1;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    const std::time_t midnight = std::mktime(&local);
    return chr::duration_cast<chr::milliseconds>(chr::system_clock::from_time_t(midnight) - now);
}

}  // namespace

// ---- Link -----------------------------------------------------------------------------

TDateChangeLink::TDateChangeLink(TDateChangeLink&& other) noexcept
    : FNotifier(std::exchange(other.FNotifier, nullptr)), FId(other.FId) {}

TDateChangeLink& TDateChangeLink::operator=(TDateChangeLink&& other) noexcept {
    if (this != &other) {
        Reset();
        FNotifier = std::exchange(other.FNotifier, nullptr);
        FId = other.FId;
    }
    return *this;
}

TDateChangeLink::~TDateChangeLink() {
    Reset();
}

void TDateChangeLink::Reset() noexcept {
    if (FNotifier) std::exchange(FNotifier, nullptr)->Remove(FId);
}

// ---- Notifier -------------------------------------------------------------------------

TDateChangeNotifier::TDateChangeNotifier() : FTimer(std::make_unique<TTimer>(nullptr)) {
    FTimer->SetEnabled(false);
    FTimer->OnTimer = [this](TObject*) { Check(); };
}

TDateChangeNotifier::~TDateChangeNotifier() = default;

TDateChangeLink TDateChangeNotifier::Listen(std::function<void()> handler) {
    if (FListeners.empty()) {
        FLastDate = Date();
        Arm();
        FTimer->SetEnabled(true);
    }
    const int id = FNextId++;
    FListeners.push_back(TListener{id, std::move(handler)});
    return TDateChangeLink(this, id);
}

void TDateChangeNotifier::Remove(int id) noexcept {
    std::erase_if(FListeners, [id](const TListener& l) { return l.Id == id; });
    if (FListeners.empty()) FTimer->SetEnabled(false);
}

void TDateChangeNotifier::Check() {
    Arm();
    const TDateTime today = Date();
    if (today == FLastDate) return;
    FLastDate = today;
    // A handler may free listeners, its own among them: only those still there are called.
    std::vector<int> ids;
    for (const TListener& l : FListeners) ids.push_back(l.Id);
    for (int id : ids) {
        auto it = std::find_if(FListeners.begin(), FListeners.end(),
                               [id](const TListener& l) { return l.Id == id; });
        if (it == FListeners.end()) continue;
        std::function<void()> handler = it->Handler;
        GuardMessage(Application(), handler);
    }
}

void TDateChangeNotifier::Arm() {
    // A millisecond past midnight, so that the tick finds the new date.
    const chr::milliseconds wait =
        std::clamp(UntilMidnight() + chr::milliseconds(1), chr::milliseconds(1), LongestWait);
    FTimer->SetInterval(static_cast<unsigned>(wait.count()));
}

}  // namespace vcl
