#pragma once
// Wakes the Qt event loop at an instant of the steady clock, to the microsecond: a QTimer counts
// whole milliseconds from when it is started, so it comes up to a millisecond after the instant
// it stands for. The system's own timer is armed for the instant and watched by the event loop: on
// Linux a timerfd (precise_wake_linux.cpp), on Windows a high-resolution waitable timer
// (precise_wake_windows.cpp). Where none can be had, a QTimer rounds the wait up to whole
// milliseconds.
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

namespace kestrova::platform {

class PreciseWake : public QObject {
    Q_OBJECT
public:
    using Instant = std::chrono::steady_clock::time_point;

    explicit PreciseWake(QObject* parent = nullptr);
    ~PreciseWake() override;

    // Wakes once, at `instant` or as soon after as the system can; an instant past wakes at once.
    // A later call moves the wake-up.
    void at(Instant instant);
    void stop();
    bool isActive() const { return active_; }

signals:
    void woken();

public:
    // The system's timer, one form for each system.
    class SystemTimer {
    public:
        virtual ~SystemTimer() = default;
        // Arms the timer for the instant; false where it could not be armed.
        virtual bool at(Instant instant) = 0;
        virtual void stop() = 0;
    };
    // Null where the system has none to give; `woken` is called on the event loop's thread.
    static std::unique_ptr<SystemTimer> makeSystemTimer(std::function<void()> woken);

private:
    void fire();

    std::unique_ptr<SystemTimer> system_;
    QTimer fallback_;
    bool active_ = false;
};

}  // namespace kestrova::platform
