#pragma once
// The timers of a match, defined once: name, interval, same-instant order and what each tick does
// to the match. A match window puts them on the program's scheduler; the benchmarks and the tests
// put them on a virtual clock.
#include <array>
#include <cstdint>

#include "match.h"
#include "match_state.h"
#include "pitch.h"
#include "random_source.h"

namespace kestrova {

// The two values the whole program shares: the seconds left, which both match windows count
// down, and the chosen opponent, which the one-player window's brain plays.
struct Declarations {
    std::int16_t TimeRemaining = 0;
    std::int16_t OpponentIndex = 0;  // 1-5
};

enum class MatchTimer { Brain, MovePlayers, BallTap, MoveBall, Countdown };

struct MatchTimerEntry {
    MatchTimer timer;
    const char* name;
    int intervalMs;      // as it starts; the countdown's first second takes 2000 ms, the others 1000
    int order;           // ticks due at one instant run in ascending order
    bool onePlayerOnly;  // the computer's brain
};

// At one instant the computer decides, the pieces move, contact is tested, the ball flies and
// the clock counts.
inline constexpr std::array<MatchTimerEntry, 5> kMatchTimers = {{
    {MatchTimer::Brain, "ComputerBrain", 1, 0, true},
    {MatchTimer::MovePlayers, "tmrMovePlayers", 10, 1, false},
    {MatchTimer::BallTap, "tmrBallTap", 1, 2, false},
    {MatchTimer::MoveBall, "tmrMoveBall", 40, 3, false},
    {MatchTimer::Countdown, "tmrCountdown", pitch::kFirstSecondMs, 4, false},
}};

// Input that is read at an instant of its own (game controllers, a scripted player) is read
// before the match ticks of that instant, as a key that came just before them.
inline constexpr int kInputOrder = -1;

// The computer's step in a one-player match, which the opponent's rules supply: it writes Red's
// key flags as a keyboard would, for the chosen opponent (1-5).
using BrainStep = void (*)(MatchState& s, int opponentIndex, RandomSource& random);

// What one tick of `timer` does to the match; the brain's tick runs `brain`, which a two-player
// match, having no such timer, may leave empty. For the countdown it tells whether a second was
// counted (the caller then re-times it to pitch::kSecondMs) and whether the match is over (the
// caller shows the result, then runs Exit); for the others it is empty.
ClockTick runTick(MatchTimer timer, MatchState& s, Declarations& program, RandomSource& random, BrainStep brain);

}  // namespace kestrova
