#include "brain.h"

#include "game_library.h"
#include "levels.h"

namespace kestrova {
namespace {

// The direction that steering takes for a bearing: straight bearings keep their direction,
// the ones between a straight bearing and a diagonal take the diagonal, and a bearing with
// no direction (0, or anything unknown) goes right.
int directionForSector(int sector) {
    switch (sector) {
        case 1: return 1;  // up
        case 2:
        case 3:
        case 4: return 2;  // up-right
        case 5: return 3;  // right
        case 6:
        case 7:
        case 8: return 4;  // down-right
        case 9: return 5;  // down
        case 10:
        case 11:
        case 12: return 6;  // down-left
        case 13: return 7;  // left
        case 14:
        case 15:
        case 16: return 8;  // up-left
        default: return 3;
    }
}

}  // namespace

void brainTick(MatchState& s, int opponentIndex, RandomSource& random) {
    s.redKeys = {};
    s.direction = RelativeSector(s.red, s.ball);
    switch (opponentIndex) {
        case 1: Intelligence1(s); break;
        case 2: Intelligence2(s, random); break;
        case 3: Intelligence3(s); break;
        case 4: Intelligence4(s, random); break;
        case 5: Intelligence5(s, random); break;
        default: break;
    }
}

void SetPlayerDirection2(MatchState& s, const Piece& /*piece*/, int direction) {
    KeyFlags& k = s.redKeys;
    switch (direction) {
        case 1: k.up = true; break;
        case 2:
            k.up = true;
            k.right = true;
            break;
        case 3: k.right = true; break;
        case 4:
            k.down = true;
            k.right = true;
            break;
        case 5: k.down = true; break;
        case 6:
            k.down = true;
            k.left = true;
            break;
        case 7: k.left = true; break;
        case 8:
            k.left = true;
            k.up = true;
            break;
        default: break;
    }
}

void MovePlayerTowardsBall(MatchState& s, const Piece& piece) {
    SetPlayerDirection2(s, s.red, directionForSector(RelativeSector(piece, s.ball)));
}

void MoveRedTowardsX(MatchState& s, const Piece& target) {
    SetPlayerDirection2(s, s.red, directionForSector(RelativeSector(s.red, target)));
}

std::int16_t Section(const Piece& piece) {
    if (piece.top <= 2760) return 1;
    if (piece.top <= 5040) return 2;
    return 3;
}

}  // namespace kestrova
