#pragma once
// Matches set up by hand for the rules' tests: the three pieces placed and the ball's speed set
// directly; the one-player Scene of the opponent tests (places, speeds and roll, with the kick-off
// as default); and Red's pressed flags written as "UDLR".
#include <QString>

#include "match/match.h"

namespace kestrova::test {

// A running match of the given kind with the three pieces placed by hand.
inline MatchState placed(MatchKind kind, int redLeft, int redTop, int blueLeft, int blueTop, int ballLeft, int ballTop,
                         int speedX = 0, int speedY = 0) {
    std::int16_t clock = 0;
    MatchState s = createMatch(kind, clock);
    s.red.left = redLeft;
    s.red.top = redTop;
    s.blue.left = blueLeft;
    s.blue.top = blueTop;
    s.ball.left = ballLeft;
    s.ball.top = ballTop;
    s.ballSpeedX = static_cast<std::int16_t>(speedX);
    s.ballSpeedY = static_cast<std::int16_t>(speedY);
    return s;
}

struct Scene {
    int redLeft = 360, redTop = 3960;
    int ballLeft = 5640, ballTop = 3960;
    int speedX = 0, speedY = 240;
    int roll = 1;
    int blueLeft = 10920;  // Blue stays on its kick-off row
};

inline MatchState make(const Scene& c) {
    MatchState s = placed(MatchKind::OnePlayer, c.redLeft, c.redTop, c.blueLeft, pitch::kBlueStartTop, c.ballLeft,
                          c.ballTop, c.speedX, c.speedY);
    s.tacticRoll = std::int16_t(c.roll);
    return s;
}

// Red's flags that read "Down", always in the order U D L R.
inline QString keys(const KeyFlags& k) {
    QString out;
    if (k.up) out += 'U';
    if (k.down) out += 'D';
    if (k.left) out += 'L';
    if (k.right) out += 'R';
    return out;
}

}  // namespace kestrova::test
