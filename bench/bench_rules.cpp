// How fast the rules play a whole match headless: one 91-second match on the virtual clock with
// the timers wired as every match wires them (timing::MatchTicks), plus a scripted keyboard for
// the humans.
//
//   bench_rules [matches per run] [runs]
//
// Prints, per kind of match, the median over the runs of matches per second, milliseconds per
// match and nanoseconds per tick (scheduler dispatch included), and the ticks and score of one
// match.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "match/match.h"
#include "timing/clock_random.h"
#include "timing/match_ticks.h"
#include "timing/virtual_clock.h"

using namespace kestrova;
using timing::ClockRandom;
using timing::MatchTicks;
using timing::Scheduler;
using timing::VirtualClock;

namespace {

constexpr std::int64_t kMatchMs = 91'000;  // 2000 ms to the first count, then 89 of 1000 ms

enum class Workload { Scheduler, TwoPlayer, OnePlayer };

struct Outcome {
    std::int64_t ticks = 0;      // window timer ticks (the scripted keyboard is not counted)
    std::int64_t overAtMs = -1;  // when the clock reached 0
    int redGoals = 0;
    int blueGoals = 0;
};

// A human at the keyboard, every 50 ms: heads for the cell behind the ball (as seen from the goal
// it attacks) and now and then holds a wrong key for a while.
class ScriptedPlayer {
public:
    ScriptedPlayer(bool blue, std::uint64_t seed, const Scheduler& clock) : blue_(blue), random_(clock, seed) {}

    void play(MatchState& s) {
        const Piece& me = blue_ ? s.blue : s.red;
        const int targetLeft = s.ball.left + (blue_ ? pitch::kStep : -pitch::kStep);
        const int targetTop = s.ball.top;
        const bool fumble = random_.next() < 0.15;
        const int wrong = static_cast<int>(random_.next() * 4);
        const bool want[4] = {
            fumble ? wrong == 0 : me.top > targetTop,
            fumble ? wrong == 1 : me.top < targetTop,
            fumble ? wrong == 2 : me.left > targetLeft,
            fumble ? wrong == 3 : me.left < targetLeft,
        };
        const int arrows[4] = {keycode::kUp, keycode::kDown, keycode::kLeft, keycode::kRight};
        const int letters[4] = {keycode::kW, keycode::kS, keycode::kA, keycode::kD};
        for (int i = 0; i < 4; ++i) {
            const int key = blue_ ? arrows[i] : letters[i];
            if (want[i]) keyDown(s, key);
            else keyUp(s, key);
        }
    }

private:
    bool blue_;
    ClockRandom random_;
};

// One whole match as a window plays it: the match's timers wired as every match is (MatchTicks),
// activation runs New Game, the timers run until the clock reaches 0, and the match is then left
// as by Exit.
Outcome playMatch(bool onePlayer, int opponent) {
    VirtualClock clock;
    ClockRandom random(clock);
    Outcome out;
    Declarations program;
    program.OpponentIndex = static_cast<std::int16_t>(opponent);
    MatchState s = createMatch(onePlayer ? MatchKind::OnePlayer : MatchKind::TwoPlayer, program.TimeRemaining);
    ScriptedPlayer bluePlayer(true, 0xb1e, clock);
    ScriptedPlayer redPlayer(false, 0x4ed, clock);

    MatchTicks ticks(
        clock, random, program, s,
        [&] {
            out.overAtMs = clock.nowMs();
            out.redGoals = s.redGoals;
            out.blueGoals = s.blueGoals;
            // The result message would stand here; then Exit resets and pauses the match.
            ticks.stopCountdown();
            exitMatch(s, program.TimeRemaining, ticks.random());
        },
        [&](MatchTimer, const ClockTick&) { ++out.ticks; });
    const auto keyboard = clock.add("keyboard", 50, kInputOrder, [&] {
        bluePlayer.play(s);
        if (!onePlayer) redPlayer.play(s);
    });
    clock.start(keyboard);

    newGame(s, program.TimeRemaining, ticks.random());  // activation
    clock.advance(kMatchMs);
    return out;
}

// What the virtual clock itself costs: the one-player match's timers, as the table times them,
// with ticks that do nothing.
Outcome playEmptyTicks() {
    VirtualClock clock;
    Outcome out;
    std::map<MatchTimer, Scheduler::TimerId> ids;
    for (const MatchTimerEntry& entry : kMatchTimers) {
        ids[entry.timer] = clock.add(entry.name, entry.intervalMs, entry.order, [&, timer = entry.timer] {
            ++out.ticks;
            if (timer == MatchTimer::Countdown) clock.setInterval(ids[timer], pitch::kSecondMs);
        });
        clock.start(ids[entry.timer]);
    }
    clock.advance(kMatchMs);
    out.overAtMs = kMatchMs;
    return out;
}

Outcome play(Workload workload, int opponent) {
    switch (workload) {
        case Workload::Scheduler: return playEmptyTicks();
        case Workload::TwoPlayer: return playMatch(false, 0);
        case Workload::OnePlayer: return playMatch(true, opponent);
    }
    return {};
}

struct Row {
    std::string label;
    Workload workload;
    int opponent;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int matchesPerRun = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

    // A row a line.
    // clang-format off
    const std::vector<Row> rows = {
        {"scheduler only, empty ticks", Workload::Scheduler, 0},
        {"two-player", Workload::TwoPlayer, 0},
        {"one-player, level 1", Workload::OnePlayer, 1},
        {"one-player, level 2", Workload::OnePlayer, 2},
        {"one-player, level 3", Workload::OnePlayer, 3},
        {"one-player, level 4", Workload::OnePlayer, 4},
        {"one-player, level 5", Workload::OnePlayer, 5},
    };
    // clang-format on

    std::printf("bench_rules: one 91 s match on the virtual clock; %d matches per run, median of %d runs\n\n",
                matchesPerRun, runs);
    std::printf("%-28s %12s %10s %9s %13s %7s\n", "match", "matches/s", "ms/match", "ns/tick", "ticks/match", "score");
    for (const Row& row : rows) {
        const Outcome reference = play(row.workload, row.opponent);  // also a warm-up
        if (reference.overAtMs != kMatchMs) {
            std::fprintf(stderr, "%s: the clock ran out at %lld ms, not at %lld ms\n", row.label.c_str(),
                         static_cast<long long>(reference.overAtMs), static_cast<long long>(kMatchMs));
            return 1;
        }
        std::vector<double> seconds;
        std::int64_t checksum = 0;
        for (int r = 0; r < runs; ++r) {
            const auto t0 = std::chrono::steady_clock::now();
            for (int m = 0; m < matchesPerRun; ++m) checksum += play(row.workload, row.opponent).ticks;
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        if (checksum != reference.ticks * matchesPerRun * runs) {
            std::fprintf(stderr, "%s: matches are not deterministic\n", row.label.c_str());
            return 1;
        }
        const double perRun = median(seconds);
        const double matchesPerSecond = matchesPerRun / perRun;
        const double nsPerTick = perRun * 1e9 / (static_cast<double>(reference.ticks) * matchesPerRun);
        const std::string score = std::to_string(reference.redGoals) + ":" + std::to_string(reference.blueGoals);
        std::printf("%-28s %12.1f %10.3f %9.1f %13lld %7s\n", row.label.c_str(), matchesPerSecond,
                    1e3 / matchesPerSecond, nsPerTick, static_cast<long long>(reference.ticks), score.c_str());
    }
    return 0;
}
