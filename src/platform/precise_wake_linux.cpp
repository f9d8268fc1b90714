#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cstdint>

#include "precise_wake.h"

namespace kestrova::platform {
namespace {

// A timerfd on CLOCK_MONOTONIC, which std::chrono::steady_clock is on Linux, armed for the
// absolute instant.
class TimerFd : public PreciseWake::SystemTimer {
public:
    TimerFd(int fd, std::function<void()> woken) : fd_(fd), notifier_(fd, QSocketNotifier::Read) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this, woken = std::move(woken)] {
            std::uint64_t expirations = 0;
            if (read(fd_, &expirations, sizeof expirations) == sizeof expirations) woken();
        });
    }
    ~TimerFd() override {
        notifier_.setEnabled(false);
        close(fd_);
    }

    bool at(PreciseWake::Instant instant) override {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(instant.time_since_epoch()).count();
        itimerspec when{};
        // Zero would disarm the timer: an instant at or before the clock's start is "at once".
        when.it_value.tv_sec = ns > 0 ? ns / 1'000'000'000 : 0;
        when.it_value.tv_nsec = ns > 0 ? ns % 1'000'000'000 : 1;
        return timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr) == 0;
    }

    void stop() override {
        const itimerspec never{};
        timerfd_settime(fd_, 0, &never, nullptr);
    }

private:
    int fd_;
    QSocketNotifier notifier_;
};

}  // namespace

std::unique_ptr<PreciseWake::SystemTimer> PreciseWake::makeSystemTimer(std::function<void()> woken) {
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_unique<TimerFd>(fd, std::move(woken));
}

}  // namespace kestrova::platform
