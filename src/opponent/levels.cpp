#include "levels.h"

#include <cmath>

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

}  // namespace

void Intelligence1(MatchState& s) {
    switch (RelativeSector(s.red, s.ball)) {
        case 2:
            pressUp(s);
            pressRight(s);
            break;
        case 4: pressDown(s); break;
        case 6:
            pressLeft(s);
            pressDown(s);
            break;
        case 7:
            pressRight(s);
            pressLeft(s);
            break;
        case 8: pressUp(s); break;
        case 9: pressLeft(s); break;
        case 10: pressLeft(s); break;
        case 12:
            pressUp(s);
            pressLeft(s);
            break;
        case 14: pressRight(s); break;
        case 16:
            pressUp(s);
            if (inLeftThird(s)) pressRight(s);
            else pressLeft(s);
            break;
        default: break;  // 15 stands; the others never arise between Red and the ball
    }
}

void Intelligence2(MatchState& s, RandomSource& random) {
    // One draw per tick; a third of the ticks Red hesitates.
    const int r = static_cast<int>(std::floor(random.next() * 3));
    if (r == 1) return;

    switch (RelativeSector(s.red, s.ball)) {
        case 2: pressUp(s); break;
        case 4: pressRight(s); break;
        case 6:
            pressRight(s);
            pressDown(s);
            break;
        case 7:
            pressRight(s);
            pressLeft(s);
            break;
        case 8: pressDown(s); break;
        case 9: pressLeft(s); break;
        case 10: pressLeft(s); break;
        case 12:
            pressUp(s);
            pressLeft(s);
            break;
        case 14: pressDown(s); break;  // half the window's outer height, 4485 twips, is always more than Red's 495
        case 15:
            pressRight(s);
            pressUp(s);
            break;
        case 16:
            pressUp(s);
            if (inLeftThird(s)) pressRight(s);
            else pressLeft(s);
            break;
        default: break;
    }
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

    switch (RelativeSector(s.red, s.ball)) {
        case 2:
            if (s.tacticRoll <= 2) pressUp(s);
            break;
        case 4: pressRight(s); break;
        case 6:
            pressRight(s);
            pressDown(s);
            break;
        case 9: pressLeft(s); break;
        case 10: pressLeft(s); break;
        case 12:
            pressUp(s);
            pressLeft(s);
            break;
        case 16:
            pressUp(s);
            if (inLeftThird(s)) pressRight(s);
            else pressLeft(s);
            break;
        default: break;  // 7, 8, 14 and 15 stand
    }
}

namespace {

// ---- Level 4's answers inside its rules.

void kickOff4(MatchState& s) {
    if (s.red.left < kBesideKickOff) pressRight(s);
    else if (s.tacticRoll == 1) pressDown(s);
}

void answerBearing4(MatchState& s, int sector) {
    switch (sector) {
        case 2: pressUp(s); break;
        case 4: pressRight(s); break;
        case 6:
            pressRight(s);
            pressDown(s);
            break;
        case 7:
            pressRight(s);
            pressLeft(s);
            break;
        case 9: pressLeft(s); break;
        case 10: pressLeft(s); break;
        case 14: pressDown(s); break;  // half the window's outer height, 4485 twips, is always more than Red's 495
        case 15:
            pressLeft(s);
            pressUp(s);
            break;
        case 16:
            pressUp(s);
            if (s.red.left >= kThirdOfWidth) pressLeft(s);
            else pressRight(s);
            break;
        default: break;  // 8 and 12 stand
    }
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

void answerBearing5(MatchState& s, int sector) {
    switch (sector) {
        case 2: pressUp(s); break;
        case 4: pressRight(s); break;
        case 6:
            pressRight(s);
            pressDown(s);
            break;
        case 7:
            pressDown(s);
            pressRight(s);
            break;
        case 8: pressDown(s); break;
        case 9: MovePlayerTowardsBall(s, s.red); break;
        case 10:
            if (s.red.left > 2500) MovePlayerTowardsBall(s, s.red);
            break;
        case 12:
            pressUp(s);
            pressLeft(s);
            break;
        case 14: MovePlayerTowardsBall(s, s.red); break;
        case 15:
            pressLeft(s);
            pressUp(s);
            break;
        case 16:
            pressUp(s);
            pressLeft(s);
            break;
        default: break;
    }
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
    else if (movingVertically(s)) answerBearing4(s, sector);
    else if (rollingRight(s)) chaseRight4(s, sector);
    else if (rollingLeft(s)) meetOrFallBack(s);
}

void Intelligence5(MatchState& s, RandomSource& random) {
    const auto sector = RelativeSector(s.red, s.ball);
    random.reseedFromClock();

    if (atKickOff(s)) kickOff5(s);
    else if (onOwnGoalLine(s)) guardOwnGoalLine(s);
    else if (atFarGoalLine(s)) pressLeft(s);
    else if (movingVertically(s)) answerBearing5(s, sector);
    else if (rollingRight(s)) chaseRight5(s, sector);
    else if (rollingLeft(s)) meetOrWait5(s);
}

}  // namespace kestrova
