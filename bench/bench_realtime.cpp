// How evenly the real-time driver delivers ticks on the Qt event loop: the intervals between the
// ticks of each timer, measured with a monotonic nanosecond clock.
//
//   bench_realtime [seconds per scenario]
//
// Scenario "1 ms + 10 ms": the two timers alone. Scenario "match schedule": the five timers of a
// one-player match (brain 1 ms, movement 10 ms, contact 1 ms, ball 40 ms, clock 2000 ms then
// 1000 ms) with empty ticks, run for at least 5.5 s so that the clock ticks a few times.
// For every timer it prints the ticks delivered against those a perfect timer would deliver in
// that time, the ticks per second, and the mean, median, 99th percentile and largest interval in ms.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/match_timers.h"
#include "platform/realtime_scheduler.h"

using kestrova::platform::RealTimeScheduler;
using kestrova::timing::Scheduler;

namespace {

struct Probe {
    Probe(std::string name, int intervalMs, int order, int retimeTo = 0)
        : name(std::move(name)), intervalMs(intervalMs), order(order), retimeTo(retimeTo) {}

    std::string name;
    int intervalMs;
    int order;
    int retimeTo;  // the clock timer: re-timed by its first tick
    std::vector<std::int64_t> stampsNs;
    Scheduler::TimerId id = 0;
};

double percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const auto i = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(i, sorted.size() - 1)];
}

void runScenario(const char* title, std::vector<Probe> probes, int durationMs) {
    RealTimeScheduler scheduler;
    QElapsedTimer clock;
    clock.start();
    for (Probe& p : probes) {
        p.stampsNs.reserve(static_cast<std::size_t>(durationMs / p.intervalMs + 16));  // no allocation in a tick
        p.id = scheduler.add(p.name, p.intervalMs, p.order, [&p, &clock, &scheduler] {
            p.stampsNs.push_back(clock.nsecsElapsed());
            if (p.retimeTo && p.stampsNs.size() == 1) scheduler.setInterval(p.id, p.retimeTo);
        });
    }
    const std::int64_t startNs = clock.nsecsElapsed();
    for (Probe& p : probes) scheduler.start(p.id);
    std::int64_t endNs = 0;
    QTimer::singleShot(durationMs, Qt::PreciseTimer, qApp, [&] {
        scheduler.shutdown();
        endNs = clock.nsecsElapsed();
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    const double seconds = static_cast<double>(endNs - startNs) / 1e9;

    std::printf("%s (%.2f s)\n", title, seconds);
    std::printf("  %-16s %8s %9s %9s %9s %9s %9s %9s\n", "timer", "ticks", "expected", "ticks/s", "mean ms", "p50 ms",
                "p99 ms", "max ms");
    for (const Probe& p : probes) {
        std::vector<double> intervals;
        for (std::size_t i = 1; i < p.stampsNs.size(); ++i) {
            intervals.push_back(static_cast<double>(p.stampsNs[i] - p.stampsNs[i - 1]) / 1e6);
        }
        double mean = 0;
        for (double v : intervals) mean += v;
        if (!intervals.empty()) mean /= static_cast<double>(intervals.size());
        std::sort(intervals.begin(), intervals.end());
        // The first tick comes one interval after the start, then one every steady interval.
        const int steady = p.retimeTo ? p.retimeTo : p.intervalMs;
        const double ms = seconds * 1000;
        const long expected = ms < p.intervalMs ? 0 : static_cast<long>((ms - p.intervalMs) / steady) + 1;
        std::printf("  %-16s %8zu %9ld %9.1f %9.3f %9.3f %9.3f %9.3f\n", p.name.c_str(), p.stampsNs.size(), expected,
                    static_cast<double>(p.stampsNs.size()) / seconds, mean, percentile(intervals, 0.5),
                    percentile(intervals, 0.99), intervals.empty() ? 0.0 : intervals.back());
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
    const int durationMs = std::max(100, static_cast<int>(seconds * 1000));

    std::printf("bench_realtime: tick intervals of the real-time driver, %d ms per scenario\n\n", durationMs);
    runScenario("1 ms + 10 ms", {{"1 ms", 1, 0}, {"10 ms", 10, 1}}, durationMs);
    std::vector<Probe> match;
    for (const kestrova::MatchTimerEntry& entry : kestrova::kMatchTimers) {
        const bool clock = entry.timer == kestrova::MatchTimer::Countdown;
        match.emplace_back(entry.name, entry.intervalMs, entry.order, clock ? kestrova::pitch::kSecondMs : 0);
    }
    runScenario("match schedule", std::move(match), std::max(durationMs, 5500));
    return 0;
}
