#include "levels.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "brain.h"
#include "game_library.h"

namespace kestrova {
namespace {

using namespace pitch;

// The fraction of the one-player window's outer width that levels 1 to 4 measure against.
constexpr double kThirdOfWidth = kOuterWidth / 3.0;  // 4000

// Red's column one step left of the ball's kick-off column.
constexpr int kBesideKickOff = kBallStartLeft - kStep;  // 5400

// The hidden marker just inside Red's goal, level with the middle of the goal mouth.
constexpr Piece kRedGoalLine{kRedGoalLineLeft, kRedGoalLineTop, kRedGoalLineWidth, kRedGoalLineHeight};

void pressUp(MatchState& s) { s.redKeys.up = true; }
void pressDown(MatchState& s) { s.redKeys.down = true; }
void pressLeft(MatchState& s) { s.redKeys.left = true; }
void pressRight(MatchState& s) { s.redKeys.right = true; }

bool inLeftThird(const MatchState& s) { return s.red.left < kThirdOfWidth; }

// Centre to centre closer than a ball's width.
bool near(const MatchState& s) { return AnchorDistance(s.red, s.ball, 0, 0) < 480.0f; }

// The ball stands in the kick-off column without horizontal speed.
bool atKickOff(const MatchState& s) { return s.ball.left == kBallStartLeft && s.ballSpeedX == 0; }

// ---- Levels 4 and 5 share the conditions of their six rules.

bool onOwnGoalLine(const MatchState& s) { return s.ball.left <= 360 && s.ballSpeedX == 0; }

bool atFarGoalLine(const MatchState& s) {
    return s.ball.left >= 11040 && near(s) && s.ballSpeedX == 0 && Section(s.ball) == 2;
}

bool movingVertically(const MatchState& s) { return s.ballSpeedY != 0; }
bool rollingRight(const MatchState& s) { return s.ballSpeedY == 0 && s.ballSpeedX == 240; }
bool rollingLeft(const MatchState& s) { return s.ballSpeedY == 0 && s.ballSpeedX == -240; }

// Red keeps to the second column, one step in front of its goal line.
void holdColumn600(MatchState& s) {
    if (s.red.left < 600) pressRight(s);
    else if (s.red.left > 600) pressLeft(s);
}

// The ball travels along Red's goal line: in the goal band Red steps onto the line and follows
// the ball; above or below the goal it first gets into the ball's band and then holds column 600.
void guardOwnGoalLine(MatchState& s) {
    const auto band = Section(s.ball);
    if (band == 2) {
        pressLeft(s);
        if (s.ball.top < s.red.top) pressUp(s);
        else pressDown(s);
        return;
    }
    if (Section(s.red) != band) MovePlayerTowardsBall(s, s.red);
    else holdColumn600(s);
}

// Rolling right in the goal band: shadow the ball.
void shadowInGoalBand(MatchState& s, int sector) {
    if (sector == 4 || sector == 6) {
        pressRight(s);
    } else if (sector == 12 || sector == 14) {
        pressDown(s);
    } else {
        pressLeft(s);
        pressUp(s);
    }
}

// Rolling left: meet the ball when Red is already between it and the goal, else fall back
// beside it, keeping on the ball's side vertically.
void meetOrFallBack(MatchState& s) {
    if (s.red.left < s.ball.left) {
        pressRight(s);
        return;
    }
    pressLeft(s);
    if (s.red.top + 120 >= s.ball.top) pressUp(s);
    else pressDown(s);
}

// ---- Each level's answer to the ball's bearing from Red.

// The flags an answer presses, and what it does besides that looks at more than the bearing.
struct Answer {
    enum class Then : std::uint8_t {
        Nothing,
        SideByThird,          // right in the left third of the pitch, else left
        TowardsBall,          // steer Red towards the ball
        TowardsBallPast2500,  // steer towards the ball once Red is past Left 2500
        UpUnlessRollAbove2,   // up while the tactic roll is at most 2
    };
    KeyFlags press;
    Then then = Then::Nothing;
};

constexpr Answer kStand{};
constexpr Answer kUp{{.up = true}};
constexpr Answer kDown{{.down = true}};
constexpr Answer kLeft{{.left = true}};
constexpr Answer kRight{{.right = true}};
constexpr Answer kUpRight{{.up = true, .right = true}};
constexpr Answer kUpLeft{{.up = true, .left = true}};
constexpr Answer kDownRight{{.down = true, .right = true}};
constexpr Answer kDownLeft{{.down = true, .left = true}};
// The two steps cancel and Red keeps its column, except at the left limit, where only the step
// right is taken.
constexpr Answer kLeftAndRight{{.left = true, .right = true}};
constexpr Answer kUpAndSideByThird{{.up = true}, Answer::Then::SideByThird};
constexpr Answer kTowardsBall{{}, Answer::Then::TowardsBall};
constexpr Answer kTowardsBallPast2500{{}, Answer::Then::TowardsBallPast2500};
constexpr Answer kUpUnlessRollAbove2{{}, Answer::Then::UpUnlessRollAbove2};

// A level's answers indexed by the bearing RelativeSector(Red, Ball). The bearings 0, 1, 3, 5,
// 11 and 13 never arise between Red and the ball.
using Answers = std::array<Answer, 17>;

constexpr Answers kLevel1{
    kStand,             // 0
    kStand,             // 1
    kUpRight,           // 2
    kStand,             // 3
    kDown,              // 4
    kStand,             // 5
    kDownLeft,          // 6
    kLeftAndRight,      // 7
    kUp,                // 8
    kLeft,              // 9
    kLeft,              // 10
    kStand,             // 11
    kUpLeft,            // 12
    kStand,             // 13
    kRight,             // 14
    kStand,             // 15
    kUpAndSideByThird,  // 16
};

constexpr Answers kLevel2{
    kStand,             // 0
    kStand,             // 1
    kUp,                // 2
    kStand,             // 3
    kRight,             // 4
    kStand,             // 5
    kDownRight,         // 6
    kLeftAndRight,      // 7
    kDown,              // 8
    kLeft,              // 9
    kLeft,              // 10
    kStand,             // 11
    kUpLeft,            // 12
    kStand,             // 13
    kDown,              // 14: half the window's outer height, 4485 twips, is always more than Red's 495
    kUpRight,           // 15
    kUpAndSideByThird,  // 16
};

// Open play only: the kick-off and a ball in a corner have rules of their own.
constexpr Answers kLevel3{
    kStand,               // 0
    kStand,               // 1
    kUpUnlessRollAbove2,  // 2
    kStand,               // 3
    kRight,               // 4
    kStand,               // 5
    kDownRight,           // 6
    kStand,               // 7
    kStand,               // 8
    kLeft,                // 9
    kLeft,                // 10
    kStand,               // 11
    kUpLeft,              // 12
    kStand,               // 13
    kStand,               // 14
    kStand,               // 15
    kUpAndSideByThird,    // 16
};

// Levels 4 and 5 answer the bearing only under their rule for a ball moving vertically.
constexpr Answers kLevel4{
    kStand,             // 0
    kStand,             // 1
    kUp,                // 2
    kStand,             // 3
    kRight,             // 4
    kStand,             // 5
    kDownRight,         // 6
    kLeftAndRight,      // 7
    kStand,             // 8
    kLeft,              // 9
    kLeft,              // 10
    kStand,             // 11
    kStand,             // 12
    kStand,             // 13
    kDown,              // 14: half the window's outer height, 4485 twips, is always more than Red's 495
    kUpLeft,            // 15
    kUpAndSideByThird,  // 16
};

constexpr Answers kLevel5{
    kStand,                // 0
    kStand,                // 1
    kUp,                   // 2
    kStand,                // 3
    kRight,                // 4
    kStand,                // 5
    kDownRight,            // 6
    kDownRight,            // 7
    kDown,                 // 8
    kTowardsBall,          // 9
    kTowardsBallPast2500,  // 10
    kStand,                // 11
    kUpLeft,               // 12
    kStand,                // 13
    kTowardsBall,          // 14
    kUpLeft,               // 15
    kUpLeft,               // 16
};

// A bearing outside the table stands.
void answerBearing(MatchState& s, const Answers& answers, int sector) {
    if (sector < 0 || sector >= static_cast<int>(answers.size())) return;
    const Answer& a = answers[sector];
    if (a.press.up) pressUp(s);
    if (a.press.down) pressDown(s);
    if (a.press.left) pressLeft(s);
    if (a.press.right) pressRight(s);
    switch (a.then) {
        case Answer::Then::Nothing: break;
        case Answer::Then::SideByThird:
            if (inLeftThird(s)) pressRight(s);
            else pressLeft(s);
            break;
        case Answer::Then::TowardsBall: MovePlayerTowardsBall(s, s.red); break;
        case Answer::Then::TowardsBallPast2500:
            if (s.red.left > 2500) MovePlayerTowardsBall(s, s.red);
            break;
        case Answer::Then::UpUnlessRollAbove2:
            if (s.tacticRoll <= 2) pressUp(s);
            break;
    }
}

}  // namespace

void Intelligence1(MatchState& s) { answerBearing(s, kLevel1, RelativeSector(s.red, s.ball)); }

void Intelligence2(MatchState& s, RandomSource& random) {
    // One draw per tick; a third of the ticks Red hesitates.
    const int r = static_cast<int>(std::floor(random.next() * 3));
    if (r == 1) return;

    answerBearing(s, kLevel2, RelativeSector(s.red, s.ball));
}

void Intelligence3(MatchState& s) {
    if (atKickOff(s)) {
        if (s.tacticRoll == 1) {
            // Wait for Blue to come forward, then run beside the ball's column and down it.
            if (s.blue.left > 9600) return;
            if (s.red.left < kBesideKickOff) pressRight(s);
            else pressDown(s);
        } else {
            if (s.blue.left > 7600) return;
            MovePlayerTowardsBall(s, s.red);
        }
        return;
    }

    // A ball in a corner: retreat to the goal and wait in front of it.
    const Piece& b = s.ball;
    const bool inCorner = (b.left <= 600 && b.top <= 600) || (b.left >= 11160 && b.top <= 600) ||
                          (b.left <= 600 && b.top >= 7500) || (b.left >= 11040 && b.top >= 7500);
    if (inCorner) {
        MoveRedTowardsX(s, kRedGoalLine);
        return;
    }

    answerBearing(s, kLevel3, RelativeSector(s.red, s.ball));
}

namespace {

// ---- Level 4's answers inside its rules.

void kickOff4(MatchState& s) {
    if (s.red.left < kBesideKickOff) pressRight(s);
    else if (s.tacticRoll == 1) pressDown(s);
}

void chaseRight4(MatchState& s, int sector) {
    switch (Section(s.ball)) {
        case 1:
            if (s.ball.left >= 6480 && near(s)) pressDown(s);
            else pressRight(s);
            break;
        case 2: shadowInGoalBand(s, sector); break;
        default:
            if (s.ball.left >= 6480) pressUp(s);
            else pressRight(s);
            break;
    }
}

// ---- Level 5's answers inside the same rules.

void kickOff5(MatchState& s) {
    if (s.tacticRoll > 2) MovePlayerTowardsBall(s, s.red);
    else if (s.red.left < kBesideKickOff) pressRight(s);
    else pressDown(s);
}

void chaseRight5(MatchState& s, int sector) {
    switch (Section(s.ball)) {
        case 1:
            // Follows a high ball into the opponent's half only up to about Left 6400.
            if (sector == 15) break;
            if (s.ball.left >= 6480 && near(s)) pressDown(s);
            else if (s.red.left < 6400) pressRight(s);
            break;
        case 2: shadowInGoalBand(s, sector); break;
        default:
            if (s.ball.left >= 6480) MovePlayerTowardsBall(s, s.red);
            else pressRight(s);
            break;
    }
}

void meetOrWait5(MatchState& s) {
    // A ball rolling back from deep in the opponent's half: drop back to Left 7080 and wait.
    if (s.ball.left >= 6400) {
        if (s.red.left > 7200) pressLeft(s);
        return;
    }
    meetOrFallBack(s);
}

}  // namespace

// Levels 4 and 5 apply the first of six rules whose condition holds.

void Intelligence4(MatchState& s, RandomSource& random) {
    const auto sector = RelativeSector(s.red, s.ball);
    random.reseedFromClock();  // draws nothing itself; only later draws see the new seed

    if (atKickOff(s)) kickOff4(s);
    else if (onOwnGoalLine(s)) guardOwnGoalLine(s);
    else if (atFarGoalLine(s)) pressLeft(s);
    else if (movingVertically(s)) answerBearing(s, kLevel4, sector);
    else if (rollingRight(s)) chaseRight4(s, sector);
    else if (rollingLeft(s)) meetOrFallBack(s);
}

void Intelligence5(MatchState& s, RandomSource& random) {
    const auto sector = RelativeSector(s.red, s.ball);
    random.reseedFromClock();

    if (atKickOff(s)) kickOff5(s);
    else if (onOwnGoalLine(s)) guardOwnGoalLine(s);
    else if (atFarGoalLine(s)) pressLeft(s);
    else if (movingVertically(s)) answerBearing(s, kLevel5, sector);
    else if (rollingRight(s)) chaseRight5(s, sector);
    else if (rollingLeft(s)) meetOrWait5(s);
}

}  // namespace kestrova
