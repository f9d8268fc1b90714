#pragma once
// A scheduler driven by hand: time only passes in advance(). A tick may itself advance the clock
// (a stand-in for a message box that stays open a while); its own timer does not fire inside it.
#include "scheduler.h"

namespace kestrova::timing {

class VirtualClock : public Scheduler {
public:
    // Runs every tick that falls due within the next `ms` milliseconds, then sets the clock there.
    void advance(std::int64_t ms) { advanceTo(nowMs() + (ms > 0 ? ms : 0)); }
};

}  // namespace kestrova::timing
