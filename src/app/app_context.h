#pragma once
// What the program's windows share: the timers, the random source, the message box and the two
// program-wide values.
#include "match/match_timers.h"
#include "match/random_source.h"
#include "platform/message_box.h"
#include "platform/scheduler.h"

namespace kestrova::app {

using kestrova::Declarations;

struct AppContext {
    platform::Scheduler& scheduler;
    RandomSource& random;
    platform::MessageBox& messageBox;
    Declarations declarations;
};

}  // namespace kestrova::app
