/*
 * Turns a requested instant into one woken() signal, through a timerfd where one can be armed and
 * a QTimer otherwise. Both sources end in fire(), where active_ keeps a stopped or already
 * delivered wake-up silent.
 */
#include "precise_wake.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace kestrova::platform {

PreciseWake::PreciseWake(QObject* parent) : QObject(parent) {
    fallback_.setSingleShot(true);
    fallback_.setTimerType(Qt::PreciseTimer);
    connect(&fallback_, &QTimer::timeout, this, &PreciseWake::fire);
#if defined(__linux__)
    // std::chrono::steady_clock is CLOCK_MONOTONIC on Linux.
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
            std::uint64_t expirations = 0;
            // Reading resets the expiration count, which quiets the notifier; if the timer was
            // re-armed meanwhile, the non-blocking read fails and nothing fires.
            if (read(fd_, &expirations, sizeof expirations) == sizeof expirations) fire();
        });
    }
#endif
}

PreciseWake::~PreciseWake() {
    // The notifier must go before the descriptor it watches is closed.
    notifier_.reset();
#if defined(__linux__)
    if (fd_ >= 0) close(fd_);
#endif
}

void PreciseWake::at(Instant instant) {
    active_ = true;
#if defined(__linux__)
    if (fd_ >= 0) {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(instant.time_since_epoch()).count();
        itimerspec when{};
        // Zero would disarm the timer: an instant at or before the clock's start is "at once".
        when.it_value.tv_sec = ns > 0 ? ns / 1'000'000'000 : 0;
        when.it_value.tv_nsec = ns > 0 ? ns % 1'000'000'000 : 1;
        if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr) == 0) return;
    }
#endif
    // Rounded up so as not to wake early: 2.3 ms left becomes 3, and a past instant is clamped to
    // 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(instant - std::chrono::steady_clock::now());
    fallback_.start(static_cast<int>(std::clamp<std::int64_t>(wait.count(), 0, 24 * 3600 * 1000)));
}

void PreciseWake::stop() {
    active_ = false;
    fallback_.stop();
#if defined(__linux__)
    if (fd_ >= 0) {
        const itimerspec never{};
        timerfd_settime(fd_, 0, &never, nullptr);
    }
#endif
}

void PreciseWake::fire() {
    if (!active_) return;
    // Cleared before the signal, so that a slot calling at() keeps its new wake-up active.
    active_ = false;
    emit woken();
}

}  // namespace kestrova::platform
