// The match rules: movement, ball flight, rebounds, goals, tap, clock, result and keys.
#include <QtTest>
#include <map>

#include "match/match.h"
#include "support/fixed_random.h"
#include "support/scene.h"

using namespace kestrova;
using test::placed;

namespace {

// Keeps the players away from the ball so that no tap interferes.
constexpr int kFar = 360;

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot whose name ends
// in _data is not a test itself: it fills a table, and the test of the same name runs once per row
// and reads it with QFETCH. Each test builds its own MatchState and clock, so none relies on what
// an earlier one left behind.
class TestMatch : public QObject {
    Q_OBJECT

private slots:
    void creationAndNewGame();
    void newGameRollsAndReseedsInOnePlayerOnly();
    void pauseFollowsTheMenuCaption();
    void exitResetsAndPauses();

    void movement_data();
    void movement();
    void movementRunsToTheLimitAndStops();
    void onePlayerRedStepsByRedStep();

    void ballTick_data();
    void ballTick();
    void goalResetsKickOffAndRerollsInOnePlayer();
    void goalWhilePausedLeavesBallOnKickOffPlace();
    void reboundWhilePausedKeepsBallOnThePitch();
    void reboundMatchesPlainNegationInUnpausedPlay();

    void tap_data();
    void tap();
    void tapBlueWinsASimultaneousTouch();

    void clockCountsAndEnds();
    void clockIgnoresPause();
    void clockBelowZeroEndsTheMatch();
    void results_data();
    void results();

    void keys_data();
    void keys();
    void losingFocusReleasesHumanKeysOnly();
    void flagsHeldBySeveralSources_data();
    void flagsHeldBySeveralSources();
};

// The clock lives outside MatchState and is passed by reference. It starts at 5 here so that
// reading 90 afterwards proves createMatch wrote it.
void TestMatch::creationAndNewGame() {
    std::int16_t clock = 5;
    MatchState s = createMatch(MatchKind::TwoPlayer, clock);
    QCOMPARE(clock, std::int16_t(90));
    QCOMPARE(s.red, (Piece{360, 3960, 495, 495}));
    QCOMPARE(s.blue, (Piece{10920, 3960, 495, 495}));
    QCOMPARE(s.ball, (Piece{5640, 3960, 480, 480}));
    QCOMPARE(s.ballSpeedX, std::int16_t(0));
    QCOMPARE(s.ballSpeedY, std::int16_t(240));
    QVERIFY(!s.paused);
    QCOMPARE(s.tacticRoll, std::int16_t(0));
    QCOMPARE(s.redStep, std::int16_t(0));

    // A messed-up match comes back fresh and running; the menu caption is left alone.
    s.red.left = 600;
    s.ball.top = 120;
    s.ballSpeedX = -240;
    s.redGoals = 4;
    s.blueGoals = 7;
    s.blueKeys.left = s.redKeys.down = true;
    // The paused flag and the caption flag are both moved off their starting values, so the checks
    // below can tell that newGame resets the first and keeps the second.
    s.paused = true;
    s.pauseMenuReadsPause = false;
    clock = 12;
    test::FixedRandom random;
    newGame(s, clock, random);
    QCOMPARE(clock, std::int16_t(90));
    QCOMPARE(s.red.left, 360);
    QCOMPARE(s.ball.top, 3960);
    QCOMPARE(s.ballSpeedX, std::int16_t(0));
    QCOMPARE(s.redGoals + s.blueGoals, 0);
    QCOMPARE(s.blueKeys, KeyFlags{});
    QCOMPARE(s.redKeys, KeyFlags{});
    QVERIFY(!s.paused);
    // Nobody holds anything after New Game: a controller still pushed the same way moves
    // nothing until it is pushed again.
    QCOMPARE(s.blueHolds, KeyHolds{});
    QCOMPARE(s.redHolds, KeyHolds{});
    QVERIFY(!s.pauseMenuReadsPause);
    QCOMPARE(random.draws + random.reseeds, 0);  // the two-player window draws nothing
}

// The rows sit just either side of the cut-offs at one third and two thirds, which fits int(r * 3)
// + 1: 0.3333 gives 0.9999 and so 1, 0.3334 gives 1.0002 and so 2, and 0.6667 gives 2.0001 and so
// 3.
void TestMatch::newGameRollsAndReseedsInOnePlayerOnly() {
    std::int16_t clock = 0;
    MatchState s = createMatch(MatchKind::OnePlayer, clock);
    const struct {
        double r;
        int roll;
    } rows[] = {{0.0, 1}, {0.3333, 1}, {0.3334, 2}, {0.6666, 2}, {0.6667, 3}, {0.999999, 3}};
    for (const auto& row : rows) {
        // A fresh generator for each row keeps the counters per call, so the checks below mean one
        // reseed and one draw for a single newGame.
        test::FixedRandom random({row.r});
        newGame(s, clock, random);
        QCOMPARE(s.tacticRoll, std::int16_t(row.roll));
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(random.draws, 1);
    }
}

// The command goes by what the caption says, not by the paused flag. The two can disagree after
// newGame, which clears the flag but leaves the caption, so neither may be derived from the other.
void TestMatch::pauseFollowsTheMenuCaption() {
    std::int16_t clock = 0;
    MatchState s = createMatch(MatchKind::TwoPlayer, clock);
    pauseCommand(s);
    QVERIFY(s.paused);
    QVERIFY(!s.pauseMenuReadsPause);
    pauseCommand(s);
    QVERIFY(!s.paused);
    QVERIFY(s.pauseMenuReadsPause);

    // Paused, then F1: the new match runs while the menu still reads "&Continue"; the first Pause
    // only puts the caption back, the second one pauses.
    pauseCommand(s);
    test::FixedRandom random;
    newGame(s, clock, random);
    QVERIFY(!s.paused);
    QVERIFY(!s.pauseMenuReadsPause);
    pauseCommand(s);
    QVERIFY(!s.paused);
    QVERIFY(s.pauseMenuReadsPause);
    pauseCommand(s);
    QVERIFY(s.paused);
}

void TestMatch::exitResetsAndPauses() {
    // The arguments of placed run Red's left and top, then Blue's, then the ball's, then the
    // ball's speed. Everything is put off its kick-off place so that the reset can be seen.
    MatchState s = placed(MatchKind::OnePlayer, 600, 600, 840, 840, 1200, 1200, 240, 240);
    s.blueGoals = 3;
    std::int16_t clock = 7;
    test::FixedRandom random({0.5});
    // Leaving a match is a new game that ends up paused, including the one-player tactic roll: the
    // draw 0.5 falls in the middle third and gives 2.
    exitMatch(s, clock, random);
    QVERIFY(s.paused);
    QCOMPARE(clock, std::int16_t(90));
    QCOMPARE(s.blueGoals, 0);
    QCOMPARE(s.ball.left, 5640);
    QCOMPARE(s.tacticRoll, std::int16_t(2));
}

// A step is 240, and a piece may stand from 360 to 10920 across and from 360 to 7560 down. The
// rows with opposite keys also fix the order of the steps: up before down and left before right,
// each checked against the limit at the place the previous step reached.
void TestMatch::movement_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("keys");  // bits: 1 up, 2 down, 4 left, 8 right
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("wantLeft");
    QTest::addColumn<int>("wantTop");

    QTest::newRow("no key") << 5400 << 3960 << 0 << false << 5400 << 3960;
    QTest::newRow("up") << 5400 << 3960 << 1 << false << 5400 << 3720;
    QTest::newRow("down") << 5400 << 3960 << 2 << false << 5400 << 4200;
    QTest::newRow("left") << 5400 << 3960 << 4 << false << 5160 << 3960;
    QTest::newRow("right") << 5400 << 3960 << 8 << false << 5640 << 3960;
    QTest::newRow("up-right diagonal") << 5400 << 3960 << 9 << false << 5640 << 3720;
    QTest::newRow("down-left diagonal") << 5400 << 3960 << 6 << false << 5160 << 4200;
    QTest::newRow("up at top limit") << 5400 << 360 << 1 << false << 5400 << 360;
    QTest::newRow("down at bottom limit") << 5400 << 7560 << 2 << false << 5400 << 7560;
    QTest::newRow("left at left limit") << 360 << 3960 << 4 << false << 360 << 3960;
    QTest::newRow("right at right limit") << 10920 << 3960 << 8 << false << 10920 << 3960;
    QTest::newRow("up+down mid-pitch stay") << 5400 << 3960 << 3 << false << 5400 << 3960;
    // Up is refused at 360, then down moves to 600. Were down handled first, the piece would go to
    // 600 and back to 360.
    QTest::newRow("up+down at top go down") << 5400 << 360 << 3 << false << 5400 << 600;
    // Up moves to 7320 and down brings it back to 7560. Testing both keys against the starting
    // place would refuse down and leave the piece at 7320.
    QTest::newRow("up+down at bottom stay") << 5400 << 7560 << 3 << false << 5400 << 7560;
    QTest::newRow("left+right at left go right") << 360 << 3960 << 12 << false << 600 << 3960;
    QTest::newRow("left+right at right stay") << 10920 << 3960 << 12 << false << 10920 << 3960;
    QTest::newRow("all four at top-left corner") << 360 << 360 << 15 << false << 600 << 600;
    QTest::newRow("paused") << 5400 << 3960 << 9 << true << 5400 << 3960;
}

void TestMatch::movement() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, keys);
    QFETCH(bool, paused);
    QFETCH(int, wantLeft);
    QFETCH(int, wantTop);
    // KeyFlags is filled in the order up, down, left, right, so the bits have to be unpacked in
    // that order too.
    const KeyFlags flags{(keys & 1) != 0, (keys & 2) != 0, (keys & 4) != 0, (keys & 8) != 0};
    // Both pieces start in the same cell with the same keys and must end in the same cell, so this
    // also shows that pieces do not block each other.
    for (MatchKind kind : {MatchKind::OnePlayer, MatchKind::TwoPlayer}) {
        // The same table holds for either piece.
        MatchState s = placed(kind, left, top, left, top, 120, 120);
        s.blueKeys = flags;
        s.redKeys = flags;
        s.paused = paused;
        movementTick(s);
        QCOMPARE(s.blue.left, wantLeft);
        QCOMPARE(s.blue.top, wantTop);
        QCOMPARE(s.red.left, wantLeft);
        QCOMPARE(s.red.top, wantTop);
    }
}

void TestMatch::movementRunsToTheLimitAndStops() {
    std::int16_t clock = 0;
    MatchState s = createMatch(MatchKind::TwoPlayer, clock);
    s.blueKeys.left = true;
    s.redKeys.down = true;
    // A hundred ticks is more than either run needs: Blue covers 10920 to 360 in 44 steps and Red
    // 3960 to 7560 in 15. The remaining ticks push against the limit and must change nothing.
    for (int i = 0; i < 100; ++i) movementTick(s);
    QCOMPARE(s.blue.left, 360);
    QCOMPARE(s.red.top, 7560);
    QCOMPARE(s.red.left, 360);
    QCOMPARE(s.blue.top, 3960);
}

// The one-player match starts with redStep at 0, yet the first tick already moves Red from 360 to
// 600. The tick therefore has to set the step to 240 before it moves Red.
void TestMatch::onePlayerRedStepsByRedStep() {
    std::int16_t clock = 0;
    MatchState s = createMatch(MatchKind::OnePlayer, clock);
    QCOMPARE(s.redStep, std::int16_t(0));
    s.redKeys.right = true;
    movementTick(s);
    QCOMPARE(s.redStep, std::int16_t(240));
    QCOMPARE(s.red.left, 600);
    s.paused = true;
    // Put back to 0 because a leftover 240 would look the same whether or not the paused tick
    // wrote the field.
    s.redStep = 0;
    movementTick(s);
    QCOMPARE(s.redStep, std::int16_t(0));  // a paused tick does nothing at all
}

// A tick judges the ball where it stands, turns its speed or scores, and then moves it by the
// resulting speed. The wanted places therefore include that move: a rebound at 120 with speed -240
// ends at 360, and a goal ends one step below the kick-off place, at 3960 + 240 = 4200.
void TestMatch::ballTick_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("speedX");
    QTest::addColumn<int>("speedY");
    QTest::addColumn<int>("wantRed");
    QTest::addColumn<int>("wantBlue");
    QTest::addColumn<int>("wantLeft");
    QTest::addColumn<int>("wantTop");
    QTest::addColumn<int>("wantSpeedX");
    QTest::addColumn<int>("wantSpeedY");

    QTest::newRow("flies") << 5640 << 3960 << 240 << -240 << 0 << 0 << 5880 << 3720 << 240 << -240;
    QTest::newRow("left line 2760 rebounds") << 120 << 2760 << -240 << 0 << 0 << 0 << 360 << 2760 << 240 << 0;
    // A ball on the left line scores for Blue and one on the right line for Red. The mouth takes
    // in tops 3000 to 4920, while the neighbouring cells 2760 and 5160 rebound.
    QTest::newRow("left line 3000 goal") << 120 << 3000 << -240 << 0 << 0 << 1 << 5640 << 4200 << 0 << 240;
    QTest::newRow("left line 4920 goal") << 120 << 4920 << -240 << 240 << 0 << 1 << 5640 << 4200 << 0 << 240;
    // Off the goal line only the sideways speed turns. The downward 240 is kept, so the top goes
    // from 5160 to 5400.
    QTest::newRow("left line 5160 rebounds") << 120 << 5160 << -240 << 240 << 0 << 0 << 360 << 5400 << 240 << 240;
    QTest::newRow("right line 2760 rebounds") << 11160 << 2760 << 240 << 0 << 0 << 0 << 10920 << 2760 << -240 << 0;
    QTest::newRow("right line 3000 goal") << 11160 << 3000 << 240 << 0 << 1 << 0 << 5640 << 4200 << 0 << 240;
    QTest::newRow("right line 4920 goal") << 11160 << 4920 << 240 << -240 << 1 << 0 << 5640 << 4200 << 0 << 240;
    QTest::newRow("right line 5160 rebounds") << 11160 << 5160 << 240 << 0 << 0 << 0 << 10920 << 5160 << -240 << 0;
    // The ball reaches the line at 120 in this tick but still points outward, because the line is
    // judged at the start of the next tick.
    QTest::newRow("left 360 flies on") << 360 << 3960 << -240 << 0 << 0 << 0 << 120 << 3960 << -240 << 0;
    QTest::newRow("top line rebounds") << 2000 << 120 << 240 << -240 << 0 << 0 << 2240 << 360 << 240 << 240;
    QTest::newRow("bottom line rebounds") << 2040 << 7560 << -240 << 240 << 0 << 0 << 1800 << 7320 << -240 << -240;
    // With no vertical speed there is nothing to turn, so the ball keeps rolling along the line.
    QTest::newRow("bottom line roll keeps 0") << 2040 << 7560 << 240 << 0 << 0 << 0 << 2280 << 7560 << 240 << 0;
    QTest::newRow("top-left corner both turn") << 120 << 120 << -240 << -240 << 0 << 0 << 360 << 360 << 240 << 240;
    QTest::newRow("bottom-right corner both turn")
        << 11160 << 7560 << 240 << 240 << 0 << 0 << 10920 << 7320 << -240 << -240;
}

void TestMatch::ballTick() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, speedX);
    QFETCH(int, speedY);
    QFETCH(int, wantRed);
    QFETCH(int, wantBlue);
    QFETCH(int, wantLeft);
    QFETCH(int, wantTop);
    QFETCH(int, wantSpeedX);
    QFETCH(int, wantSpeedY);
    for (MatchKind kind : {MatchKind::OnePlayer, MatchKind::TwoPlayer}) {
        MatchState s = placed(kind, 3000, 600, 3000, 7200, left, top, speedX, speedY);
        test::FixedRandom random;
        // The kestrova:: prefix is needed: inside this class the plain name finds the test slot
        // ballTick(), which hides the namespace function. The function returns true exactly when a
        // goal was scored.
        QCOMPARE(kestrova::ballTick(s, random), wantRed + wantBlue > 0);
        QCOMPARE(s.redGoals, wantRed);
        QCOMPARE(s.blueGoals, wantBlue);
        QCOMPARE(s.ball.left, wantLeft);
        QCOMPARE(s.ball.top, wantTop);
        QCOMPARE(int(s.ballSpeedX), wantSpeedX);
        QCOMPARE(int(s.ballSpeedY), wantSpeedY);
    }
}

// A goal sends both players and the ball back and rolls the tactic again without reseeding. The
// roll has other cut-offs than newGame: 0.75 gives 2 here but lies in newGame's top third, which
// gives 3. The roll starts at 3 so that the change shows.
void TestMatch::goalResetsKickOffAndRerollsInOnePlayer() {
    MatchState s = placed(MatchKind::OnePlayer, 1200, 1200, 360, 4200, 120, 3960, -240, 0);
    s.tacticRoll = 3;
    // Starting from 9 checks that the count goes on to two digits.
    s.blueGoals = 9;
    test::FixedRandom random({0.75});
    kestrova::ballTick(s, random);
    QCOMPARE(s.blueGoals, 10);
    QCOMPARE(s.red, (Piece{360, 3960, 495, 495}));
    QCOMPARE(s.blue, (Piece{10920, 3960, 495, 495}));
    QCOMPARE(s.tacticRoll, std::int16_t(2));
    QCOMPARE(random.reseeds, 0);

    test::FixedRandom low({0.0});
    // Only the ball's place is changed. Its speed is still the kick-off one, with no sideways
    // part, and the goal must count all the same: standing on the line inside the mouth is enough.
    s.ball = {11160, 3000, 480, 480};
    kestrova::ballTick(s, low);
    QCOMPARE(s.redGoals, 1);
    QCOMPARE(s.tacticRoll, std::int16_t(1));

    // The two-player window has no roll.
    MatchState two = placed(MatchKind::TwoPlayer, 1200, 1200, 360, 4200, 120, 3960, -240, 0);
    test::FixedRandom none;
    kestrova::ballTick(two, none);
    QCOMPARE(two.blueGoals, 1);
    QCOMPARE(none.draws, 0);
}

// Pausing stops the ball's move but not the judging of the line. The goal counts and everything is
// reset, but the ball stays at 3960 rather than going on to 4200 as it does in a running match.
void TestMatch::goalWhilePausedLeavesBallOnKickOffPlace() {
    MatchState s = placed(MatchKind::OnePlayer, 1200, 1200, 360, 4200, 120, 4440, -240, 0);
    s.paused = true;
    test::FixedRandom random({0.1});
    QVERIFY(kestrova::ballTick(s, random));
    QCOMPARE(s.blueGoals, 1);
    QCOMPARE(s.ball.left, 5640);
    QCOMPARE(s.ball.top, 3960);
    QCOMPARE(s.blue.left, 10920);
}

void TestMatch::reboundWhilePausedKeepsBallOnThePitch() {
    // A ball paused on each line, whatever way its component points, comes back in on resuming.
    const struct {
        int left, top, speedX, speedY;
    } rows[] = {
        {120, 1800, -240, 0}, {120, 1800, 240, 0},      {11160, 6000, 240, 0}, {11160, 6000, -240, 0},
        {3000, 120, 0, -240}, {3000, 120, 0, 240},      {3000, 7560, 0, 240},  {3000, 7560, 0, -240},
        {120, 120, 240, 240}, {11160, 7560, 240, -240},
    };
    for (const auto& row : rows) {
        MatchState s = placed(MatchKind::TwoPlayer, 3000, 3000, 6000, 3000, row.left, row.top, row.speedX, row.speedY);
        s.paused = true;
        test::FixedRandom random;
        for (int i = 0; i < 7; ++i) kestrova::ballTick(s, random);  // an odd and an even number of paused ticks
        QCOMPARE(s.ball.left, row.left);
        s.paused = false;
        // Three running ticks show the ball moving away from the line, for example 120 to 360, 600
        // and 840, and not merely surviving the first one.
        for (int i = 0; i < 3; ++i) {
            kestrova::ballTick(s, random);
            QVERIFY2(s.ball.left >= 120 && s.ball.left <= 11160 && s.ball.top >= 120 && s.ball.top <= 7560,
                     qPrintable(QString("ball left the pitch at (%1, %2)").arg(s.ball.left).arg(s.ball.top)));
        }
    }
}

void TestMatch::reboundMatchesPlainNegationInUnpausedPlay() {
    // In unpaused play a ball on a line always points outward, so turning it inward is exactly a
    // plain negation. Fly balls from every cell next to the lines in every direction and compare.
    for (int left = 120; left <= 11160; left += 240) {
        for (int top : {120, 360, 7320, 7560}) {
            for (int sx : {-240, 0, 240}) {
                for (int sy : {-240, 0, 240}) {
                    MatchState s = placed(MatchKind::TwoPlayer, 3000, 3000, 6000, 3000, left, top, sx, sy);
                    test::FixedRandom random;
                    // For example, 360 with speed -240 lands on 120 still pointing outward, which
                    // is the state the second tick has to turn. A ball that starts on a line has
                    // its rebound in this tick already.
                    kestrova::ballTick(s, random);  // brings it onto a line, if it heads for one
                    if (s.redGoals + s.blueGoals) continue;
                    // Copied because ballTick changes the match in place. The rebound is judged at
                    // this place and speed, before the second move.
                    const MatchState before = s;
                    kestrova::ballTick(s, random);
                    int wantX = before.ballSpeedX, wantY = before.ballSpeedY;
                    const bool onGoalLine = before.ball.left <= 120 || before.ball.left >= 11160;
                    const bool inMouth = before.ball.top >= 3000 && before.ball.top < 5160;
                    if (onGoalLine && !inMouth) wantX = -wantX;
                    // Tops in this loop are 120 plus multiples of 240, so the bound of 240 picks
                    // out 120 alone. A zero component negates to zero and needs no case of its
                    // own.
                    if (before.ball.top <= 240 || before.ball.top >= 7560) wantY = -wantY;
                    if (s.redGoals + s.blueGoals) continue;
                    QCOMPARE(int(s.ballSpeedX), wantX);
                    QCOMPARE(int(s.ballSpeedY), wantY);
                }
            }
        }
    }
}

// A tap replaces the ball's speed with one pointing away from the player: a player 240 to the left
// (dx -240) sends it right at +240. It takes one of the eight neighbouring cells. Sharing the
// ball's cell is no tap, and neither is being near on one axis but two cells off on the other, as
// in the knight row.
void TestMatch::tap_data() {
    QTest::addColumn<int>("dx");  // player minus ball
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("taps");
    QTest::addColumn<int>("wantX");
    QTest::addColumn<int>("wantY");
    QTest::newRow("up-left") << -240 << -240 << true << 240 << 240;
    QTest::newRow("above") << 0 << -240 << true << 0 << 240;
    QTest::newRow("up-right") << 240 << -240 << true << -240 << 240;
    QTest::newRow("left") << -240 << 0 << true << 240 << 0;
    QTest::newRow("right") << 240 << 0 << true << -240 << 0;
    QTest::newRow("down-left") << -240 << 240 << true << 240 << -240;
    QTest::newRow("below") << 0 << 240 << true << 0 << -240;
    QTest::newRow("down-right") << 240 << 240 << true << -240 << -240;
    // In rows without a tap the wanted speeds are not read. The test then expects the ball's old
    // speed instead.
    QTest::newRow("same cell") << 0 << 0 << false << 0 << 0;
    QTest::newRow("two left") << -480 << 0 << false << 0 << 0;
    QTest::newRow("two below") << 0 << 480 << false << 0 << 0;
    QTest::newRow("knight") << 480 << 240 << false << 0 << 0;
}

void TestMatch::tap() {
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, taps);
    QFETCH(int, wantX);
    QFETCH(int, wantY);
    const int ballLeft = 5640, ballTop = 3960;
    for (bool red : {true, false}) {
        // Tapping works the same while the match is paused, so both states expect the same speed.
        for (bool paused : {false, true}) {
            // The other player stands far away; the ball's old speed (-240, -240) shows when nothing taps.
            MatchState s = red ? placed(MatchKind::TwoPlayer, ballLeft + dx, ballTop + dy, 10920, 7560, ballLeft,
                                        ballTop, -240, -240)
                               : placed(MatchKind::OnePlayer, kFar, kFar, ballLeft + dx, ballTop + dy, ballLeft,
                                        ballTop, -240, -240);
            s.paused = paused;
            ballTapTick(s);
            QCOMPARE(int(s.ballSpeedX), taps ? wantX : -240);
            QCOMPARE(int(s.ballSpeedY), taps ? wantY : -240);
        }
    }
}

// Red stands left of the ball and Blue right of it. Red's touch alone would give +240 and Blue's
// gives -240, so the result shows whose counts.
void TestMatch::tapBlueWinsASimultaneousTouch() {
    MatchState s = placed(MatchKind::TwoPlayer, 5400, 3960, 5880, 3960, 5640, 3960, 0, 240);
    ballTapTick(s);
    QCOMPARE(int(s.ballSpeedX), -240);
    QCOMPARE(int(s.ballSpeedY), 0);
    s.blue = {5640, 3720, 495, 495};  // Blue above, Red left: Blue's "down" wins
    // Red is still on the left and would send the ball sideways. The result is Blue's whole speed
    // (0, 240), not a mix such as (240, 240).
    ballTapTick(s);
    QCOMPARE(int(s.ballSpeedX), 0);
    QCOMPARE(int(s.ballSpeedY), 240);
}

void TestMatch::clockCountsAndEnds() {
    std::int16_t clock = 0;
    MatchState s = createMatch(MatchKind::TwoPlayer, clock);
    // The count goes from 90 to 1 in 89 ordinary ticks. The ninetieth reaches 0, and that same
    // tick is counted, ends the match and pauses it.
    for (int expected = 89; expected >= 1; --expected) {
        const ClockTick t = clockTick(s, clock);
        QVERIFY(t.counted);
        QVERIFY(!t.matchOver);
        QCOMPARE(int(clock), expected);
    }
    const ClockTick last = clockTick(s, clock);
    QVERIFY(last.counted && last.matchOver);
    QCOMPARE(int(clock), 0);
    QVERIFY(s.paused);
}

// A tick of a paused match leaves the count at 90 and reports counted as false, so the caller can
// tell it from a real second.
void TestMatch::clockIgnoresPause() {
    std::int16_t clock = 0;
    MatchState s = createMatch(MatchKind::TwoPlayer, clock);
    s.paused = true;
    const ClockTick t = clockTick(s, clock);
    QVERIFY(!t.counted);
    QCOMPARE(int(clock), 90);
}

void TestMatch::clockBelowZeroEndsTheMatch() {
    // Two windows share the count: one whose tick finds it already at 0 still ends its match.
    std::int16_t clock = 0;
    MatchState s = createMatch(MatchKind::OnePlayer, clock);
    // Set after createMatch, which puts the count to 90. The tick takes it to -1, so the end must
    // be recognised below zero as well; a test for exactly 0 would miss it.
    clock = 0;
    const ClockTick t = clockTick(s, clock);
    QVERIFY(t.matchOver);
    QCOMPARE(int(clock), -1);
}

// In the one-player match Blue is the human and Red the computer, so the same counts lead to
// different outcomes in the two kinds. The outcome travels as an int because QFETCH needs a type
// known to Qt's meta-type system; the test casts it back.
void TestMatch::results_data() {
    using O = MatchResult::Outcome;
    QTest::addColumn<bool>("onePlayer");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("first");  // the winner's count, Red's in a tie
    QTest::addColumn<int>("second");
    QTest::newRow("1p defeat") << true << 0 << 2 << int(O::ComputerWon) << 2 << 0;
    QTest::newRow("1p win") << true << 3 << 1 << int(O::PlayerWon) << 3 << 1;
    QTest::newRow("1p tie") << true << 1 << 1 << int(O::Tie) << 1 << 1;
    QTest::newRow("2p red") << false << 1 << 2 << int(O::RedWon) << 2 << 1;
    QTest::newRow("2p blue") << false << 4 << 0 << int(O::BlueWon) << 4 << 0;
    QTest::newRow("2p tie") << false << 0 << 0 << int(O::Tie) << 0 << 0;
    // Catches counts compared as text, where "10" sorts before "9".
    QTest::newRow("10 beats 9") << false << 9 << 10 << int(O::RedWon) << 10 << 9;
    QTest::newRow("1p 10 beats 9") << true << 10 << 9 << int(O::PlayerWon) << 10 << 9;
}

void TestMatch::results() {
    QFETCH(bool, onePlayer);
    QFETCH(int, blue);
    QFETCH(int, red);
    QFETCH(int, outcome);
    QFETCH(int, first);
    QFETCH(int, second);
    std::int16_t clock = 0;
    MatchState s = createMatch(onePlayer ? MatchKind::OnePlayer : MatchKind::TwoPlayer, clock);
    s.blueGoals = blue;
    s.redGoals = red;
    QCOMPARE(matchResult(s), (MatchResult{MatchResult::Outcome(outcome), first, second}));
}

// Each key is tried in both kinds of match, and the prefix keeps the row names distinct. The
// arrows steer Blue in both. W, S, A and D steer Red only with two players, since the computer
// moves Red otherwise.
void TestMatch::keys_data() {
    QTest::addColumn<bool>("onePlayer");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("blueBits");  // after key down: 1 up, 2 down, 4 left, 8 right
    QTest::addColumn<int>("redBits");
    QTest::addColumn<int>("action");  // of key down

    const int none = int(KeyAction::None);
    for (bool one : {true, false}) {
        const char* w = one ? "1p " : "2p ";
        QTest::newRow((std::string(w) + "left arrow").c_str()) << one << 37 << 4 << 0 << none;
        QTest::newRow((std::string(w) + "up arrow").c_str()) << one << 38 << 1 << 0 << none;
        QTest::newRow((std::string(w) + "right arrow").c_str()) << one << 39 << 8 << 0 << none;
        QTest::newRow((std::string(w) + "down arrow").c_str()) << one << 40 << 2 << 0 << none;
        QTest::newRow((std::string(w) + "W").c_str()) << one << 87 << 0 << (one ? 0 : 1) << none;
        QTest::newRow((std::string(w) + "S").c_str()) << one << 83 << 0 << (one ? 0 : 2) << none;
        QTest::newRow((std::string(w) + "A").c_str()) << one << 65 << 0 << (one ? 0 : 4) << none;
        QTest::newRow((std::string(w) + "D").c_str()) << one << 68 << 0 << (one ? 0 : 8) << none;
        QTest::newRow((std::string(w) + "Esc").c_str()) << one << 27 << 0 << 0 << int(KeyAction::Exit);
        QTest::newRow((std::string(w) + "Ctrl").c_str())
            << one << 17 << 0 << 0 << (one ? int(KeyAction::ShowDirection) : none);
        QTest::newRow((std::string(w) + "other key").c_str()) << one << 66 << 0 << 0 << none;
    }
}

void TestMatch::keys() {
    QFETCH(bool, onePlayer);
    QFETCH(int, code);
    QFETCH(int, blueBits);
    QFETCH(int, redBits);
    QFETCH(int, action);
    auto bits = [](const KeyFlags& k) {
        return (k.up ? 1 : 0) | (k.down ? 2 : 0) | (k.left ? 4 : 0) | (k.right ? 8 : 0);
    };
    std::int16_t clock = 0;
    MatchState s = createMatch(onePlayer ? MatchKind::OnePlayer : MatchKind::TwoPlayer, clock);
    QCOMPARE(int(keyDown(s, code)), action);
    QCOMPARE(bits(s.blueKeys), blueBits);
    QCOMPARE(bits(s.redKeys), redBits);

    // Key up clears what key down set; in the one-player window W A S D clear the computer's flags.
    s.redKeys = {true, true, true, true};
    const KeyAction up = keyUp(s, code);
    // Comparing the two conditions checks both directions: the direction is hidden on Ctrl in the
    // one-player match and in no other row.
    QCOMPARE(up == KeyAction::HideDirection, onePlayer && code == 17);
    QCOMPARE(bits(s.blueKeys), 0);
    const int letterBit = code == 87 ? 1 : code == 83 ? 2 : code == 65 ? 4 : code == 68 ? 8 : 0;
    QCOMPARE(bits(s.redKeys), 15 & ~letterBit);
}

void TestMatch::losingFocusReleasesHumanKeysOnly() {
    std::int16_t clock = 0;
    MatchState one = createMatch(MatchKind::OnePlayer, clock);
    one.blueKeys = {true, false, true, false};
    one.redKeys = {false, true, false, true};
    // With one player Red's flags are the computer's, so losing the focus must not stop Red. With
    // two players both sets belong to people and both are cleared.
    releaseHumanKeys(one);
    QCOMPARE(one.blueKeys, KeyFlags{});
    QCOMPARE(one.redKeys, (KeyFlags{false, true, false, true}));  // the computer's own

    MatchState two = createMatch(MatchKind::TwoPlayer, clock);
    two.blueKeys = {true, false, true, false};
    two.redKeys = {false, true, false, true};
    releaseHumanKeys(two);
    QCOMPARE(two.blueKeys, KeyFlags{});
    QCOMPARE(two.redKeys, KeyFlags{});

    // Controllers are not read while the window is inactive, so their holds go too.
    keyDown(two, keycode::kUp, input_source::pad(0));
    keyDown(two, keycode::kW, input_source::pad(1));
    releaseHumanKeys(two);
    QCOMPARE(two.blueKeys, KeyFlags{});
    QCOMPARE(two.redKeys, KeyFlags{});
    // The key up for a key released after the focus was lost finds no hold left and must leave the
    // flag clear.
    keyUp(two, keycode::kUp, input_source::kKeyboard);
    QCOMPARE(two.blueKeys, KeyFlags{});
}

// A script of presses (+), releases (-) and unplugs (x) by source (k keyboard, 1 and 2 the pads),
// and Blue's and Red's flags after it (1 up, 2 down, 4 left, 8 right).
void TestMatch::flagsHeldBySeveralSources_data() {
    QTest::addColumn<bool>("onePlayer");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("blueBits");
    QTest::addColumn<int>("redBits");

    QTest::newRow("pad lets go, arrow still held") << false << "+k:Left +1:Left -1:Left" << 4 << 0;
    QTest::newRow("arrow lets go, pad still held") << false << "+k:Left +1:Left -k:Left" << 4 << 0;
    QTest::newRow("both let go") << false << "+k:Left +1:Left -k:Left -1:Left" << 0 << 0;
    QTest::newRow("W and the first pad on Red") << false << "+k:W +1:W -k:W" << 0 << 1;
    QTest::newRow("release by one who never held") << false << "+1:Up -k:Up -2:Up" << 1 << 0;
    QTest::newRow("two pads on one flag") << false << "+1:Down +2:Down -2:Down" << 2 << 0;
    // Up is still held by the second pad (1) and Right by the keyboard (8), which makes 9. A on
    // Red was held by the first pad alone and goes with it.
    QTest::newRow("unplug lets go of its flags only") << false << "+1:Up +1:A +2:Up +k:Right +1:Right x1" << 9 << 0;
    QTest::newRow("unplug of the last holder") << false << "+1:Up +1:W x1" << 0 << 0;
    // A hold is a yes or no per source, not a count, so one release undoes repeated presses.
    QTest::newRow("repeated press, one release") << false << "+1:Left +1:Left -1:Left" << 0 << 0;
    QTest::newRow("1p: unplug leaves the computer's flags") << true << "+c:Down +1:Up x1" << 0 << 2;
    // In a one-player match letters set nothing, but releasing S still clears Red's down flag.
    // Left remains, which is 4.
    QTest::newRow("1p: S up clears the computer's flag") << true << "+c:Down +c:Left -k:S" << 0 << 4;
    QTest::newRow("1p: letters never hold Blue or Red") << true << "+1:W +k:A" << 0 << 0;
    QTest::newRow("source out of range does nothing") << false << "+9:Up +k:Left -9:Left" << 4 << 0;
}

// Each step is an operation, a source, a colon and a key name: "+k:Left" splits into '+', 'k' and
// "Left". An unplug such as "x1" has no key, so it is handled before the name is cut out.
void TestMatch::flagsHeldBySeveralSources() {
    QFETCH(bool, onePlayer);
    QFETCH(QString, script);
    QFETCH(int, blueBits);
    QFETCH(int, redBits);
    const std::map<QString, int> codes = {{"Up", 38}, {"Down", 40}, {"Left", 37}, {"Right", 39},
                                          {"W", 87},  {"S", 83},    {"A", 65},    {"D", 68}};
    auto bits = [](const KeyFlags& k) {
        return (k.up ? 1 : 0) | (k.down ? 2 : 0) | (k.left ? 4 : 0) | (k.right ? 8 : 0);
    };
    std::int16_t clock = 0;
    MatchState s = createMatch(onePlayer ? MatchKind::OnePlayer : MatchKind::TwoPlayer, clock);
    for (const QString& step : script.split(' ')) {
        const QChar op = step[0];
        const QChar who = step[1];
        // Script pads count from 1 and input_source::pad from 0. For 'c' digitValue gives -1, but
        // that source goes unused because the computer's steps are handled before any key call.
        const InputSource source = who == 'k' ? input_source::kKeyboard : input_source::pad(who.digitValue() - 1);
        if (op == 'x') {
            releaseInput(s, source);
            continue;
        }
        const QString key = step.mid(3);
        if (who == 'c') {  // the computer sets Red's flag directly, as the brain does
            (key == "Down" ? s.redKeys.down : s.redKeys.left) = true;
            continue;
        }
        if (op == '+') {
            // at() throws on a misspelt key name, so a broken script fails instead of sending code
            // 0.
            keyDown(s, codes.at(key), source);
        } else {
            keyUp(s, codes.at(key), source);
        }
    }
    QCOMPARE(bits(s.blueKeys), blueBits);
    QCOMPARE(bits(s.redKeys), redBits);
}

// The rules need no application object or event loop, so the APPLESS main is enough. The .moc file
// has to be included here because the class with Q_OBJECT is defined in a source file, not a
// header.
QTEST_APPLESS_MAIN(TestMatch)
#include "tst_match.moc"
