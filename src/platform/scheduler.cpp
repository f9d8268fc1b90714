#include "scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace kestrova::platform {

Scheduler::TimerId Scheduler::add(std::string name, int intervalMs, int order, Tick tick) {
    const TimerId id = nextId_++;
    Timer t;
    t.name = std::move(name);
    t.intervalMs = std::max(1, intervalMs);
    t.order = order;
    t.tick = std::move(tick);
    timers_.emplace(id, std::move(t));
    return id;
}

void Scheduler::remove(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    if (it->second.active) disarmed(id);
    timers_.erase(it);
}

void Scheduler::arm(TimerId id, Timer& t) {
    t.active = true;
    t.due = nowMs() + t.intervalMs;
    armed(id, t);
}

void Scheduler::start(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || shutDown_) return;
    arm(id, it->second);
}

void Scheduler::stop(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || !it->second.active) return;
    it->second.active = false;
    disarmed(id);
}

void Scheduler::setInterval(TimerId id, int intervalMs) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second.intervalMs = std::max(1, intervalMs);
    if (it->second.active) arm(id, it->second);
}

bool Scheduler::isActive(TimerId id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.active;
}

int Scheduler::interval(TimerId id) const {
    auto it = timers_.find(id);
    return it == timers_.end() ? 0 : it->second.intervalMs;
}

const std::string& Scheduler::name(TimerId id) const {
    auto it = timers_.find(id);
    if (it == timers_.end()) throw std::out_of_range("no such timer");
    return it->second.name;
}

void Scheduler::shutdown() {
    shutDown_ = true;
    for (auto& [id, t] : timers_) {
        if (t.active) {
            t.active = false;
            disarmed(id);
        }
    }
}

bool Scheduler::fire(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || shutDown_) return false;
    Timer& t = it->second;
    if (!t.active || t.running) return false;
    const std::int64_t dueBefore = t.due;
    const int intervalBefore = t.intervalMs;
    t.running = true;
    Tick tick = t.tick;  // the tick may remove its own timer
    tick();
    it = timers_.find(id);
    if (it == timers_.end()) return true;
    Timer& after = it->second;
    after.running = false;
    // A tick that stopped, restarted or re-timed its own timer has already set the next due time.
    if (!after.active) return true;
    if (after.due == dueBefore && after.intervalMs == intervalBefore) {
        // A late tick is not made up for: the next one comes a full interval after this one ran.
        after.due = dueBefore + after.intervalMs;
        if (after.due < nowMs()) after.due = nowMs() + after.intervalMs;
    }
    // Re-arm even when the tick (or another handler meanwhile) re-timed the timer: a driver
    // wake-up that came while the tick ran was dropped above.
    armed(id, after);
    return true;
}

}  // namespace kestrova::platform
