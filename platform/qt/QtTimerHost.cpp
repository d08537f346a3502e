// SPDX-License-Identifier: MIT
#include "qt/QtTimerHost.h"

#include <algorithm>

#include <QCoreApplication>
#include <QTimer>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Timer.h"

namespace vcl::qt {

QtTimerHost::QtTimerHost(TTimer* timer) : FTimer(timer) {}

QtTimerHost::~QtTimerHost() {
    *FAlive = false;
    if (!FQTimer) return;
    FQTimer->stop();
    if (FInTimeout) {
        // Freed from its own tick: Qt is still inside the timer's signal.
        QObject::disconnect(FQTimer, nullptr, nullptr, nullptr);
        FQTimer->deleteLater();
    } else {
        delete FQTimer;
    }
}

void QtTimerHost::Start(unsigned interval) {
    if (!FQTimer) {
        if (!QCoreApplication::instance()) Application()->Initialize();
        FQTimer = new QTimer;
        FQTimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(FQTimer, &QTimer::timeout, [this] { Timeout(); });
    }
    // Qt takes an int; longer intervals than it holds are clamped.
    FQTimer->start(static_cast<int>(std::min<unsigned>(interval, 0x7FFFFFFF)));
}

void QtTimerHost::Stop() {
    if (FQTimer) FQTimer->stop();
}

bool QtTimerHost::Active() const {
    return FQTimer && FQTimer->isActive();
}

void QtTimerHost::Timeout() {
    std::shared_ptr<bool> alive = FAlive;
    FInTimeout = true;
    FTimer->Tick();
    if (*alive) FInTimeout = false;
}

}  // namespace vcl::qt
