#pragma once
// Named periodic timers that deliver their ticks on the user-interface thread.
//
// A timer has an interval in ms and is started, stopped and re-timed like a classic form timer:
// starting or re-timing it makes its next tick come one full interval later. A timer has at most
// one tick pending: a tick that comes late is not made up for, and a timer never ticks inside its
// own tick (a tick that opens a message box does not fire again until it returns).
//
// Two drivers: RealTimeScheduler runs on the Qt event loop; VirtualClock is advanced by hand and
// runs the ticks that fall due at one instant in ascending `order`, ties in the order the timers
// were added.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace kestrova::platform {

class Scheduler {
public:
    using TimerId = int;
    using Tick = std::function<void()>;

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

    // Stops every timer for good: no tick runs after this, and starts are ignored.
    void shutdown();
    bool isShutDown() const { return shutDown_; }

    // Milliseconds since the scheduler was made.
    virtual std::int64_t nowMs() const = 0;

protected:
    struct Timer {
        std::string name;
        int intervalMs = 0;
        int order = 0;
        Tick tick;
        bool active = false;
        bool running = false;  // inside its own tick
        std::int64_t due = 0;  // next tick, while active
    };

    // Driver hooks: the timer was (re)armed for `due`, or disarmed.
    virtual void armed(TimerId id, const Timer& t) = 0;
    virtual void disarmed(TimerId id) = 0;

    // Runs one tick of the timer if it is active and not already inside its own tick,
    // then schedules its next tick (never in the past). Returns false if nothing ran.
    bool fire(TimerId id);

    std::map<TimerId, Timer> timers_;

private:
    void arm(TimerId id, Timer& t);
    TimerId nextId_ = 1;
    bool shutDown_ = false;
};

}  // namespace kestrova::platform
