#include "match.h"

#include <cmath>
#include <initializer_list>

namespace kestrova {
namespace {

using namespace pitch;

void clearFlags(MatchState& s) {
    s.redKeys = {};
    s.blueKeys = {};
    s.redHolds = {};
    s.blueHolds = {};
}

// Steps a piece one move of `step` twips for each flag that is set, in the order up, down,
// left, right; each test reads the place left by the tests before it.
void stepPiece(Piece& p, const KeyFlags& k, int step) {
    if (p.top != kPlayerMinTop && k.up) p.top -= step;
    if (p.top != kPlayerMaxTop && k.down) p.top += step;
    if (p.left != kPlayerMinLeft && k.left) p.left -= step;
    if (p.left != kPlayerMaxLeft && k.right) p.left += step;
}

bool inGoalMouth(int top) { return top >= kGoalMouthTop && top < kGoalMouthBottom; }

void scoreGoal(MatchState& s, int& count, RandomSource& random) {
    ++count;
    resetToKickOff(s);
    if (s.onePlayer()) s.tacticRoll = static_cast<std::int16_t>(std::floor(random.next() * 2) + 1);
}

// A ball standing on a line turns the component across that line back into the pitch.
// Turning only an outward component keeps a ball paused on a line from being sent off the
// pitch when play resumes; in unpaused play a ball on a line always points outward anyway.
void turnInward(std::int16_t& speed, int inward) {
    if (speed != 0 && (speed > 0) != (inward > 0)) speed = static_cast<std::int16_t>(-speed);
}

}  // namespace

void resetToKickOff(MatchState& s) {
    s.red.left = kRedStartLeft;
    s.red.top = kRedStartTop;
    s.blue.left = kBlueStartLeft;
    s.blue.top = kBlueStartTop;
    s.ball.left = kBallStartLeft;
    s.ball.top = kBallStartTop;
    s.ballSpeedX = kKickOffSpeedX;
    s.ballSpeedY = kKickOffSpeedY;
}

MatchState createMatch(MatchKind kind, std::int16_t& timeRemaining) {
    MatchState s;
    s.kind = kind;
    resetToKickOff(s);
    s.redGoals = s.blueGoals = 0;
    timeRemaining = s.timeShown = kMatchSeconds;
    clearFlags(s);
    return s;
}

void newGame(MatchState& s, std::int16_t& timeRemaining, RandomSource& random) {
    if (s.onePlayer()) random.reseedFromClock();
    resetToKickOff(s);
    s.redGoals = s.blueGoals = 0;
    timeRemaining = s.timeShown = kMatchSeconds;
    clearFlags(s);
    s.paused = false;
    if (s.onePlayer()) s.tacticRoll = static_cast<std::int16_t>(std::floor(random.next() * 3) + 1);
}

void pauseCommand(MatchState& s) {
    s.paused = s.pauseMenuReadsPause;
    s.pauseMenuReadsPause = !s.pauseMenuReadsPause;
}

void exitMatch(MatchState& s, std::int16_t& timeRemaining, RandomSource& random) {
    newGame(s, timeRemaining, random);
    s.paused = true;
}

void movementTick(MatchState& s) {
    if (s.paused) return;
    stepPiece(s.blue, s.blueKeys, kStep);
    int redStep = kStep;
    if (s.onePlayer()) redStep = s.redStep = kStep;
    stepPiece(s.red, s.redKeys, redStep);
}

bool ballTick(MatchState& s, RandomSource& random) {
    bool goal = false;
    if (s.ball.left <= kLeftGoalLine) {
        if (inGoalMouth(s.ball.top)) {
            scoreGoal(s, s.blueGoals, random);
            goal = true;
        } else {
            turnInward(s.ballSpeedX, +1);
        }
    }
    if (s.ball.left >= kRightGoalLine) {
        if (inGoalMouth(s.ball.top)) {
            scoreGoal(s, s.redGoals, random);
            goal = true;
        } else {
            turnInward(s.ballSpeedX, -1);
        }
    }
    if (s.ball.top <= kTopLine) turnInward(s.ballSpeedY, +1);
    if (s.ball.top >= kBottomLine) turnInward(s.ballSpeedY, -1);
    if (!s.paused) {
        s.ball.left += s.ballSpeedX;
        s.ball.top += s.ballSpeedY;
    }
    return goal;
}

void ballTapTick(MatchState& s) {
    // Offsets of the player from the ball, in test order; the new speed is the negated offset.
    static constexpr int kOffsets[8][2] = {
        {-kStep, -kStep}, {0, -kStep},     {kStep, -kStep}, {-kStep, 0},
        {kStep, 0},       {-kStep, kStep}, {0, kStep},      {kStep, kStep},
    };
    for (const Piece* player : {&s.red, &s.blue}) {
        for (const auto& [dx, dy] : kOffsets) {
            if (player->left == s.ball.left + dx && player->top == s.ball.top + dy) {
                s.ballSpeedX = static_cast<std::int16_t>(-dx);
                s.ballSpeedY = static_cast<std::int16_t>(-dy);
            }
        }
    }
}

ClockTick clockTick(MatchState& s, std::int16_t& timeRemaining) {
    if (s.paused) return {};
    timeRemaining = static_cast<std::int16_t>(timeRemaining - 1);
    s.timeShown = timeRemaining;
    // Both windows may count the shared clock; whichever finds it at 0 or below ends its match,
    // so a count already past 0 can never run on (and wrap) unnoticed.
    const bool over = timeRemaining <= 0;
    if (over) s.paused = true;
    return {true, over};
}

namespace {

struct HeldFlag {
    bool* flag = nullptr;
    std::uint8_t* holders = nullptr;
};

// The flag of a piece that a direction key (arrows or W A S D) names, or none.
HeldFlag directionFlag(KeyFlags& k, KeyHolds& h, int keyCode) {
    switch (keyCode) {
        case keycode::kUp:
        case keycode::kW: return {&k.up, &h.up};
        case keycode::kDown:
        case keycode::kS: return {&k.down, &h.down};
        case keycode::kLeft:
        case keycode::kA: return {&k.left, &h.left};
        case keycode::kRight:
        case keycode::kD: return {&k.right, &h.right};
        default: return {};
    }
}

std::uint8_t bit(InputSource source) { return static_cast<std::uint8_t>(1u << source); }

void hold(HeldFlag f, InputSource source) {
    *f.holders = static_cast<std::uint8_t>(*f.holders | bit(source));
    *f.flag = true;
}

// Without holders the flag goes "Up": in the one-player window that clears the computer's flag.
void letGo(HeldFlag f, InputSource source) {
    *f.holders = static_cast<std::uint8_t>(*f.holders & ~bit(source));
    *f.flag = *f.holders != 0;
}

void releaseAll(KeyFlags& k, KeyHolds& h, InputSource source) {
    for (int code : {keycode::kUp, keycode::kDown, keycode::kLeft, keycode::kRight}) {
        const HeldFlag f = directionFlag(k, h, code);
        if (*f.holders & bit(source)) letGo(f, source);
    }
}

bool isArrow(int keyCode) { return keyCode >= keycode::kLeft && keyCode <= keycode::kDown; }
bool isLetter(int keyCode) {
    return keyCode == keycode::kA || keyCode == keycode::kD || keyCode == keycode::kS || keyCode == keycode::kW;
}
bool validSource(InputSource source) { return source >= 0 && source <= input_source::kMaxPads; }

}  // namespace

KeyAction keyDown(MatchState& s, int keyCode, InputSource source) {
    if (keyCode == keycode::kEsc) return KeyAction::Exit;
    if (!validSource(source)) return KeyAction::None;
    if (isArrow(keyCode)) hold(directionFlag(s.blueKeys, s.blueHolds, keyCode), source);
    if (s.onePlayer()) {
        if (keyCode == keycode::kCtrl) return KeyAction::ShowDirection;
    } else if (isLetter(keyCode)) {
        hold(directionFlag(s.redKeys, s.redHolds, keyCode), source);
    }
    return KeyAction::None;
}

KeyAction keyUp(MatchState& s, int keyCode, InputSource source) {
    if (!validSource(source)) return KeyAction::None;
    if (isArrow(keyCode)) letGo(directionFlag(s.blueKeys, s.blueHolds, keyCode), source);
    if (isLetter(keyCode)) letGo(directionFlag(s.redKeys, s.redHolds, keyCode), source);
    if (s.onePlayer() && keyCode == keycode::kCtrl) return KeyAction::HideDirection;
    return KeyAction::None;
}

void releaseInput(MatchState& s, InputSource source) {
    if (!validSource(source)) return;
    releaseAll(s.blueKeys, s.blueHolds, source);
    if (!s.onePlayer()) releaseAll(s.redKeys, s.redHolds, source);
}

void releaseHumanKeys(MatchState& s) {
    s.blueKeys = {};
    s.blueHolds = {};
    if (!s.onePlayer()) {
        s.redKeys = {};
        s.redHolds = {};
    }
}

MatchResult matchResult(const MatchState& s) {
    using Outcome = MatchResult::Outcome;
    const int red = s.redGoals;
    const int blue = s.blueGoals;
    if (blue == red) return {Outcome::Tie, red, blue};
    if (s.onePlayer())
        return blue < red ? MatchResult{Outcome::ComputerWon, red, blue} : MatchResult{Outcome::PlayerWon, blue, red};
    return blue < red ? MatchResult{Outcome::RedWon, red, blue} : MatchResult{Outcome::BlueWon, blue, red};
}

}  // namespace kestrova
