#pragma once
// What every window of the program shares: the timers, the random source, the message box and
// the two program-wide values.
#include <cstdint>

#include "match/random_source.h"
#include "platform/message_box.h"
#include "platform/scheduler.h"

namespace kestrova::app {

struct Declarations {
    std::int16_t TimeRemaining = 0;  // seconds left, shared by both match windows
    std::int16_t OpponentIndex = 0;  // the chosen opponent, 1-5
};

struct AppContext {
    platform::Scheduler& scheduler;
    RandomSource& random;
    platform::MessageBox& messageBox;
    Declarations declarations;
};

// Ticks that fall due at the same instant run in this order: the game controllers are read, the
// computer decides, the pieces move, contact is tested, the ball flies, and the clock counts.
namespace tick_order {
inline constexpr int kPads = -1;
inline constexpr int kBrain = 0;
inline constexpr int kMovePlayers = 1;
inline constexpr int kBallTap = 2;
inline constexpr int kMoveBall = 3;
inline constexpr int kCountdown = 4;
}  // namespace tick_order

}  // namespace kestrova::app
