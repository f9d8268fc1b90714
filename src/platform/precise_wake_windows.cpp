#include <windows.h>

#include <QWinEventNotifier>
#include <algorithm>
#include <cstdint>

#include "precise_wake.h"

namespace kestrova::platform {
namespace {

// A waitable timer, high-resolution where Windows has them (Windows 10 1803 and later): it ends a
// wait at its instant rather than at the next tick of the system's 15.6 ms clock. Armed for a
// wait relative to now, in the 100 ns units of Windows, rounded up so as never to wake early.
class WaitableTimer : public PreciseWake::SystemTimer {
public:
    // Queued: the notifier watches the timer again only once its signal has returned, and a wake
    // can open a nested loop (the result box) in which the match's timers must go on waking.
    WaitableTimer(HANDLE timer, std::function<void()> woken) : timer_(timer), notifier_(timer) {
        QObject::connect(
            &notifier_, &QWinEventNotifier::activated, &notifier_, [woken = std::move(woken)] { woken(); },
            Qt::QueuedConnection);
    }
    ~WaitableTimer() override {
        notifier_.setEnabled(false);
        CloseHandle(timer_);
    }

    bool at(PreciseWake::Instant instant) override {
        using Units = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
        const auto wait = std::chrono::ceil<Units>(instant - std::chrono::steady_clock::now()).count();
        LARGE_INTEGER due;
        due.QuadPart = -std::max<std::int64_t>(wait, 1);  // negative: relative to now
        return SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE) != 0;
    }

    void stop() override { CancelWaitableTimer(timer_); }

private:
    HANDLE timer_;
    QWinEventNotifier notifier_;
};

}  // namespace

std::unique_ptr<PreciseWake::SystemTimer> PreciseWake::makeSystemTimer(std::function<void()> woken) {
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (!timer) timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);  // older Windows
    if (!timer) return nullptr;
    return std::make_unique<WaitableTimer>(timer, std::move(woken));
}

}  // namespace kestrova::platform
