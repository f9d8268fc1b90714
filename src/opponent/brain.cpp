#include "brain.h"

#include <array>

#include "game_library.h"
#include "levels.h"

namespace kestrova {
namespace {

// The direction that steering takes, indexed by the bearing: straight bearings keep their
// direction and the ones between a straight bearing and a diagonal take the diagonal. Bearing 0
// (the centres coincide) goes right, and so does any bearing outside the table.
constexpr std::array<int, 17> kDirectionForSector{
    3,        // 0: right
    1,        // 1: up
    2, 2, 2,  // 2-4: up-right
    3,        // 5: right
    4, 4, 4,  // 6-8: down-right
    5,        // 9: down
    6, 6, 6,  // 10-12: down-left
    7,        // 13: left
    8, 8, 8,  // 14-16: up-left
};

int directionForSector(int sector) {
    if (sector < 0 || sector >= static_cast<int>(kDirectionForSector.size())) return 3;
    return kDirectionForSector[sector];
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
