#pragma once
// Two read-only geometry queries between rectangles of the pitch.
#include <cstdint>

#include "match/match_state.h"

namespace kestrova {

// The bearing of target's centre seen from reference's centre on a 16-point compass,
// 1 straight up and clockwise to 16; 0 when the centres coincide.
std::int16_t RelativeSector(const Piece& reference, const Piece& target);

// Distance in twips between a point of a and a point of b. Anchor codes: 1 top-left,
// 2 top-right, 3 bottom-right, 4 bottom-left, any other value the centre.
float AnchorDistance(const Piece& a, const Piece& b, std::int16_t anchorA, std::int16_t anchorB);

}  // namespace kestrova
