#pragma once
// The game's scheduler: the virtual clock's tick sequence, advanced to the wall-clock present
// whenever the process wakes, on the Qt event loop.
//
// Virtual time is the wall time since the driver was made, less every stall. The process wakes
// from one timer, armed for the very instant a tick's millisecond begins (PreciseWake: a QTimer
// would count whole milliseconds from when it was armed, up to one after that instant) when the
// event loop is about to sleep (nested loops such as an open message box included) and whenever
// the timetable changes, for the earliest seen tick;
// unseen ticks wait at most kUnseenLagMs and run in their turn at their own instants when
// something wakes the process.
// Key, mouse-button, shortcut, close, activation and deactivation events first bring the ticks
// up to their instant, so a key press is seen by the first movement tick after it, as on the
// virtual clock: one catch-up an event, however many widgets it passes.
//
// Frames: a screen shows one picture per refresh. With a frame period set, the process wakes
// for a seen tick no sooner than one period after the last advance that ran one (the last
// picture made): the seen ticks due before then run in their turn, unseen, and it wakes for the
// first seen tick due from then on and paints the state of that instant. So no picture is made
// that the screen has no refresh to show. On a 60 Hz screen the 100 movement ticks a second
// become 50 pictures, each two ticks on from the last; a screen that refreshes every 10 ms or
// faster gets each of them. A tick that answers an input (a key that sets a flag the next
// movement tick reads) is not held back: the input shows at the first tick that can show it.
// Which ticks run, and at which instants, is the same with a frame period as without.
//
//     ms          0    10    20    30    40    50    60    70
//     movement    |     |     |     |     |     |     |     |
//     ball        |                       |                       (both seen: the window is shown)
//     wake-ups    W           W           W           W           each picture two steps on
//     a key                     k 23
//     wake-ups    W           W     P 30        W 50              the press at 23 shows at 30;
//                                                                 the next picture a period on
//
// Unseen ticks (contact, the brain's flags, a hidden window's) run at their own instants
// whenever something else wakes the process; on their own they wake it only kUnseenLagMs after
// they fall due. A window that sleeps (see timing::MatchTicks) makes its timers dormant: skipped, they
// wake nothing.
//
// Stalls: when the process wakes more than kStallBoundMs after the instant it should have woken
// (suspend and resume, a loaded machine, a debugger), the lost time is not replayed: virtual
// time resumes at that instant and the lost wall time is added to the stall.
//
// Game controllers are read by a timer of their own (input::PadInput): seen and running at the
// movement tick's rate while a pad is connected and a window of ours is active; every 100 ms for
// 2 s after a change among the input devices; stopped otherwise. Their readings land on exact
// virtual instants, on either driver.
#include <QObject>
#include <chrono>
#include <optional>

#include "precise_wake.h"
#include "timing/scheduler.h"

namespace kestrova::platform {

// A monotonic wall clock in ms, injected so that tests set the wall time the driver reads.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t nowMs() const = 0;
    // The instant of the steady clock at which nowMs() comes to `ms`, where the clock is the
    // steady one: the driver wakes for it to the microsecond.
    virtual std::optional<std::chrono::steady_clock::time_point> instantOf(std::int64_t) const { return {}; }
};

class SteadyWallClock : public WallClock {
public:
    std::int64_t nowMs() const override {
        return std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    }
    std::optional<std::chrono::steady_clock::time_point> instantOf(std::int64_t ms) const override {
        return start_ + std::chrono::milliseconds(ms);
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class RealTimeScheduler : public QObject, public timing::Scheduler {
public:
    static constexpr int kStallBoundMs = 100;
    static constexpr int kUnseenLagMs = 1000;

    // Watches the application's events and its event loop; needs the QCoreApplication.
    explicit RealTimeScheduler(const WallClock* wall = nullptr);

    // Advances to the present (wall time less the stalls), unless a tick holds the present or no
    // tick is left to run by it.
    void catchUp() override;
    // What the wake-up timer runs: advance to the present (even while a tick holds it), then arm
    // for the next wake-up.
    void wakeUp();
    // Wall time lost to stalls so far.
    std::int64_t stalledMs() const { return offset_ - origin_; }

    // The refresh period of the fastest screen in ms; 0 wakes for every seen tick.
    void setFramePeriod(double ms);
    // The virtual instant the process next wakes for: the next wake of the tick sequence, a seen
    // tick put off to a period after the last picture. None if nothing runs.
    std::optional<std::int64_t> plannedWake() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timetableChanged() override;

private:
    std::int64_t present() const;
    void advanceToPresent();
    void arm();

    SteadyWallClock steady_;
    const WallClock& wall_;
    std::int64_t origin_;  // wall time at virtual 0
    std::int64_t offset_;  // virtual time = wall time - offset
    PreciseWake wake_;
    std::optional<std::int64_t> armedFor_;
    std::int64_t framePeriodUs_ = 0;
};

}  // namespace kestrova::platform
