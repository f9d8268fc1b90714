#include "realtime_scheduler.h"

#include <algorithm>

namespace kestrova::platform {

RealTimeScheduler::RealTimeScheduler() { clock_.start(); }

RealTimeScheduler::~RealTimeScheduler() = default;

void RealTimeScheduler::armed(TimerId id, const Timer& t) {
    auto& qt = qtimers_[id];
    if (!qt) {
        qt = std::make_unique<QTimer>();
        qt->setSingleShot(true);
        qt->setTimerType(Qt::PreciseTimer);
        QObject::connect(qt.get(), &QTimer::timeout, this, [this, id] { fire(id); });
    }
    qt->start(static_cast<int>(std::max<std::int64_t>(0, t.due - nowMs())));
}

void RealTimeScheduler::disarmed(TimerId id) {
    auto it = qtimers_.find(id);
    if (it == qtimers_.end()) return;
    it->second->stop();
    // A timer removed from inside its own tick must not delete the QTimer that is emitting.
    it->second.release()->deleteLater();
    qtimers_.erase(it);
}

}  // namespace kestrova::platform
