#pragma once
// The computer's brain: it steers Red in the one-player window by writing Red's key flags,
// exactly as a keyboard would; the movement tick then moves Red.
#include <cstdint>

#include "match/match_state.h"
#include "match/random_source.h"

namespace kestrova {

// One brain tick: clear Red's flags, record the ball's bearing from Red in s.direction and run
// the level of the chosen opponent (1-5; any other value runs none).
void brainTick(MatchState& s, int opponentIndex, RandomSource& random);

// Direction codes 1-8, clockwise from up; sets Red's flags for it to "Down" (never to "Up").
// `piece` is not used: the flags set are always Red's.
void SetPlayerDirection2(MatchState& s, const Piece& piece, int direction);

// Steer Red one compass direction towards the ball as seen from `piece` (callers pass Red).
void MovePlayerTowardsBall(MatchState& s, const Piece& piece);

// Steer Red one compass direction towards `target`.
void MoveRedTowardsX(MatchState& s, const Piece& target);

// Horizontal band of the pitch: 1 for Top <= 2760, 2 for Top <= 5040, else 3.
std::int16_t Section(const Piece& piece);

}  // namespace kestrova
