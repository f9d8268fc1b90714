#pragma once
// A match window's timers on the program's scheduler: they run the match's ticks on its state,
// tell the scheduler which of them can be seen, and sleep while they provably change nothing.
//
// Seen ticks: the real-time driver wakes the process at their own instants only for ticks that
// can change what is on the screen (or open the result). The movement tick is seen while the
// window is shown and the next tick could move a piece; the ball's while the window is shown; the
// clock's while the match runs; the brain's only while its bearing is shown and would change;
// contact never (a new ball speed shows at the ball's next tick).
//
// Sleep: a window that is hidden and paused (after Exit) changes nothing, once each of its timers
// has ticked without changing the state or drawing a random number since the state last changed:
// then its timers are made dormant and the scheduler skips them. Anything that writes into the
// window, or into what its ticks read, wakes it first; waking runs at once a tick skipped at
// this very instant, so sleeping changes nothing a tick would have done.
#include <array>
#include <functional>

#include "match/match_timers.h"
#include "platform/scheduler.h"

namespace kestrova::app {

class MatchTicks {
public:
    // Adds the timers of `state`'s kind and starts them. `countdown` hears of each clock tick,
    // inside it (a result shown then keeps the tick open).
    MatchTicks(platform::Scheduler& scheduler, RandomSource& random, Declarations& program, MatchState& state,
               std::function<void(ClockTick)> countdown);
    ~MatchTicks();
    MatchTicks(const MatchTicks&) = delete;
    MatchTicks& operator=(const MatchTicks&) = delete;

    // The random source the match draws from: commands draw through it too.
    RandomSource& random() { return random_; }

    // Which ticks can be seen now: is the window on the screen, is the bearing shown.
    void updateSeen(bool shown, bool bearingShown);
    // A key or pad changed what the next movement tick does: it is shown without waiting for the
    // next screen refresh.
    void answerPromptly();

    // The clock's first second comes 2000 ms from now; the next ones take 1000 ms.
    void restartCountdown();
    void secondCounted();
    void stopCountdown();

    // Whether the window is hidden: hidden and paused is the only state in which it may sleep.
    void setHidden(bool hidden) { hidden_ = hidden; }
    void wake();
    bool asleep() const { return asleep_; }

    // Removes the timers for good: nothing ticks after this.
    void retire();

private:
    // The shared random source, counting the numbers drawn through it: a tick that draws one is
    // not idle, whatever it leaves in the state.
    class CountingRandom : public RandomSource {
    public:
        explicit CountingRandom(RandomSource& source) : source_(source) {}
        double next() override {
            ++draws;
            return source_.next();
        }
        void reseedFromClock() override { source_.reseedFromClock(); }
        long draws = 0;

    private:
        RandomSource& source_;
    };

    platform::Scheduler::TimerId& id(MatchTimer timer) { return ids_[static_cast<std::size_t>(timer)]; }
    void tick(MatchTimer timer);
    void noteIdleTick(MatchTimer timer, bool idle);
    void sleep();
    bool nextMoveCanShow() const;

    platform::Scheduler& scheduler_;
    CountingRandom random_;
    Declarations& program_;
    MatchState& state_;
    std::function<void(ClockTick)> countdown_;
    std::array<platform::Scheduler::TimerId, kMatchTimers.size()> ids_{};  // by MatchTimer; 0: none

    bool hidden_ = true;
    unsigned idleTimers_ = 0;  // a bit per timer whose last quiet tick was idle
    bool asleep_ = false;
    bool waking_ = false;
};

}  // namespace kestrova::app
