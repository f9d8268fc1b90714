#pragma once
#include <cstdint>

#include "pitch.h"

namespace kestrova {

// A rectangle on the pitch, in twips, y growing downward.
struct Piece {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Piece&, const Piece&) = default;
};

// The four direction flags of one piece; true is "Down" (move that way), false "Up".
struct KeyFlags {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;

    friend bool operator==(const KeyFlags&, const KeyFlags&) = default;
};

// Which sources hold each of a piece's four flags, a bit per source (bit n is InputSource n).
struct KeyHolds {
    std::uint8_t up = 0;
    std::uint8_t down = 0;
    std::uint8_t left = 0;
    std::uint8_t right = 0;

    friend bool operator==(const KeyHolds&, const KeyHolds&) = default;
};

// Who holds a human's key flags: the keyboard, or a game controller by its place in the order
// the connected controllers were plugged in. A flag reads "Down" while any source holds it.
using InputSource = int;
namespace input_source {
inline constexpr InputSource kKeyboard = 0;
inline constexpr int kMaxPads = 7;
// The controller at `rank` in connection order (0 the first), while rank < kMaxPads.
constexpr InputSource pad(int rank) { return 1 + rank; }
}  // namespace input_source

enum class MatchKind { OnePlayer, TwoPlayer };

// Everything one match window owns. The program-wide seconds counter is not here:
// both windows share it, so the calls that touch it take it as an argument.
struct MatchState {
    MatchKind kind = MatchKind::TwoPlayer;

    Piece red{pitch::kRedStartLeft, pitch::kRedStartTop, pitch::kPlayerSize, pitch::kPlayerSize};
    Piece blue{pitch::kBlueStartLeft, pitch::kBlueStartTop, pitch::kPlayerSize, pitch::kPlayerSize};
    Piece ball{pitch::kBallStartLeft, pitch::kBallStartTop, pitch::kBallSize, pitch::kBallSize};

    std::int16_t ballSpeedX = pitch::kKickOffSpeedX;  // -240, 0 or 240 per ball tick
    std::int16_t ballSpeedY = pitch::kKickOffSpeedY;

    // Flags named after the piece they move (the two-player window labels them the other way round).
    KeyFlags redKeys;
    KeyFlags blueKeys;
    // The human sources behind those flags. The computer writes Red's flags of the one-player
    // window directly and holds nothing.
    KeyHolds redHolds;
    KeyHolds blueHolds;

    bool paused = false;              // the match runs only while this is false
    bool pauseMenuReadsPause = true;  // menu caption "&Pause" (true) or "&Continue" (false)

    int redGoals = 0;
    int blueGoals = 0;
    // The seconds lblTime shows: written by this window's own clock tick and New Game, so a
    // window shows its own count even while another window counts the shared clock down.
    std::int16_t timeShown = pitch::kMatchSeconds;

    // One-player window only.
    std::int16_t redStep = 0;     // the computer's step, set to 240 by every movement tick
    std::int16_t tacticRoll = 0;  // 0 before the first New Game, 1-3 at New Game, 1-2 after a goal
    std::int16_t direction = 1;   // bearing of the ball from Red, written by the brain tick

    bool onePlayer() const { return kind == MatchKind::OnePlayer; }

    friend bool operator==(const MatchState&, const MatchState&) = default;
};

}  // namespace kestrova
