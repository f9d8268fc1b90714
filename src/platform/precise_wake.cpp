/*
 * Arms one wake-up on the system's timer, or on a QTimer where that fails; both end in fire().
 */
#include "precise_wake.h"

#include <algorithm>
#include <cstdint>

namespace kestrova::platform {

PreciseWake::PreciseWake(QObject* parent) : QObject(parent), system_(makeSystemTimer([this] { fire(); })) {
    fallback_.setSingleShot(true);
    fallback_.setTimerType(Qt::PreciseTimer);
    connect(&fallback_, &QTimer::timeout, this, &PreciseWake::fire);
}

PreciseWake::~PreciseWake() = default;

void PreciseWake::at(Instant instant) {
    active_ = true;
    if (system_ && system_->at(instant)) return;
    // Rounded up so as not to wake early: 2.3 ms left waits 3, an instant past waits 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(instant - std::chrono::steady_clock::now());
    fallback_.start(static_cast<int>(std::clamp<std::int64_t>(wait.count(), 0, 24 * 3600 * 1000)));
}

void PreciseWake::stop() {
    active_ = false;
    fallback_.stop();
    if (system_) system_->stop();
}

void PreciseWake::fire() {
    if (!active_) return;
    // Cleared before the signal, so that a slot calling at() again stays active.
    active_ = false;
    emit woken();
}

}  // namespace kestrova::platform
