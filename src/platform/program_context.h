#pragma once
// What the program's windows share: the timers, the random source, the message box and the two
// program-wide values.
#include "match/match_timers.h"
#include "match/random_source.h"
#include "message_box.h"
#include "timing/scheduler.h"

namespace kestrova::platform {

struct ProgramContext {
    timing::Scheduler& scheduler;
    RandomSource& random;
    MessageBox& messageBox;
    Declarations declarations;
};

}  // namespace kestrova::platform
