#include "match_ticks.h"

#include "opponent/brain.h"
#include "opponent/game_library.h"
#include "trace.h"

namespace kestrova::timing {

MatchTicks::MatchTicks(Scheduler& scheduler, RandomSource& random, Declarations& program, MatchState& state,
                       MatchOver matchOver, TickHeard heard)
    : scheduler_(scheduler),
      random_(random),
      program_(program),
      state_(state),
      matchOver_(std::move(matchOver)),
      heard_(std::move(heard)) {
    for (const MatchTimerEntry& entry : kMatchTimers) {
        if (entry.onePlayerOnly && !state_.onePlayer()) continue;
        id(entry.timer) = scheduler_.add(entry.name, entry.intervalMs, entry.order,
                                         [this, timer = entry.timer] { tick(timer); });
    }
    for (auto timer : ids_) {
        if (timer) scheduler_.start(timer);
    }
    seenHook_ = scheduler_.addAdvanceHook([this] { updateSeen(); });
}

MatchTicks::~MatchTicks() { retire(); }

void MatchTicks::retire() {
    scheduler_.removeAdvanceHook(seenHook_);
    seenHook_ = 0;
    for (auto& timer : ids_) {
        if (timer) scheduler_.remove(timer);
        timer = 0;
    }
}

void MatchTicks::tick(MatchTimer timer) {
    if (timer == MatchTimer::MovePlayers) trace::mark(trace::Mark::MovementTick, scheduler_.nowMs());
    ClockTick clock;
    if (hidden_ && state_.paused) {
        // A quiet tick: whether it changed anything tells whether the match may sleep.
        const MatchState before = state_;
        const long draws = random_.draws;
        clock = runTick(timer, state_, program_, random_, brainTick);
        noteIdleTick(timer, state_ == before && random_.draws == draws);
    } else {
        idleTimers_ = 0;
        clock = runTick(timer, state_, program_, random_, brainTick);
    }
    if (heard_) heard_(timer, clock);
    if (!clock.counted) return;
    scheduler_.setInterval(id(MatchTimer::Countdown), pitch::kSecondMs);
    if (!clock.matchOver) return;
    // The result may be shown inside this tick, with the other timers ticking behind it: they
    // wake the process as a paused match asks.
    updateSeen();
    if (matchOver_) matchOver_();
}

// Every timer has ticked in this very state and left it as it was: no later tick can change it.
void MatchTicks::noteIdleTick(MatchTimer timer, bool idle) {
    idleTimers_ = idle ? idleTimers_ | (1u << static_cast<unsigned>(timer)) : 0;
    unsigned all = 0;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (ids_[i]) all |= 1u << i;
    }
    if (idleTimers_ == all && !waking_) sleep();
}

void MatchTicks::sleep() {
    asleep_ = true;
    for (auto timer : ids_) {
        if (timer) scheduler_.setDormant(timer, true);
    }
}

void MatchTicks::wake() {
    idleTimers_ = 0;
    if (!asleep_) return;
    asleep_ = false;
    // In the same-instant order: a tick skipped at this instant runs now.
    waking_ = true;
    for (auto timer : ids_) {
        if (timer) scheduler_.setDormant(timer, false);
    }
    waking_ = false;
}

void MatchTicks::setVisibility(bool visible, bool minimised) {
    hidden_ = !visible;
    onScreen_ = visible && !minimised;
}

void MatchTicks::setBearingShown(bool shown) { bearingShown_ = shown; }

void MatchTicks::updateSeen() {
    if (!id(MatchTimer::MovePlayers)) return;  // retired
    // While the bearing is shown, a move is shown 1 ms late, with the bearing the brain's next
    // tick computes for it; the bearing changes only when a piece has moved since.
    const int withBearing = bearingShown_ ? 1 : 0;
    scheduler_.setSeen(id(MatchTimer::MovePlayers), onScreen_ && nextMoveCanShow(), withBearing);
    scheduler_.setSeen(id(MatchTimer::MoveBall), onScreen_, withBearing);
    scheduler_.setSeen(id(MatchTimer::BallTap), false);
    scheduler_.setSeen(id(MatchTimer::Countdown), !state_.paused);
    if (const auto brain = id(MatchTimer::Brain)) {
        scheduler_.setSeen(brain, bearingShown_ && RelativeSector(state_.red, state_.ball) != state_.direction);
    }
}

// In the two-player window only keys and pads set the flags, and each of their commands updates
// what is seen: the next movement tick shows something only if it would move a piece now. In the
// one-player window the computer may set Red's flags at any of its ticks.
bool MatchTicks::nextMoveCanShow() const {
    if (state_.paused) return false;
    if (state_.onePlayer()) return true;
    MatchState next = state_;
    movementTick(next);
    return !(next == state_);
}

void MatchTicks::answerPromptly() { scheduler_.showNextTickPromptly(id(MatchTimer::MovePlayers)); }

void MatchTicks::restartCountdown() {
    const auto clock = id(MatchTimer::Countdown);
    scheduler_.stop(clock);
    scheduler_.setInterval(clock, pitch::kFirstSecondMs);
    scheduler_.start(clock);
}

void MatchTicks::stopCountdown() { scheduler_.stop(id(MatchTimer::Countdown)); }

}  // namespace kestrova::timing
