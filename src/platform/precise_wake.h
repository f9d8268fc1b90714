#pragma once
// Wakes the Qt event loop at an instant of the steady clock, to the microsecond: a QTimer counts
// whole milliseconds from when it is started, so it comes up to a millisecond after the instant
// it stands for. On Linux a timerfd, armed for the absolute instant, is watched by the event loop;
// elsewhere, or where no timerfd can be had, a QTimer rounds the wait up to whole milliseconds.
#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>

class QSocketNotifier;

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

private:
    void fire();

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer fallback_;
    bool active_ = false;
};

}  // namespace kestrova::platform
