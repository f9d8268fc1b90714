#pragma once
// The five opponent levels. Each runs inside a brain tick after Red's flags were cleared,
// and only ever sets Red's flags to "Down".
#include "match/match_state.h"
#include "match/random_source.h"

namespace kestrova {

void Intelligence1(MatchState& s);
void Intelligence2(MatchState& s, RandomSource& random);
void Intelligence3(MatchState& s);
void Intelligence4(MatchState& s, RandomSource& random);
void Intelligence5(MatchState& s, RandomSource& random);

}  // namespace kestrova
