#pragma once
// A match's timers on a scheduler: the timer table (match/match_timers.h) wired onto it, in the
// one place the game, the tests and the benchmarks share. The ticks run the match's rules on its
// state; MatchTicks also tells the scheduler which of them can be seen, and lets them sleep while
// they provably change nothing. (The words are explained in scheduler.h.)
//
// Seen ticks: the movement tick is seen while the window is on the screen and the next tick could
// move a piece; the ball's while the window is on the screen; the clock's while the match runs;
// the brain's only while its bearing is shown and would change; contact never (a new ball speed
// shows at the ball's next tick). Brought up to date after every advance that ran a tick, and
// whenever the owner says its state or its window changed (updateSeen()).
//
// Sleep: a match whose window is hidden and paused (after Exit) changes nothing, once each of its
// timers has ticked without changing the state or drawing a random number since the state last
// changed: then its timers are made dormant and the scheduler skips them. Anything that writes
// into the match, or into what its ticks read, wakes it first; waking runs at once a tick skipped
// at this very instant, so sleeping changes nothing a tick would have done. A match with no
// window to hide it never sleeps.
#include <array>
#include <functional>

#include "match/match_timers.h"
#include "scheduler.h"

namespace kestrova::timing {

class MatchTicks {
public:
    // Hears that the clock ran out, inside the clock's tick: a result shown then keeps the tick
    // open, and the other timers tick behind it.
    using MatchOver = std::function<void()>;
    // Hears of each tick once it has run (tests and benchmarks count them); for the clock's,
    // whether a second was counted and whether the match is now over.
    using TickHeard = std::function<void(MatchTimer timer, const ClockTick& clock)>;

    // Adds the timers of `state`'s kind and starts them.
    MatchTicks(Scheduler& scheduler, RandomSource& random, Declarations& program, MatchState& state,
               MatchOver matchOver, TickHeard heard = {});
    ~MatchTicks();
    MatchTicks(const MatchTicks&) = delete;
    MatchTicks& operator=(const MatchTicks&) = delete;

    // The random source the match draws from: commands draw through it too.
    RandomSource& random() { return random_; }

    // The match's window: whether it is shown, and minimised. Hidden, the match may sleep; shown
    // and not minimised, it is on the screen and its moves are seen.
    void setVisibility(bool visible, bool minimised);
    // Whether the one-player window shows the computer's bearing (while Ctrl is held).
    void setBearingShown(bool shown);
    // Tells the scheduler which ticks can be seen now, for the state as it stands.
    void updateSeen();
    // A key or pad changed what the next movement tick does: it is shown without waiting for the
    // next screen refresh.
    void answerPromptly();

    // The clock's first second comes 2000 ms from now; the next ones take 1000 ms.
    void restartCountdown();
    void stopCountdown();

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

    Scheduler::TimerId& id(MatchTimer timer) { return ids_[static_cast<std::size_t>(timer)]; }
    void tick(MatchTimer timer);
    void noteIdleTick(MatchTimer timer, bool idle);
    void sleep();
    bool nextMoveCanShow() const;

    Scheduler& scheduler_;
    CountingRandom random_;
    Declarations& program_;
    MatchState& state_;
    MatchOver matchOver_;
    TickHeard heard_;
    std::array<Scheduler::TimerId, kMatchTimers.size()> ids_{};  // by MatchTimer; 0: none
    Scheduler::HookId seenHook_ = 0;

    bool hidden_ = false;
    bool onScreen_ = false;
    bool bearingShown_ = false;
    unsigned idleTimers_ = 0;  // a bit per timer whose last quiet tick was idle
    bool asleep_ = false;
    bool waking_ = false;
};

}  // namespace kestrova::timing
