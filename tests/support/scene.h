#pragma once
// A one-player match situation for the opponent tests: places, speeds and roll, with the
// kick-off as default, and Red's pressed flags written as "UDLR".
#include <QString>

#include "match/match.h"

namespace kestrova::test {

struct Scene {
    int redLeft = 360, redTop = 3960;
    int ballLeft = 5640, ballTop = 3960;
    int speedX = 0, speedY = 240;
    int roll = 1;
    int blueLeft = 10920;
};

inline MatchState make(const Scene& c) {
    std::int16_t clock = 0;
    MatchState s = createMatch(MatchKind::OnePlayer, clock);
    s.red.left = c.redLeft;
    s.red.top = c.redTop;
    s.ball.left = c.ballLeft;
    s.ball.top = c.ballTop;
    s.ballSpeedX = std::int16_t(c.speedX);
    s.ballSpeedY = std::int16_t(c.speedY);
    s.tacticRoll = std::int16_t(c.roll);
    s.blue.left = c.blueLeft;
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
