#pragma once
// A scheduler driven by hand: time only passes in advance(). Ticks that fall due at the same
// instant run in ascending timer order, ties in the order the timers were added. A tick may
// itself advance the clock (a stand-in for a message box that stays open a while); its own timer
// does not fire inside it.
#include "scheduler.h"

namespace kestrova::platform {

class VirtualClock : public Scheduler {
public:
    std::int64_t nowMs() const override { return now_; }
    // Runs every tick that falls due within the next `ms` milliseconds, then sets the clock there.
    void advance(std::int64_t ms);

protected:
    void armed(TimerId, const Timer&) override {}
    void disarmed(TimerId) override {}

private:
    std::int64_t now_ = 0;
};

}  // namespace kestrova::platform
