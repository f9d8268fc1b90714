#include "scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace kestrova::timing {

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
    if (timers_.erase(id)) timetableChanged();
}

void Scheduler::start(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || shutDown_) return;
    arm(it->second);
    timetableChanged();
}

void Scheduler::stop(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second.active = false;
    timetableChanged();
}

void Scheduler::setInterval(TimerId id, int intervalMs) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second.intervalMs = std::max(1, intervalMs);
    if (it->second.active) arm(it->second);
    timetableChanged();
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

void Scheduler::setSeen(TimerId id, bool seen, int lateByMs) {
    auto it = timers_.find(id);
    if (it == timers_.end() || (it->second.seen == seen && it->second.lateByMs == lateByMs)) return;
    it->second.seen = seen;
    it->second.lateByMs = lateByMs;
    timetableChanged();
}

void Scheduler::showNextTickPromptly(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || it->second.prompt) return;
    it->second.prompt = true;
    timetableChanged();
}

void Scheduler::setDormant(TimerId id, bool dormant) {
    auto it = timers_.find(id);
    if (it == timers_.end() || it->second.dormant == dormant) return;
    Timer& t = it->second;
    const bool wasAsleep = sleeps(t);
    t.dormant = dormant;
    if (wasAsleep && t.active && t.skippedAt == now_) {
        // The tick skipped at this instant runs now, and the next one comes when it would have.
        t.due = now_;
        fire(id);
    }
    timetableChanged();
}

bool Scheduler::isDormant(TimerId id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.dormant;
}

void Scheduler::shutdown() {
    shutDown_ = true;
    for (auto& [id, t] : timers_) t.active = false;
}

void Scheduler::advanceTo(std::int64_t instant) {
    ++depth_;
    const std::int64_t seenBefore = seenTicksRun_;
    const std::int64_t ranBefore = ticksRun_;
    while (!shutDown_) {
        TimerId next = 0;
        Timer* best = nullptr;
        for (auto& [id, t] : timers_) {
            if (!t.active || t.running || t.due > instant) continue;
            if (!best || std::tie(t.due, t.order, id) < std::tie(best->due, best->order, next)) {
                best = &t;
                next = id;
            }
        }
        if (!best) break;
        now_ = std::max(now_, best->due);
        if (sleeps(*best)) {
            // Skip every tick of this timer up to the end of the advance in one step.
            best->skippedAt = best->due + (instant - best->due) / best->intervalMs * best->intervalMs;
            best->due = best->skippedAt + best->intervalMs;
            continue;
        }
        fire(next);
    }
    now_ = std::max(now_, instant);
    if (seenTicksRun_ != seenBefore) lastShownAt_ = now_;
    --depth_;
    if (ticksRun_ == ranBefore) return;  // nothing changed: nothing to show
    std::vector<std::function<void()>> hooks;
    for (const auto& [id, hook] : hooks_) hooks.push_back(hook);
    for (const auto& hook : hooks) hook();
}

Scheduler::HookId Scheduler::addAdvanceHook(std::function<void()> hook) {
    const HookId id = nextHook_++;
    hooks_.emplace(id, std::move(hook));
    return id;
}

void Scheduler::removeAdvanceHook(HookId id) { hooks_.erase(id); }

bool Scheduler::hasTickDueBy(std::int64_t instant) const {
    for (const auto& [id, t] : timers_) {
        if (t.active && !t.running && t.due <= instant) return true;
    }
    return false;
}

std::optional<std::int64_t> Scheduler::nextWake(int unseenLagMs, std::int64_t seenFrom) const {
    std::optional<std::int64_t> wake;
    for (const auto& [id, t] : timers_) {
        if (!t.active || t.running || sleeps(t)) continue;
        std::int64_t at = t.due + (t.seen ? t.lateByMs : unseenLagMs);
        // The first of its ticks from `seenFrom` on.
        if (t.seen && !t.prompt && at < seenFrom)
            at += (seenFrom - at + t.intervalMs - 1) / t.intervalMs * t.intervalMs;
        if (!wake || at < *wake) wake = at;
    }
    return wake;
}

void Scheduler::fire(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || shutDown_) return;
    Timer& t = it->second;
    if (!t.active || t.running) return;
    const std::int64_t dueBefore = t.due;
    const int intervalBefore = t.intervalMs;
    t.running = true;
    t.prompt = false;
    ++ticksRun_;
    if (t.seen) ++seenTicksRun_;
    // Held outside the timer while it runs: the tick may remove its own timer. (A timer never
    // runs inside its own tick, so nothing else calls it meanwhile.)
    Tick tick = std::move(t.tick);
    tick();
    it = timers_.find(id);
    if (it == timers_.end()) return;
    Timer& after = it->second;
    after.tick = std::move(tick);
    after.running = false;
    // A tick that stopped, restarted or re-timed its own timer has already set the next due time.
    if (!after.active || after.due != dueBefore || after.intervalMs != intervalBefore) return;
    // A tick that stood open past its next due instant (a message box) is not made up for: the
    // next one comes a full interval after it returned.
    after.due = dueBefore + after.intervalMs;
    if (after.due < now_) after.due = now_ + after.intervalMs;
}

}  // namespace kestrova::timing
