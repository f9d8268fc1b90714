#pragma once
// The game's scheduler: each timer is a precise single-shot Qt timer, re-armed for its next due
// time after every tick, so periods do not drift and a timer never fires inside its own tick
// while the other timers go on ticking (for instance under an open message box).
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

#include "scheduler.h"

namespace kestrova::platform {

class RealTimeScheduler : public QObject, public Scheduler {
public:
    RealTimeScheduler();
    ~RealTimeScheduler() override;
    std::int64_t nowMs() const override { return clock_.elapsed(); }

protected:
    void armed(TimerId id, const Timer& t) override;
    void disarmed(TimerId id) override;

private:
    QElapsedTimer clock_;
    std::map<TimerId, std::unique_ptr<QTimer>> qtimers_;
};

}  // namespace kestrova::platform
