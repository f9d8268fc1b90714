// The scheduler's real-time driver on the Qt event loop: on a wall clock that the test sets, it
// must run exactly the virtual clock's ticks at their instants; on a real event loop, only order
// and counts with wide margins are asserted.
#include <QEventLoop>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/realtime_scheduler.h"
#include "support/tick_log.h"
#include "timing/virtual_clock.h"

using kestrova::platform::RealTimeScheduler;
using kestrova::timing::Scheduler;
using kestrova::timing::VirtualClock;
using namespace kestrova::test;

class TestRealTimeScheduler : public QObject {
    Q_OBJECT

private slots:
    void realTimeRunsTheVirtualSequence_data();
    void realTimeRunsTheVirtualSequence();
    void realTimeWakesOnlyForSeenTicks();
    void realTimeHeldPresentKeepsInputAtItsTick();
    void realTimeShowsOneFramePerRefresh_data();
    void realTimeShowsOneFramePerRefresh();
    void realTimeTicksThroughANestedEventLoopAndStops();
    void realTimeTimerRetimedWhileInsideItsOwnTickKeepsTicking();
};

// ---------------------------------------------------------------------------------------------
// On a wall clock that the test sets.

namespace {

struct FakeWall : kestrova::platform::WallClock {
    std::int64_t ms = 0;
    std::int64_t nowMs() const override { return ms; }
};

// Five timers in the pattern of a match's (contact every 3 ms, to keep the log short), some unseen, with ticks that
// re-time their own timer or change what is seen, and inputs that restart the clock timer; every tick is logged with
// its instant.
struct Timetable {
    Log log;
    std::vector<Scheduler::TimerId> ids;

    void build(Scheduler& s) {
        auto logged = [this, &s](std::string name, std::function<void()> more = {}) {
            return [this, &s, name, more] {
                log.emplace_back(s.nowMs(), name);
                if (more) more();
            };
        };
        ids.push_back(s.add("brain", 1, 0, logged("brain")));
        ids.push_back(s.add("move", 10, 1, logged("move")));
        ids.push_back(s.add("tap", 3, 2, logged("tap", [this, &s] {
                                if (s.nowMs() % 700 < 3) s.setSeen(ids[0], s.nowMs() / 700 % 2 == 0);
                            })));
        ids.push_back(s.add("ball", 40, 3, logged("ball")));
        ids.push_back(s.add("clock", 2000, 4, logged("clock", [this, &s] { s.setInterval(ids[4], 1000); })));
        for (auto id : ids) s.start(id);
        s.setSeen(ids[0], false);
        s.setSeen(ids[2], false);
    }
    // An input: New Game restarts the clock; a key makes the movement seen or not.
    void input(Scheduler& s, int n) {
        log.emplace_back(s.nowMs(), "input " + std::to_string(n));
        if (n % 3 == 0) {
            s.stop(ids[4]);
            s.setInterval(ids[4], 2000);
            s.start(ids[4]);
        }
        s.setSeen(ids[1], n % 2 == 0);
        // A key that the next movement tick answers.
        if (n % 4 == 0) s.showNextTickPromptly(ids[1]);
    }
};

}  // namespace

void TestRealTimeScheduler::realTimeRunsTheVirtualSequence_data() {
    QTest::addColumn<double>("framePeriodMs");
    QTest::newRow("a wake-up for every seen tick") << 0.0;
    QTest::newRow("one picture per 60 Hz refresh") << 1000.0 / 60;
}

void TestRealTimeScheduler::realTimeRunsTheVirtualSequence() {
    // Wake-ups early, on time, late, bunched and after a stall, and inputs at random instants,
    // some just after a picture: after each, the log is the virtual clock's log up to that
    // instant.
    QFETCH(double, framePeriodMs);
    FakeWall wall;
    RealTimeScheduler rt(&wall);
    rt.setFramePeriod(framePeriodMs);
    VirtualClock vc;
    Timetable real, virt;
    real.build(rt);
    virt.build(vc);
    std::mt19937 rng(7);
    int inputs = 0;
    for (int step = 0; step < 6000; ++step) {
        const auto wake = rt.plannedWake();
        QVERIFY(wake);
        const std::int64_t planned = *wake + rt.stalledMs();
        const int roll = int(rng() % 100);
        const std::int64_t stalledBefore = rt.stalledMs();
        if (roll < 8) {
            if (roll < 5) {
                wall.ms = std::max(wall.ms, planned - std::int64_t(rng() % planned));  // an input, anywhere before
            } else {
                wall.ms = std::max(wall.ms, rt.nowMs() + rt.stalledMs() + 1);  // just after the last picture
            }
            rt.catchUp();
            vc.advanceTo(rt.nowMs());
            real.input(rt, inputs);
            virt.input(vc, inputs);
            ++inputs;
        } else {
            if (roll < 15) wall.ms = std::max(wall.ms, planned - 3);                                   // early
            else if (roll < 25) wall.ms = std::max(wall.ms, planned + 40 + std::int64_t(rng() % 60));  // late
            else if (roll < 26) wall.ms = planned + 5'000;                                             // a stall
            else if (roll < 40) wall.ms = std::max(wall.ms, planned);  // bunched with the next one
            else wall.ms = std::max(wall.ms, planned + std::int64_t(rng() % 3));
            rt.wakeUp();
            vc.advanceTo(rt.nowMs());
        }
        if (rt.stalledMs() != stalledBefore) QCOMPARE(rt.nowMs(), *wake);  // time resumed where it stood
        QCOMPARE(rt.nowMs(), vc.nowMs());
        if (real.log != virt.log) {
            QCOMPARE(real.log.size(), virt.log.size());
            QCOMPARE(real.log, virt.log);
        }
    }
    QVERIFY(inputs > 100);
    QVERIFY(rt.stalledMs() >= 5'000);
    QVERIFY(real.log.size() > 20'000);
}

void TestRealTimeScheduler::realTimeWakesOnlyForSeenTicks() {
    FakeWall wall;
    RealTimeScheduler rt(&wall);
    const auto fast = rt.add("fast", 1, 0, [] {});
    const auto slow = rt.add("slow", 40, 1, [] {});
    rt.start(fast);
    rt.start(slow);
    QCOMPARE(rt.nextWake(RealTimeScheduler::kUnseenLagMs), std::optional<std::int64_t>(1));
    rt.setSeen(fast, false);
    QCOMPARE(rt.nextWake(RealTimeScheduler::kUnseenLagMs), std::optional<std::int64_t>(40));
    rt.setSeen(slow, true, 1);  // shown with the tick that follows it
    QCOMPARE(rt.nextWake(RealTimeScheduler::kUnseenLagMs), std::optional<std::int64_t>(41));
    rt.setSeen(slow, false);  // nothing seen: the unseen ticks wait at most the lag
    QCOMPARE(rt.nextWake(RealTimeScheduler::kUnseenLagMs),
             std::optional<std::int64_t>(1 + RealTimeScheduler::kUnseenLagMs));
    rt.setDormant(fast, true);
    rt.setDormant(slow, true);
    QCOMPARE(rt.nextWake(RealTimeScheduler::kUnseenLagMs), std::nullopt);  // nothing to wake for

    // Sleeping timers are skipped without a catch-up, however long the process slept.
    wall.ms = 3'600'000;
    rt.catchUp();
    QCOMPARE(rt.nowMs(), std::int64_t(3'600'000));
    QCOMPARE(rt.stalledMs(), std::int64_t(0));
}

void TestRealTimeScheduler::realTimeHeldPresentKeepsInputAtItsTick() {
    // A tick that hands input on as events (each of which catches up, as a key from the window
    // system does) holds the present: the input takes effect at the tick's instant, not at the
    // wall clock's, and the ticks due after it run after it. Without the hold they would run
    // inside it, as they do inside a message box that a tick keeps open.
    for (bool hold : {true, false}) {
        FakeWall wall;
        RealTimeScheduler rt(&wall);
        int fast = 0;
        int fastSeenByInput = -1;
        std::int64_t inputAt = -1;
        const auto reader = rt.add("reader", 10, -1, [&] {
            std::optional<Scheduler::HoldPresent> here;
            if (hold) here.emplace(rt);
            rt.catchUp();
            inputAt = rt.nowMs();
            fastSeenByInput = fast;
        });
        const auto ticker = rt.add("fast", 1, 0, [&] { ++fast; });
        rt.start(reader);
        rt.start(ticker);
        wall.ms = 15;
        rt.catchUp();
        QCOMPARE(fast, 15);
        QCOMPARE(rt.nowMs(), std::int64_t(15));
        QCOMPARE(inputAt, std::int64_t(hold ? 10 : 15));
        QCOMPARE(fastSeenByInput, hold ? 9 : 15);
    }
}

void TestRealTimeScheduler::realTimeShowsOneFramePerRefresh_data() {
    QTest::addColumn<double>("periodMs");
    QTest::addColumn<int>("pressAt");  // an input answered by the next movement tick, or -1
    QTest::addColumn<Times>("wakes");
    QTest::addColumn<Times>("moves");
    const Times all = every(10, 10, 100);
    QTest::newRow("no period: every seen tick") << 0.0 << -1 << all << all;
    QTest::newRow("120 Hz: every seen tick") << 1000.0 / 120 << -1 << all << all;
    // Never two pictures within one refresh: the first seen tick a whole period after the last.
    QTest::newRow("60 Hz: every other movement tick")
        << 1000.0 / 60 << -1 << Times{10, 30, 50, 70, 90} << every(10, 10, 90);
    QTest::newRow("30 Hz") << 1000.0 / 30 << -1 << Times{10, 50, 90} << every(10, 10, 90);
    // A press just after a picture is shown by the next movement tick, in a picture of its own;
    // the refresh rule then counts from that picture.
    QTest::newRow("60 Hz, a press just after a picture")
        << 1000.0 / 60 << 12 << Times{10, 12, 20, 40, 60, 80, 100} << all;
    QTest::newRow("30 Hz, a press just after a picture") << 1000.0 / 30 << 52 << Times{10, 50, 52, 60, 100} << all;
}

// Movement (10 ms) and ball (40 ms) seen, a 1 ms timer unseen; the process always wakes as
// planned. Each wake-up stands at its own instant and every tick ran at its own.
void TestRealTimeScheduler::realTimeShowsOneFramePerRefresh() {
    QFETCH(double, periodMs);
    QFETCH(int, pressAt);
    QFETCH(Times, wakes);
    QFETCH(Times, moves);
    FakeWall wall;
    RealTimeScheduler rt(&wall);
    Recorder move, ball, fast;
    const auto moveId = rt.add("move", 10, 1, move.at(rt));
    const auto ballId = rt.add("ball", 40, 2, ball.at(rt));
    const auto fastId = rt.add("fast", 1, 0, fast.at(rt));
    for (auto id : {moveId, ballId, fastId}) rt.start(id);
    rt.setSeen(fastId, false);
    rt.setFramePeriod(periodMs);
    Times woke;
    while (rt.plannedWake() <= 100) {
        if (pressAt >= 0 && *rt.plannedWake() > pressAt) {
            // The input's event catches the ticks up to its instant first, as the driver does.
            wall.ms = std::exchange(pressAt, -1);
            rt.catchUp();
            rt.showNextTickPromptly(moveId);
        } else {
            wall.ms = *rt.plannedWake();
            rt.wakeUp();
        }
        woke.push_back(rt.nowMs());
    }
    QCOMPARE(woke, wakes);
    QCOMPARE(move.times, moves);
    QCOMPARE(ball.times, every(40, 40, woke.back()));
    QCOMPARE(fast.times, every(1, 1, woke.back()));
}

// ---------------------------------------------------------------------------------------------
// A real event loop, so only order and counts with wide margins are asserted.

void TestRealTimeScheduler::realTimeTicksThroughANestedEventLoopAndStops() {
    RealTimeScheduler rt;
    int fast = 0, medium = 0, box = 0;
    bool inBox = false;
    bool boxReentered = false;
    int fastInBox = -1, mediumInBox = -1;

    const auto fastId = rt.add("fast", 1, 0, [&] { ++fast; });
    const auto mediumId = rt.add("medium", 10, 1, [&] { ++medium; });
    const auto boxId = rt.add("box", 30, 4, [&] {
        if (inBox) boxReentered = true;
        ++box;
        if (box != 1) return;
        // Stands in for a message box: a nested loop that stays open until the others have ticked.
        inBox = true;
        const int fast0 = fast, medium0 = medium;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            // Open for at least 50 ms, longer than the box timer's own 30 ms period.
            if (fast - fast0 >= 20 && medium - medium0 >= 5) loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(20'000, &loop, &QEventLoop::quit);  // a safety net only
        loop.exec();
        fastInBox = fast - fast0;
        mediumInBox = medium - medium0;
        inBox = false;
    });
    for (auto id : {fastId, mediumId, boxId}) rt.start(id);

    QTRY_VERIFY_WITH_TIMEOUT(box >= 2, 30'000);
    QVERIFY(!boxReentered);
    QVERIFY2(fastInBox >= 20, qPrintable(QString::number(fastInBox)));
    QVERIFY2(mediumInBox >= 5, qPrintable(QString::number(mediumInBox)));
    QVERIFY(fast > medium);

    // Stopping one timer: the others go on, the stopped one stays silent.
    rt.stop(fastId);
    QVERIFY(!rt.isActive(fastId));
    const int fastAtStop = fast;
    const int mediumAtStop = medium;
    QTRY_VERIFY_WITH_TIMEOUT(medium >= mediumAtStop + 5, 10'000);
    QCOMPARE(fast, fastAtStop);

    // Shutdown: nothing ticks any more, and start is ignored, while the event loop keeps turning.
    rt.start(fastId);
    rt.shutdown();
    rt.start(mediumId);
    QVERIFY(!rt.isActive(fastId) && !rt.isActive(mediumId) && !rt.isActive(boxId));
    const std::array<int, 3> atShutdown{fast, medium, box};
    int sentinel = 0;
    QTimer plain;
    QObject::connect(&plain, &QTimer::timeout, [&] { ++sentinel; });
    plain.start(10);
    QTRY_VERIFY_WITH_TIMEOUT(sentinel >= 10, 10'000);
    QCOMPARE((std::array<int, 3>{fast, medium, box}), atShutdown);
}

void TestRealTimeScheduler::realTimeTimerRetimedWhileInsideItsOwnTickKeepsTicking() {
    // Another timer re-times the clock timer while the clock timer's tick has a message box
    // open; once the box closes, the clock timer must go on ticking.
    RealTimeScheduler rt;
    int box = 0, fast = 0;
    bool retimed = false;
    bool inBox = false;
    Scheduler::TimerId boxId = 0;
    boxId = rt.add("box", 20, 4, [&] {
        ++box;
        if (box != 1) return;
        inBox = true;
        QEventLoop loop;
        const int fast0 = fast;
        QTimer poll;
        // Stays open well past the new 5 ms interval.
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (retimed && fast - fast0 >= 60) loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(20'000, &loop, &QEventLoop::quit);
        loop.exec();
        inBox = false;
    });
    rt.start(rt.add("fast", 1, 0, [&] {
        ++fast;
        if (inBox && !retimed) {
            rt.setInterval(boxId, 5);
            retimed = true;
        }
    }));
    rt.start(boxId);

    QTRY_VERIFY_WITH_TIMEOUT(retimed && !inBox, 30'000);
    QVERIFY(rt.isActive(boxId));
    QTRY_VERIFY_WITH_TIMEOUT(box >= 3, 5000);
}

QTEST_GUILESS_MAIN(TestRealTimeScheduler)
#include "tst_realtime_scheduler.moc"
