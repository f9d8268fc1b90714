// A match's timers as the table defines them, wired onto the virtual clock as every match is: a
// whole match runs its 90 seconds in 91 000 ms (the first second takes 2000), each timer at its
// interval, the computer's brain in the one-player match only, and the ticks of one instant in the
// table's order.
#include <QtTest>
#include <map>
#include <vector>

#include "match/match.h"
#include "timing/clock_random.h"
#include "timing/match_ticks.h"
#include "timing/virtual_clock.h"

using namespace kestrova;

class TestMatchTicks : public QObject {
    Q_OBJECT

private slots:
    void aWholeMatch_data();
    void aWholeMatch();
};

void TestMatchTicks::aWholeMatch_data() {
    QTest::addColumn<bool>("onePlayer");
    QTest::newRow("two players") << false;
    QTest::newRow("one player, against Olbran") << true;
}

void TestMatchTicks::aWholeMatch() {
    QFETCH(bool, onePlayer);
    timing::VirtualClock clock;
    timing::ClockRandom random(clock);
    Declarations program;
    program.OpponentIndex = 5;
    MatchState s = createMatch(onePlayer ? MatchKind::OnePlayer : MatchKind::TwoPlayer, program.TimeRemaining);
    std::map<MatchTimer, int> ticks;
    std::vector<MatchTimer> at40ms;  // the ticks due at 40 ms, in the order they ran
    std::int64_t overAt = -1;
    timing::MatchTicks wired(
        clock, random, program, s,
        [&] {
            overAt = clock.nowMs();
            wired.stopCountdown();
        },
        [&](MatchTimer timer, const ClockTick&) {
            ++ticks[timer];
            if (clock.nowMs() == 40) at40ms.push_back(timer);
        });
    newGame(s, program.TimeRemaining, wired.random());
    clock.advance(100'000);

    QCOMPARE(overAt, std::int64_t(91'000));
    QCOMPARE(program.TimeRemaining, std::int16_t(0));
    QVERIFY(s.paused);
    QCOMPARE(ticks[MatchTimer::Countdown], 90);
    QCOMPARE(ticks[MatchTimer::MovePlayers], 100'000 / 10);
    QCOMPARE(ticks[MatchTimer::MoveBall], 100'000 / 40);
    QCOMPARE(ticks[MatchTimer::BallTap], 100'000);
    QCOMPARE(ticks[MatchTimer::Brain], onePlayer ? 100'000 : 0);
    const std::vector<MatchTimer> order =
        onePlayer ? std::vector{MatchTimer::Brain, MatchTimer::MovePlayers, MatchTimer::BallTap, MatchTimer::MoveBall}
                  : std::vector{MatchTimer::MovePlayers, MatchTimer::BallTap, MatchTimer::MoveBall};
    QVERIFY(at40ms == order);
}

QTEST_APPLESS_MAIN(TestMatchTicks)
#include "tst_match_ticks.moc"
