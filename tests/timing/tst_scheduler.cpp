// The timers a match window runs on and the random source: the virtual clock that tests and tools
// advance by hand, and the clock-seeded generator.
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "match/match_timers.h"
#include "support/tick_log.h"
#include "timing/clock_random.h"
#include "timing/virtual_clock.h"

using kestrova::timing::ClockRandom;
using kestrova::timing::Scheduler;
using kestrova::timing::VirtualClock;
using namespace kestrova::test;

namespace {

// A match's clock: 2000 ms to its first count, then 1000.
const kestrova::MatchTimerEntry& kClock =
    kestrova::kMatchTimers[static_cast<std::size_t>(kestrova::MatchTimer::Countdown)];

}  // namespace

class TestScheduler : public QObject {
    Q_OBJECT

private slots:
    // VirtualClock
    void periodicTicks_data();
    void periodicTicks();
    void startAndStop();
    void retimingRestartsThePeriod_data();
    void retimingRestartsThePeriod();
    void restartFromAnotherTimer();
    void sameInstantRunsByOrderThenAddOrder();
    void stopOrRemoveOfATimerDueAtTheSameInstant();
    void reentrantAdvanceFromInsideATick();
    void retimedByAnotherTimerWhileInsideOwnTick();
    void removeFromInsideOwnTick();
    void shutdownStopsEverything();
    void dormantTimersSkipTheirTicks();
    void advanceHooksFollowAdvancesThatRanATick();

    // ClockRandom
    void randomValuesAreInUnitInterval();
    void reseedFromClock_data();
    void reseedFromClock();
    void rollOfThreeIsRoughlyUniform();
};

// ---------------------------------------------------------------------------------------------
// VirtualClock

void TestScheduler::periodicTicks_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<Times>("advances");
    QTest::addColumn<Times>("expected");

    QTest::newRow("10 ms over 55 ms") << 10 << Times{55} << every(10, 10, 50);
    QTest::newRow("due exactly at the end of an advance") << 40 << Times{40} << Times{40};
    QTest::newRow("one short of due") << 40 << Times{39} << Times{};
    QTest::newRow("split advances add up") << 10 << Times{9, 1, 5, 15} << Times{10, 20, 30};
    QTest::newRow("zero advance runs nothing") << 1 << Times{0, 0} << Times{};
    QTest::newRow("1 ms in single steps") << 1 << Times{1, 1, 1, 1} << Times{1, 2, 3, 4};
    QTest::newRow("1 ms over a whole match") << 1 << Times{91'000} << every(1, 1, 91'000);
}

void TestScheduler::periodicTicks() {
    QFETCH(int, interval);
    QFETCH(Times, advances);
    QFETCH(Times, expected);

    VirtualClock clock;
    Recorder r;
    const auto id = clock.add("t", interval, 0, r.at(clock));
    QVERIFY(!clock.isActive(id));
    clock.start(id);
    QVERIFY(clock.isActive(id));
    QCOMPARE(clock.interval(id), interval);

    std::int64_t total = 0;
    for (auto ms : advances) {
        clock.advance(ms);
        total += ms;
        QCOMPARE(clock.nowMs(), total);
    }
    QCOMPARE(r.times, expected);
}

void TestScheduler::startAndStop() {
    VirtualClock clock;
    Recorder r;
    const auto id = clock.add("t", 10, 0, r.at(clock));

    clock.advance(5);  // added stopped: nothing
    QVERIFY(r.times.empty());

    clock.start(id);  // at 5: first tick one full interval later
    clock.advance(25);
    QCOMPARE(r.times, (Times{15, 25}));

    clock.advance(3);
    clock.stop(id);  // at 33
    QVERIFY(!clock.isActive(id));
    clock.advance(100);
    QCOMPARE(r.times, (Times{15, 25}));

    clock.start(id);  // at 133: the old phase is gone
    clock.start(id);  // starting a running timer restarts its period as well
    clock.advance(20);
    QCOMPARE(r.times, (Times{15, 25, 143, 153}));

    clock.stop(id);
    clock.stop(id);            // stopping twice is harmless
    clock.setInterval(id, 5);  // re-timing a stopped timer does not start it
    clock.advance(50);
    QVERIFY(!clock.isActive(id));
    QCOMPARE(clock.interval(id), 5);
    QCOMPARE(r.times.size(), std::size_t(4));
}

void TestScheduler::retimingRestartsThePeriod_data() {
    QTest::addColumn<bool>("fromOwnTick");
    QTest::addColumn<Times>("expected");

    // The clock timer: 2000 ms to the first count, re-timed to 1000 by that tick.
    QTest::newRow("inside its first tick") << true << Times{2000, 3000, 4000, 5000};
    // Re-timed from outside at 2500 to 1000: next at 3500, not 3000 or 4000.
    QTest::newRow("from outside, mid-period") << false << Times{2000, 3500, 4500};
}

void TestScheduler::retimingRestartsThePeriod() {
    QFETCH(bool, fromOwnTick);
    QFETCH(Times, expected);

    VirtualClock clock;
    Times times;
    Scheduler::TimerId id = 0;
    id = clock.add(kClock.name, kClock.intervalMs, kClock.order, [&] {
        times.push_back(clock.nowMs());
        if (fromOwnTick) clock.setInterval(id, kestrova::pitch::kSecondMs);
    });
    clock.start(id);
    if (fromOwnTick) {
        clock.advance(5000);
    } else {
        clock.advance(2500);
        clock.setInterval(id, kestrova::pitch::kSecondMs);
        clock.advance(2000);
    }
    QCOMPARE(times, expected);
    QCOMPARE(clock.interval(id), kestrova::pitch::kSecondMs);
}

void TestScheduler::restartFromAnotherTimer() {
    // New Game as a tick of another timer: stop the clock timer, set 2000 ms, start it again.
    VirtualClock clock;
    Times counts;
    Scheduler::TimerId countdown = 0;
    countdown = clock.add(kClock.name, kClock.intervalMs, kClock.order, [&] {
        counts.push_back(clock.nowMs());
        clock.setInterval(countdown, kestrova::pitch::kSecondMs);
    });
    Scheduler::TimerId newGame = 0;
    newGame = clock.add("newGame", 4500, 0, [&] {
        clock.stop(newGame);
        clock.stop(countdown);
        clock.setInterval(countdown, kClock.intervalMs);
        clock.start(countdown);
    });
    clock.start(countdown);
    clock.start(newGame);

    clock.advance(9000);
    // 2000, 3000, 4000; restarted at 4500: 6500, then every second again.
    QCOMPARE(counts, (Times{2000, 3000, 4000, 6500, 7500, 8500}));
    QVERIFY(!clock.isActive(newGame));
}

void TestScheduler::sameInstantRunsByOrderThenAddOrder() {
    VirtualClock clock;
    Log log;
    // Added out of order on purpose: "ball" before "brain", and two timers of equal order.
    clock.start(clock.add("ball", 40, 3, logTo(log, clock, "ball")));
    clock.start(clock.add("tap", 1, 2, logTo(log, clock, "tap")));
    clock.start(clock.add("move", 10, 1, logTo(log, clock, "move")));
    clock.start(clock.add("brain", 1, 0, logTo(log, clock, "brain")));
    clock.start(clock.add("z-first", 20, 5, logTo(log, clock, "z-first")));
    clock.start(clock.add("a-second", 20, 5, logTo(log, clock, "a-second")));

    clock.advance(40);

    Log at40;
    Log at1;
    for (const auto& e : log) {
        if (e.first == 40) at40.push_back(e);
        if (e.first == 1) at1.push_back(e);
    }
    QCOMPARE(at1, (Log{{1, "brain"}, {1, "tap"}}));
    QCOMPARE(at40, (Log{{40, "brain"}, {40, "move"}, {40, "tap"}, {40, "ball"}, {40, "z-first"}, {40, "a-second"}}));
    // Time comes before order: nothing runs out of time order.
    for (std::size_t i = 1; i < log.size(); ++i) QVERIFY(log[i - 1].first <= log[i].first);
    QCOMPARE(log.size(), std::size_t(40 + 40 + 4 + 1 + 2 + 2));
}

void TestScheduler::stopOrRemoveOfATimerDueAtTheSameInstant() {
    // A tick that stops or removes a timer due at the same instant but later in the order
    // keeps that tick from running.
    for (const bool removeIt : {false, true}) {
        VirtualClock clock;
        Log log;
        Scheduler::TimerId victim = 0;
        clock.start(clock.add("killer", 10, 0, [&] {
            log.emplace_back(clock.nowMs(), "killer");
            if (clock.nowMs() == 20) {
                if (removeIt) clock.remove(victim);
                else clock.stop(victim);
            }
        }));
        victim = clock.add("victim", 10, 1, logTo(log, clock, "victim"));
        clock.start(victim);
        clock.advance(30);
        QCOMPARE(log, (Log{{10, "killer"}, {10, "victim"}, {20, "killer"}, {30, "killer"}}));
        QCOMPARE(clock.contains(victim), !removeIt);
    }
}

void TestScheduler::reentrantAdvanceFromInsideATick() {
    // A message box stands open for a second inside the clock timer's tick.
    VirtualClock clock;
    Recorder fast;
    Times box;
    std::int64_t nowInsideBefore = -1;
    std::int64_t nowInsideAfter = -1;
    std::size_t fastBeforeBox = 0;
    std::size_t fastInsideBox = 0;
    clock.start(clock.add("fast", 10, 1, fast.at(clock)));
    Scheduler::TimerId boxId = 0;
    boxId = clock.add("box", 100, 4, [&] {
        box.push_back(clock.nowMs());
        if (box.size() != 1) return;
        nowInsideBefore = clock.nowMs();
        fastBeforeBox = fast.times.size();
        clock.advance(1000);
        fastInsideBox = fast.times.size() - fastBeforeBox;
        nowInsideAfter = clock.nowMs();
    });
    clock.start(boxId);

    clock.advance(2000);

    QCOMPARE(nowInsideBefore, std::int64_t(100));
    QCOMPARE(nowInsideAfter, std::int64_t(1100));
    // The other timer ticked throughout, once per period, in order.
    QCOMPARE(fastBeforeBox, std::size_t(10));  // the fast tick at 100 ran before the box (lower order)
    QCOMPARE(fastInsideBox, std::size_t(100));
    QCOMPARE(fast.times, every(10, 10, 2000));
    // The box timer did not fire inside itself, and made up no ticks afterwards.
    QCOMPARE(box, Times{100} + every(1200, 100, 2000));
    QCOMPARE(clock.nowMs(), std::int64_t(2000));
}

void TestScheduler::retimedByAnotherTimerWhileInsideOwnTick() {
    // While the box timer's tick stands open, another timer re-times it to 50 ms. It became due
    // at 200 but could not fire inside itself: one late tick when the box closes, then every 50.
    VirtualClock clock;
    Times box;
    Scheduler::TimerId boxId = 0;
    boxId = clock.add("box", 100, 4, [&] {
        box.push_back(clock.nowMs());
        if (box.size() == 1) clock.advance(1000);
    });
    Scheduler::TimerId retime = 0;
    retime = clock.add("retime", 150, 0, [&] {
        clock.stop(retime);
        clock.setInterval(boxId, 50);
    });
    clock.start(boxId);
    clock.start(retime);

    clock.advance(1300);
    QCOMPARE(box, Times{100} + every(1100, 50, 1300));
}

void TestScheduler::removeFromInsideOwnTick() {
    VirtualClock clock;
    Recorder other;
    Times self;
    Scheduler::TimerId id = 0;
    id = clock.add("self", 10, 0, [&] {
        self.push_back(clock.nowMs());
        if (self.size() == 3) clock.remove(id);
    });
    clock.start(id);
    clock.start(clock.add("other", 10, 1, other.at(clock)));

    clock.advance(100);
    QCOMPARE(self, (Times{10, 20, 30}));
    QVERIFY(!clock.contains(id));
    QVERIFY(!clock.isActive(id));
    QCOMPARE(other.times, every(10, 10, 100));

    clock.start(id);  // a removed timer stays gone
    clock.advance(50);
    QCOMPARE(self.size(), std::size_t(3));
}

void TestScheduler::shutdownStopsEverything() {
    for (const bool fromATick : {false, true}) {
        VirtualClock clock;
        Log log;
        std::vector<Scheduler::TimerId> ids;
        ids.push_back(clock.add("a", 10, 0, [&] {
            log.emplace_back(clock.nowMs(), "a");
            if (fromATick && clock.nowMs() == 50) clock.shutdown();
        }));
        ids.push_back(clock.add("b", 10, 1, logTo(log, clock, "b")));
        ids.push_back(clock.add("c", 1, 2, logTo(log, clock, "c")));
        for (auto id : ids) clock.start(id);

        clock.advance(50);
        if (!fromATick) clock.shutdown();
        const std::size_t logged = log.size();
        if (fromATick) {
            // "a" shut everything down at 50: "b" and "c" did not run there.
            QCOMPARE(log.back(), (std::pair<std::int64_t, std::string>{50, "a"}));
            QVERIFY(log[logged - 2].first < 50);
        }
        QVERIFY(clock.isShutDown());
        for (auto id : ids) {
            QVERIFY(!clock.isActive(id));
            clock.start(id);
            QVERIFY(!clock.isActive(id));
        }
        clock.advance(1000);
        QCOMPARE(log.size(), logged);
        QCOMPARE(clock.nowMs(), std::int64_t(1050));
    }
}

void TestScheduler::dormantTimersSkipTheirTicks() {
    for (const bool skipping : {true, false}) {
        VirtualClock clock;
        clock.setSkipping(skipping);
        Log log;
        const auto sleeper = clock.add("sleeper", 10, 0, logTo(log, clock, "sleeper"));
        clock.start(sleeper);
        clock.start(clock.add("other", 25, 1, logTo(log, clock, "other")));
        clock.advance(20);
        clock.setDormant(sleeper, true);
        QVERIFY(clock.isDormant(sleeper));
        clock.advance(30);  // to 50: the sleeper's ticks at 30, 40 and 50 are skipped
        // Woken at 50, where it skipped a tick: that tick runs now, and the phase is kept.
        clock.setDormant(sleeper, false);
        clock.advance(5);
        clock.setDormant(sleeper, true);
        clock.advance(10);                 // to 65: skips 60
        clock.setDormant(sleeper, false);  // nothing skipped at 65: nothing runs
        clock.advance(5);
        const Log expected = skipping ? Log{{10, "sleeper"}, {20, "sleeper"}, {25, "other"},
                                            {50, "other"},   {50, "sleeper"}, {70, "sleeper"}}
                                      : Log{{10, "sleeper"}, {20, "sleeper"}, {25, "other"},
                                            {30, "sleeper"}, {40, "sleeper"}, {50, "sleeper"},
                                            {50, "other"},   {60, "sleeper"}, {70, "sleeper"}};
        QCOMPARE(log, expected);
    }
}

// What is painted after an advance changes only where a tick ran: an advance that ran none (to an
// instant with nothing due, or past ticks skipped asleep) runs no hook. A nested advance runs
// them too, at its own end.
void TestScheduler::advanceHooksFollowAdvancesThatRanATick() {
    VirtualClock clock;
    Log log;
    const auto ten = clock.add("ten", 10, 0, logTo(log, clock, "ten"));
    clock.start(ten);
    const auto nested = clock.add("nested", 30, 1, [&] {
        log.emplace_back(clock.nowMs(), "nested");
        clock.advance(10);  // a message box open for 10 ms
    });
    clock.start(nested);
    clock.addAdvanceHook([&] { log.emplace_back(clock.nowMs(), "hook"); });
    clock.advance(5);   // nothing due
    clock.advance(5);   // 10
    clock.advance(15);  // 20, the hook at 25
    clock.advance(10);  // 30, and 40 inside the box
    clock.setDormant(ten, true);
    clock.setDormant(nested, true);
    clock.advance(50);  // only skipped ticks
    const Log expected = {{10, "ten"},    {10, "hook"}, {20, "ten"},  {25, "hook"}, {30, "ten"},
                          {30, "nested"}, {40, "ten"},  {40, "hook"}, {40, "hook"}};
    QCOMPARE(log, expected);
}

// ---------------------------------------------------------------------------------------------
// ClockRandom

void TestScheduler::randomValuesAreInUnitInterval() {
    VirtualClock clock;
    for (const std::uint64_t seed :
         {std::uint64_t(0), std::uint64_t(1), ~std::uint64_t(0), std::uint64_t(0x9e3779b97f4a7c15)}) {
        ClockRandom random(clock, seed);
        double lo = 1.0, hi = 0.0;
        for (int i = 0; i < 100'000; ++i) {
            const double r = random.next();
            QVERIFY2(r >= 0.0 && r < 1.0, qPrintable(QString::number(r, 'g', 17)));
            lo = std::min(lo, r);
            hi = std::max(hi, r);
        }
        QVERIFY(lo < 0.001 && hi > 0.999);  // the whole interval is reached, not a slice of it
    }
}

void TestScheduler::reseedFromClock_data() {
    QTest::addColumn<int>("msA");
    QTest::addColumn<int>("msB");

    QTest::newRow("same instant") << 1234 << 1234;
    QTest::newRow("at the start") << 0 << 0;
    QTest::newRow("one ms apart") << 1234 << 1235;
    QTest::newRow("start and later") << 0 << 91'000;
}

void TestScheduler::reseedFromClock() {
    QFETCH(int, msA);
    QFETCH(int, msB);

    // Different starting seeds and a draw before reseeding: only the clock decides what follows.
    const auto sequence = [](int ms, std::uint64_t initialSeed) {
        VirtualClock clock;
        clock.advance(ms);
        ClockRandom random(clock, initialSeed);
        random.next();
        random.reseedFromClock();
        std::vector<double> out;
        for (int i = 0; i < 16; ++i) out.push_back(random.next());
        return out;
    };
    const auto a = sequence(msA, 1);
    const auto b = sequence(msB, 2);
    if (msA == msB) {
        QCOMPARE(a, b);
    } else {
        for (std::size_t i = 0; i < a.size(); ++i) QVERIFY(a[i] != b[i]);
    }
}

void TestScheduler::rollOfThreeIsRoughlyUniform() {
    // floor(r * 3) as the rolls use it: from one long sequence, and from the first draw after
    // reseeding at consecutive milliseconds, which is how New Game rolls.
    VirtualClock clock;
    ClockRandom random(clock);
    std::array<int, 3> stream{};
    const int n = 300'000;
    for (int i = 0; i < n; ++i) ++stream[static_cast<std::size_t>(std::floor(random.next() * 3))];

    std::array<int, 3> reseeded{};
    const int m = 30'000;
    for (int i = 0; i < m; ++i) {
        random.reseedFromClock();
        ++reseeded[static_cast<std::size_t>(std::floor(random.next() * 3))];
        clock.advance(1);
    }
    // Loose bounds: a third each within a few percent (several standard deviations).
    for (int k = 0; k < 3; ++k) {
        QVERIFY2(std::abs(stream[k] - n / 3) < n / 100, qPrintable(QString("stream %1: %2").arg(k).arg(stream[k])));
        QVERIFY2(std::abs(reseeded[k] - m / 3) < m / 40,
                 qPrintable(QString("reseeded %1: %2").arg(k).arg(reseeded[k])));
    }
}

QTEST_GUILESS_MAIN(TestScheduler)
#include "tst_scheduler.moc"
