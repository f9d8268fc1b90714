/*
 * Routes each timer's tick to its one rule function, passing the shared seconds or opponent index
 * only where needed.
 */
#include "match_timers.h"

namespace kestrova {

ClockTick runTick(MatchTimer timer, MatchState& s, Declarations& program, RandomSource& random, BrainStep brain) {
    switch (timer) {
        case MatchTimer::Brain: brain(s, program.OpponentIndex, random); break;
        case MatchTimer::MovePlayers: movementTick(s); break;
        case MatchTimer::BallTap: ballTapTick(s); break;
        case MatchTimer::MoveBall: ballTick(s, random); break;
        case MatchTimer::Countdown: return clockTick(s, program.TimeRemaining);
    }
    // Both flags stay false here, so a goal returned by ballTick goes unreported.
    return {};
}

}  // namespace kestrova
