#pragma once
// Named periodic timers that deliver their ticks on the user-interface thread.
//
// A timer has an interval in ms and is started, stopped and re-timed like a classic form timer:
// starting or re-timing it makes its next tick come one full interval later. A timer never ticks
// inside its own tick (a tick that opens a message box does not fire again until it returns).
//
// Time is virtual: it only passes in advanceTo(), which is the one definition of which tick runs
// when. Ticks run in time order; ticks that fall due at the same instant run in ascending
// `order`, ties in the order the timers were added. Two drivers decide when to advance:
// VirtualClock by hand (tests, tools), platform::RealTimeScheduler from the wall clock on the Qt
// event loop.
//
// The words of the timing code, here and in realtime_scheduler.h and match_ticks.h:
//   advance      running every tick due up to an instant, in order; the clock then reads that instant
//   present      the virtual instant that stands for "now" on the wall clock: wall time since the
//                driver was made, less every stall; the virtual clock has no present of its own
//   catch up     advance to the present, before an input takes effect there; where every tick due
//                by the present has run, a catch-up does nothing at all
//   hold the present  what a tick that hands on input (a pad's reading) does: catch-ups inside it
//                leave the present at the tick's instant
//   seen         a tick that can change what is on the screen (or open a message box): the
//                real-time driver wakes the process at its instant; an unseen tick waits
//   unseen lag   how long an unseen tick may wait for something else to wake the process
//   prompt       a seen tick that answers an input: woken for at its own instant even within a
//                screen refresh of the last picture
//   frame period the refresh period of the fastest screen: seen ticks closer than that to the
//                last picture run unseen
//   stall        a wake-up far later than planned (suspend, a loaded machine, a debugger): the lost
//                wall time is not replayed, virtual time resumes where it stood
//   dormant      a timer whose ticks are skipped, because they provably change nothing (a hidden,
//                paused match window that sleeps); woken, it runs a tick skipped at that instant
//   advance hook what runs after an advance that ran a tick: a match keeps its seen ticks up to
//                date and its window paints there
//   retire       a match window's timers removed for good, as the window is let go
//   shut down    every timer stopped for good, as the program ends
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace kestrova::timing {

class Scheduler {
public:
    using TimerId = int;
    using Tick = std::function<void()>;
    using HookId = int;

    virtual ~Scheduler() = default;
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Adds a stopped timer. `order` ranks ticks due at the same instant (lower runs first).
    TimerId add(std::string name, int intervalMs, int order, Tick tick);
    void remove(TimerId id);

    void start(TimerId id);
    void stop(TimerId id);
    // Re-times the timer; a running timer's next tick comes one new interval from now.
    void setInterval(TimerId id, int intervalMs);

    bool isActive(TimerId id) const;
    int interval(TimerId id) const;
    const std::string& name(TimerId id) const;
    bool contains(TimerId id) const { return timers_.count(id) != 0; }

    // Whether the timer's ticks can change what is on the screen or open a message box. The
    // real-time driver wakes the process for those `lateByMs` after they fall due (to show them
    // together with a tick that follows); the others run in their turn, at their own instants,
    // when it next wakes, at the latest after its unseen lag. It decides when ticks run, never
    // which. New timers are seen.
    void setSeen(TimerId id, bool seen, int lateByMs = 0);

    // The timer's next tick answers an input (a key that sets a flag the tick reads): the real-time
    // driver wakes for it at its own instant even within a screen refresh of the last picture, so
    // that the input shows at the first tick that can show it. Cleared as that tick runs.
    void showNextTickPromptly(TimerId id);

    // A dormant timer's ticks are skipped: its due instants move on and its tick does not run.
    // Only for ticks that provably change nothing. Waking a timer that skipped a tick at this very
    // instant runs that tick now, so a tick whose effect depends on nothing but its instant (a
    // reseed from the clock) leaves exactly the state it would have left had it never slept.
    void setDormant(TimerId id, bool dormant);
    bool isDormant(TimerId id) const;
    // With skipping off, dormant timers tick as any other (to show that skipping changes nothing).
    void setSkipping(bool on) { skipping_ = on; }

    // Stops every timer for good: no tick runs after this, and starts are ignored.
    void shutdown();
    bool isShutDown() const { return shutDown_; }

    // The current instant, in ms since the scheduler was made.
    std::int64_t nowMs() const { return now_; }

    // Runs every tick due up to `instant`, in the order above, then the clock reads `instant` (it
    // never goes back). A tick may itself advance the clock (a message box that stays open a
    // while runs the other timers meanwhile); this advance goes on from where that one left it.
    void advanceTo(std::int64_t instant);

    // Brings the ticks up to the present before something takes effect at that instant. The
    // real-time driver does it itself for the window system's input events (keys, mouse buttons,
    // shortcuts, close, activation), once for each however many widgets see it; the screen flow,
    // a menu command and the pad reader call it for what comes another way (a result box closing,
    // a match window shown before the window system activates it, assistive technology pressing
    // a control, a game controller's reading). Virtual time has no other present: there it does
    // nothing.
    virtual void catchUp() {}

    // Held by a tick that hands input on as events (game controllers, read by a tick of their
    // own): while it is held, catchUp() leaves the present where it is, so that input takes
    // effect at the tick's instant on either driver.
    class HoldPresent {
    public:
        explicit HoldPresent(Scheduler& s) : s_(s) { ++s_.presentHeld_; }
        ~HoldPresent() { --s_.presentHeld_; }
        HoldPresent(const HoldPresent&) = delete;
        HoldPresent& operator=(const HoldPresent&) = delete;

    private:
        Scheduler& s_;
    };
    bool presentHeld() const { return presentHeld_ > 0; }

    // Runs after every advance that ran a tick, nested ones included: a match brings its seen
    // ticks up to date there and its window paints its state, once.
    HookId addAdvanceHook(std::function<void()> hook);
    void removeAdvanceHook(HookId id);

    // The instant the process must next wake: the earliest seen tick due at or after `seenFrom`
    // (those due before it run unseen, in their turn) or a prompt one at its own instant, or an
    // unseen one `unseenLagMs` after it falls due (so no catch-up grows without bound); if no
    // timer changes meanwhile. None if no timer but dormant ones runs.
    std::optional<std::int64_t> nextWake(int unseenLagMs,
                                         std::int64_t seenFrom = std::numeric_limits<std::int64_t>::min()) const;
    // Whether a tick falls due by `instant` that has not run: an advance there would run it.
    bool hasTickDueBy(std::int64_t instant) const;
    // The instant of the last advance in which a seen tick ran: what is on the screen was made
    // then. None before the first.
    std::optional<std::int64_t> lastShownAt() const { return lastShownAt_; }

protected:
    // The timetable changed (a timer removed, started, stopped, re-timed, seen, made prompt or
    // woken), inside a tick or outside one.
    virtual void timetableChanged() {}
    bool advancing() const { return depth_ > 0; }

private:
    struct Timer {
        std::string name;
        int intervalMs = 0;
        int order = 0;
        Tick tick;
        bool active = false;
        bool running = false;  // inside its own tick
        bool seen = true;
        bool prompt = false;  // the next tick is shown without waiting for the next refresh
        int lateByMs = 0;
        bool dormant = false;
        std::int64_t due = 0;         // next tick, while active
        std::int64_t skippedAt = -1;  // the last instant whose tick was skipped
    };

    bool sleeps(const Timer& t) const { return skipping_ && t.dormant; }
    void arm(Timer& t) {
        t.active = true;
        t.due = now_ + t.intervalMs;
    }
    // Runs one tick of the timer if it is active and not already inside its own tick, then
    // schedules its next tick (never in the past).
    void fire(TimerId id);

    std::map<TimerId, Timer> timers_;
    std::map<HookId, std::function<void()>> hooks_;
    std::int64_t now_ = 0;
    TimerId nextId_ = 1;
    HookId nextHook_ = 1;
    int depth_ = 0;  // advances in progress, nested ones included
    int presentHeld_ = 0;
    std::int64_t ticksRun_ = 0;
    std::int64_t seenTicksRun_ = 0;
    std::optional<std::int64_t> lastShownAt_;
    bool shutDown_ = false;
    bool skipping_ = true;
};

}  // namespace kestrova::timing
