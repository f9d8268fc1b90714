// The five opponent levels: which of Red's flags each presses for a given match situation,
// and short runs of brain and movement ticks.
#include <QtTest>

#include "support/opponent.h"

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Red at (redLeft, redTop), the ball (a, b) lattice steps away, moving with the given speeds.
Scene offset(int redLeft, int redTop, int a, int b, int speedX, int speedY) {
    // A positive b puts the ball below Red, since Top grows downwards: offset(3000, 3960, 1, -1,
    // ...) places the ball at (3240, 3720). Fields not named here, such as roll and blueLeft, keep
    // the defaults of Scene.
    return {.redLeft = redLeft,
            .redTop = redTop,
            .ballLeft = redLeft + a * kStep,
            .ballTop = redTop + b * kStep,
            .speedX = speedX,
            .speedY = speedY};
}

// One brain tick of the given level on the scene; returns the flags pressed.
QString decide(int level, const Scene& scene, double draw = 0.0) {
    MatchState s = make(scene);
    // One value is enough because a single brain tick takes at most one draw, and only level 2
    // takes any. For the other levels the draw argument has no effect.
    test::FixedRandom random({draw});
    brainTick(s, level, random);
    // The flags come back as letters in a fixed order, up or down before left or right, so an
    // expected answer has to be spelled "UR" and not "RU". No flag at all gives an empty string.
    return keys(s.redKeys);
}

// Brain tick then movement tick, `steps` times. The brain keeps nothing between ticks, so the
// one tick right before each movement tick is all that counts.
void play(MatchState& s, int level, RandomSource& random, int steps) {
    for (int i = 0; i < steps; ++i) {
        // The brain has to come first: swapped, each movement tick would act on flags chosen for
        // the place Red stood in one step earlier.
        brainTick(s, level, random);
        movementTick(s);
    }
}

void addSceneColumns() {
    // Rows must stream their values in the order of these columns, and the names must match those
    // given to QFETCH, which looks them up by name at run time.
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QString>("keys");
}

}  // namespace

// Qt Test runs the private slots, and a slot ending in _data fills the table for the slot of the
// same name. The class holds no data of its own: each test builds its own match state and random
// source, so the tests do not depend on each other. Most compare the flags after one brain tick;
// the runs at the end let the brain steer Red over many ticks.
class TestLevels : public QObject {
    Q_OBJECT

private slots:
    void level1_data();
    void level1();
    void level2_data();
    void level2();
    void level2StandsStillOneTickInThree();
    void randomUsePerTick_data();
    void randomUsePerTick();

    void level3_data();
    void level3();
    void level3RetreatsAndRocksInFrontOfGoal();

    void levels4And5Agree_data();
    void levels4And5Agree();
    void levels4And5Differ_data();
    void levels4And5Differ();

    void kickOffRuns_data();
    void kickOffRuns();
    void level4HoldsColumn600();
    void level5FallsBackAndWaits();
};

// ---- Levels 1 and 2: one fixed answer per bearing.

void TestLevels::level1_data() {
    // The number that opens a row name is the bearing of the ball as seen from Red: 4 is right, 9
    // below, 14 left, 16 above and 15 the same cell. The numbers between them split the diagonals
    // by steepness, so (2, 1) is 6, (1, 1) is 7 and (1, 2) is 8.
    addSceneColumns();
    QTest::newRow("2 up-right") << offset(3000, 3960, 1, -1, 0, 240) << "UR";
    QTest::newRow("4 right on the row: moves down") << offset(3000, 3960, 1, 0, 0, 240) << "D";
    QTest::newRow("6") << offset(3000, 3960, 2, 1, 0, 240) << "DL";
    // Both sideways flags together are the expected answer. Only the flags are read here; no
    // movement tick acts on the pair.
    QTest::newRow("7 diagonal") << offset(3000, 3960, 1, 1, 0, 240) << "LR";
    QTest::newRow("8") << offset(3000, 3960, 1, 2, 0, 240) << "U";
    QTest::newRow("9 straight below") << offset(3000, 3960, 0, 1, 0, 240) << "L";
    QTest::newRow("10") << offset(3000, 3960, -1, 2, 0, 240) << "L";
    QTest::newRow("12") << offset(3000, 3960, -1, 1, 0, 240) << "UL";
    QTest::newRow("14 left on the row: moves right") << offset(3000, 3960, -1, 0, 0, 240) << "R";
    QTest::newRow("15 own cell") << offset(3000, 3960, 0, 0, 0, 240) << "";
    // Bearing 16 is the one answer that also depends on Red's own column. 3960 and 4200 are
    // neighbouring lattice columns, so these two rows pin the limit between them.
    QTest::newRow("16 at Left 3960") << offset(3960, 3960, 0, -1, 0, 240) << "UR";
    QTest::newRow("16 at Left 4200") << offset(4200, 3960, 0, -1, 0, 240) << "UL";

    // Only the bearing counts: Blue, the ball's speed and TacticRoll change nothing.
    Scene other = offset(3000, 3960, 1, 0, -240, 0);
    other.roll = 3;
    // The ball is at Left 3240, so this puts Blue one step to the right of it, close enough to
    // matter if the level looked at Blue.
    other.blueLeft = 3480;
    QTest::newRow("4 with other speed, roll and Blue") << other << "D";
    QTest::newRow("kick-off places (4)") << Scene{} << "D";
}

void TestLevels::level1() {
    QFETCH(Scene, scene);
    QFETCH(QString, keys);
    QCOMPARE(decide(1, scene), keys);
}

void TestLevels::level2_data() {
    addSceneColumns();
    // This column must be added after the two shared ones, because each row streams its draw last.
    // The rows with draw 0.0 give r = 0, which lets the answer for the bearing through.
    QTest::addColumn<double>("draw");
    QTest::newRow("2") << offset(3000, 3960, 1, -1, 0, 240) << "U" << 0.0;
    QTest::newRow("4") << offset(3000, 3960, 1, 0, 0, 240) << "R" << 0.0;
    QTest::newRow("6") << offset(3000, 3960, 2, 1, 0, 240) << "DR" << 0.0;
    QTest::newRow("7") << offset(3000, 3960, 1, 1, 0, 240) << "LR" << 0.0;
    QTest::newRow("8") << offset(3000, 3960, 1, 2, 0, 240) << "D" << 0.0;
    QTest::newRow("9") << offset(3000, 3960, 0, 1, 0, 240) << "L" << 0.0;
    QTest::newRow("10") << offset(3000, 3960, -1, 2, 0, 240) << "L" << 0.0;
    QTest::newRow("12") << offset(3000, 3960, -1, 1, 0, 240) << "UL" << 0.0;
    QTest::newRow("14 left on the row: moves down") << offset(3000, 3960, -1, 0, 0, 240) << "D" << 0.0;
    QTest::newRow("15 own cell") << offset(3000, 3960, 0, 0, 0, 240) << "UR" << 0.0;
    QTest::newRow("16 at Left 3960") << offset(3960, 3960, 0, -1, 0, 240) << "UR" << 0.0;
    QTest::newRow("16 at Left 4200") << offset(4200, 3960, 0, -1, 0, 240) << "UL" << 0.0;

    // r = floor(draw * 3); r = 1 decides nothing.
    QTest::newRow("draw 0.3333 -> r 0") << offset(3000, 3960, 1, 0, 0, 240) << "R" << 0.3333;
    // This row sits right on the boundary. As a double, 1.0 / 3.0 is slightly less than a third,
    // but multiplying it by 3 rounds to exactly 1.0, so floor gives 1 and Red stands.
    QTest::newRow("draw 1/3 -> r 1") << offset(3000, 3960, 1, 0, 0, 240) << "" << 1.0 / 3.0;
    QTest::newRow("draw 0.5 -> r 1") << offset(3000, 3960, 1, 0, 0, 240) << "" << 0.5;
    // 0.6666 * 3 is 1.9998, still r = 1, while 0.6667 * 3 in the next row is 2.0001 and gives r =
    // 2.
    QTest::newRow("draw 0.6666 -> r 1") << offset(3000, 3960, 1, 0, 0, 240) << "" << 0.6666;
    QTest::newRow("draw 0.6667 -> r 2") << offset(3000, 3960, 1, 0, 0, 240) << "R" << 0.6667;
    QTest::newRow("draw 0.999 -> r 2") << offset(3000, 3960, 0, 0, 0, 240) << "UR" << 0.999;
}

void TestLevels::level2() {
    QFETCH(Scene, scene);
    QFETCH(QString, keys);
    QFETCH(double, draw);
    QCOMPARE(decide(2, scene, draw), keys);
}

void TestLevels::level2StandsStillOneTickInThree() {
    // 300 draws spread evenly over [0, 1): exactly the middle third leaves Red standing.
    std::vector<double> draws;
    // The half keeps every draw off the limits: i = 99 gives 0.3317 and i = 100 gives 0.335, i =
    // 199 gives 0.665 and i = 200 gives 0.6683. So exactly i = 100 to 199 fall in the middle
    // third, whatever the rounding.
    for (int i = 0; i < 300; ++i) draws.push_back((i + 0.5) / 300.0);
    test::FixedRandom random(draws);
    MatchState s = make(offset(3000, 3960, 1, 0, 0, 240));

    int idle = 0;
    for (int i = 0; i < 300; ++i) {
        // No movement tick follows, so the ball stays at bearing 4, which is answered with R, and
        // only the draw can leave Red idle. The state is reused on purpose: at i = 100 it still
        // holds the R of the tick before, so the tick has to clear old flags as well as set new
        // ones.
        brainTick(s, 2, random);
        const bool stands = s.redKeys == KeyFlags{};
        QCOMPARE(stands, draws[i] >= 1.0 / 3.0 && draws[i] < 2.0 / 3.0);
        idle += stands ? 1 : 0;
    }
    QCOMPARE(idle, 100);
    // One draw per tick, idle ticks included. A second draw in some ticks would shift all later
    // ones against the list.
    QCOMPARE(random.draws, 300);
}

void TestLevels::randomUsePerTick_data() {
    // The counts are for a single brain tick. They matter because an extra draw or reseed would
    // change the random sequence for everything else that uses the same source.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::newRow("level 1") << 1 << 0 << 0;
    QTest::newRow("level 2 draws even when it stands") << 2 << 1 << 0;
    QTest::newRow("level 3") << 3 << 0 << 0;
    QTest::newRow("level 4 reseeds") << 4 << 0 << 1;
    QTest::newRow("level 5 reseeds") << 5 << 0 << 1;
}

void TestLevels::randomUsePerTick() {
    QFETCH(int, level);
    QFETCH(int, draws);
    QFETCH(int, reseeds);
    // Every situation, including the ones where the level presses nothing.
    for (const Scene& scene : {Scene{}, offset(3000, 3960, 1, 0, 240, 0), offset(3000, 3960, 0, 0, 0, 0)}) {
        // State and random source are new for each scene, so the counters start at zero and the
        // expected numbers hold per tick, not for the whole loop.
        MatchState s = make(scene);
        // 0.5 gives r = 1, so level 2 stands still in all three scenes and must still be seen to
        // draw.
        test::FixedRandom random({0.5});
        brainTick(s, level, random);
        QCOMPARE(random.draws, draws);
        QCOMPARE(random.reseeds, reseeds);
    }
}

// ---- Level 3: restart, corners, open play.

void TestLevels::level3_data() {
    addSceneColumns();
    auto restart = [](int redLeft, int roll, int blueLeft) {
        // The ball keeps its default place in the centre column with no horizontal speed, which is
        // what makes the scene a restart. Only Red's column, the roll and Blue's column vary.
        return Scene{.redLeft = redLeft, .roll = roll, .blueLeft = blueLeft};
    };
    QTest::newRow("restart roll 1, Blue at start: waits") << restart(360, 1, 10920) << "";
    // Blue at 9720 and at 9480 are one step apart and pin the limit at which roll 1 lets Red go.
    // With roll 2 the limit lies further on, between 7800 and 7560, so Red waits longer for Blue
    // to come forward.
    QTest::newRow("restart roll 1, Blue at 9720: waits") << restart(360, 1, 9720) << "";
    QTest::newRow("restart roll 1, Blue at 9480: runs right") << restart(360, 1, 9480) << "R";
    QTest::newRow("restart roll 1, Red at 5160: runs right") << restart(5160, 1, 9480) << "R";
    // Red runs right until it is one step short of the ball's column, 5640, and then turns down.
    QTest::newRow("restart roll 1, Red at 5400: down") << restart(5400, 1, 9480) << "D";
    QTest::newRow("restart roll 2, Blue at 7800: waits") << restart(360, 2, 7800) << "";
    // In a restart bearing 4 is answered with UR, in open play with R. The answer therefore shows
    // which of the two rules decided.
    QTest::newRow("restart roll 2, Blue at 7560: steers (4)") << restart(360, 2, 7560) << "UR";
    QTest::newRow("restart roll 3, Blue at 7560: steers (4)") << restart(360, 3, 7560) << "UR";
    QTest::newRow("restart roll 0, Blue at 7560: steers (4)") << restart(360, 0, 7560) << "UR";
    // Roll 0 goes with rolls 2 and 3: with Blue at 9480, where roll 1 already runs, Red still
    // waits.
    QTest::newRow("restart roll 0, Blue at 9480: waits") << restart(360, 0, 9480) << "";
    QTest::newRow("restart roll 2, ball below: steers (9)")
        << Scene{.redLeft = 5640, .ballTop = 4920, .roll = 2, .blueLeft = 7560} << "D";
    Scene midPlay{.redLeft = 5400, .ballTop = 1560, .speedY = -240, .blueLeft = 9480};
    QTest::newRow("ball in the centre column mid-play is a restart") << midPlay << "D";
    // Horizontal speed alone ends the restart. All the places are the defaults, yet the answer is
    // the open-play R.
    Scene rolling{.speedX = 240, .speedY = 0};
    QTest::newRow("ball in the centre column rolling: open play (4)") << rolling << "R";

    // Corners: Red retreats towards the marker in its goal. From (3000, 3960) that is up-left,
    // while open play towards the same balls would press something else.
    auto ballAt = [](int left, int top, int redTop = 3960) {
        // The speed is the same in every corner row, so the ball's place decides and not its
        // direction. Its horizontal part also keeps the restart rule out.
        return Scene{
            .redLeft = 3000, .redTop = redTop, .ballLeft = left, .ballTop = top, .speedX = -240, .speedY = -240};
    };
    QTest::newRow("top left 600,600") << ballAt(600, 600) << "UL";
    // From Top 2040 Red has to come down and from 3960 it has to go up, so the marker lies between
    // those two heights.
    QTest::newRow("top left 120,120, Red high: down-left") << ballAt(120, 120, 2040) << "DL";
    // One step right of 600 the corner ends and open play takes over. Bearing 16 reaches well to
    // the left of straight above: this ball is 2160 left of Red and 3360 above it.
    QTest::newRow("not a corner: 840,600 (16)") << ballAt(840, 600) << "UR";
    QTest::newRow("top right 11160,600") << ballAt(11160, 600) << "UL";
    QTest::newRow("not a corner: 11160,840 (4)") << ballAt(11160, 840) << "R";
    // The right-hand corners are not mirror images: Left 11040 is outside the top one but inside
    // the bottom one, where 10920 is the first column tested that falls outside.
    QTest::newRow("not a corner: 11040,600 (4)") << ballAt(11040, 600) << "R";
    QTest::newRow("bottom left 360,7560") << ballAt(360, 7560) << "UL";
    QTest::newRow("bottom left 600,7500") << ballAt(600, 7500) << "UL";
    QTest::newRow("not a corner: 360,7320 (10)") << ballAt(360, 7320) << "L";
    QTest::newRow("bottom right 11160,7560") << ballAt(11160, 7560) << "UL";
    QTest::newRow("bottom right 11040,7500") << ballAt(11040, 7500) << "UL";
    QTest::newRow("not a corner: 10920,7560 (6)") << ballAt(10920, 7560) << "DR";

    // Open play, by bearing.
    QTest::newRow("open 2, roll 1") << offset(3000, 3960, 1, -1, 240, 0) << "U";
    Scene upRight2 = offset(3000, 3960, 1, -1, 240, 0);
    upRight2.roll = 2;
    QTest::newRow("open 2, roll 2") << upRight2 << "U";
    // Copied from the row before so that the roll is the only difference. Bearing 2 is answered
    // with U for rolls 1 and 2 and with nothing for roll 3.
    Scene upRight3 = upRight2;
    upRight3.roll = 3;
    QTest::newRow("open 2, roll 3: stands") << upRight3 << "";
    QTest::newRow("open 4") << offset(3000, 3960, 1, 0, 240, 0) << "R";
    QTest::newRow("open 6") << offset(3000, 3960, 2, 1, 240, 0) << "DR";
    QTest::newRow("open 7") << offset(3000, 3960, 1, 1, 240, 0) << "";
    QTest::newRow("open 8") << offset(3000, 3960, 1, 2, 240, 0) << "";
    QTest::newRow("open 9") << offset(3000, 3960, 0, 1, 240, 0) << "L";
    QTest::newRow("open 10") << offset(3000, 3960, -1, 2, 240, 0) << "L";
    QTest::newRow("open 12") << offset(3000, 3960, -1, 1, 240, 0) << "UL";
    QTest::newRow("open 14") << offset(3000, 3960, -1, 0, 240, 0) << "";
    QTest::newRow("open 15") << offset(3000, 3960, 0, 0, 240, 0) << "";
    QTest::newRow("open 16 at Left 3960") << offset(3960, 3960, 0, -1, 240, 0) << "UR";
    QTest::newRow("open 16 at Left 4200") << offset(4200, 3960, 0, -1, 240, 0) << "UL";
}

void TestLevels::level3() {
    QFETCH(Scene, scene);
    QFETCH(QString, keys);
    QCOMPARE(decide(3, scene), keys);
}

void TestLevels::level3RetreatsAndRocksInFrontOfGoal() {
    // The ball lies in the top-left corner; Red comes back from high up the pitch.
    MatchState s =
        make({.redLeft = 3000, .redTop = 2040, .ballLeft = 120, .ballTop = 120, .speedX = -240, .speedY = -240});
    test::FixedRandom random;
    // The way down from 2040 to 3960 takes 8 steps of 240 and the way left from 3000 to 360 takes
    // 11. From step 8 on Red rocks between 3960 and 3720, so an even number of steps ends at 3960;
    // 39 or 41 would end at 3720.
    play(s, 3, random, 40);
    QCOMPARE(s.red.left, 360);

    QCOMPARE(s.red.top, 3960);

    // At the left limit it goes up-left and down-left in turn, staying in front of the goal mouth.
    for (int i = 1; i <= 6; ++i) {
        play(s, 3, random, 1);
        QCOMPARE(s.red.left, 360);
        // Odd steps go up to 3720, even ones back down to 3960. Left stays at 360 although the
        // left flag is pressed throughout.
        QCOMPARE(s.red.top, i % 2 == 1 ? 3720 : 3960);
    }
}

// ---- Levels 4 and 5: same six rules, some different answers.

void TestLevels::levels4And5Agree_data() {
    addSceneColumns();

    // Kick-off.
    QTest::newRow("kick-off, Red at 360") << Scene{} << "R";
    QTest::newRow("kick-off, Red at 5160, roll 2") << Scene{.redLeft = 5160, .roll = 2} << "R";
    QTest::newRow("kick-off, Red at 5400, roll 1") << Scene{.redLeft = 5400} << "D";
    QTest::newRow("centre column mid-play, vertical, roll 1")
        << Scene{.redLeft = 5400, .ballTop = 1560, .speedY = -240} << "D";

    // Ball on Red's own goal line.
    auto goalLine = [](int ballLeft, int ballTop, int redLeft, int redTop) {
        // The speeds are left at their defaults, because horizontal speed takes the ball out of
        // this rule, as the row with the ball rolling left from 360 shows.
        return Scene{.redLeft = redLeft, .redTop = redTop, .ballLeft = ballLeft, .ballTop = ballTop};
    };
    // The bands are ranges of Top: the rows have 2760 in band 1, 3000 and 4920 in band 2, and 5160
    // in band 3. While Red is in another band than the ball it steers by bearing.
    QTest::newRow("goal line band 1, Red in band 2: steers (14)") << goalLine(360, 2760, 840, 3000) << "UL";
    // Once in the ball's band, Red makes for column 600 and ignores the bearing: right from 360,
    // nothing at 600, left from 840. Band 3 below works the same way.
    QTest::newRow("goal line band 1, Red at 360") << goalLine(120, 1560, 360, 2760) << "R";
    QTest::newRow("goal line band 1, Red at 600") << goalLine(120, 1560, 600, 2520) << "";
    QTest::newRow("goal line band 1, Red at 840") << goalLine(120, 1560, 840, 120) << "L";
    QTest::newRow("goal line band 1, Red in band 3: steers (16)") << goalLine(120, 1560, 600, 5160) << "UL";
    QTest::newRow("goal line band 3, Red in band 2: steers (12)") << goalLine(120, 5160, 600, 4920) << "DL";
    QTest::newRow("goal line band 3, Red at 1320") << goalLine(360, 7560, 1320, 5160) << "L";
    QTest::newRow("goal line band 3, Red at 360") << goalLine(360, 7560, 360, 7560) << "R";
    QTest::newRow("goal line band 3, Red at 600") << goalLine(360, 7560, 600, 6360) << "";
    QTest::newRow("goal line band 2, ball above") << goalLine(120, 3000, 600, 3960) << "UL";
    // A ball on Red's own row counts with those below it, so Red goes down; only a ball above
    // sends it up.
    QTest::newRow("goal line band 2, ball level") << goalLine(120, 3960, 600, 3960) << "DL";
    QTest::newRow("goal line band 2, ball below") << goalLine(360, 4920, 360, 3960) << "DL";
    QTest::newRow("ball at 360 rolling left: not the goal line, rolls left")
        << Scene{.redLeft = 600, .ballLeft = 360, .speedX = -240, .speedY = 0} << "UL";

    // Ball at the far goal line.
    auto farLine = [](int ballLeft, int ballTop, int redLeft, int redTop) {
        return Scene{.redLeft = redLeft, .redTop = redTop, .ballLeft = ballLeft, .ballTop = ballTop};
    };
    QTest::newRow("far line, Red beside") << farLine(11160, 3960, 10920, 3960) << "L";
    // Two steps to the left of the ball, 480, still count as near and send Red back. At three
    // steps, 720, it advances by bearing again.
    QTest::newRow("far line, Red two steps left (near)") << farLine(11160, 3960, 10680, 3960) << "L";
    QTest::newRow("far line, Red below-left (near)") << farLine(11160, 3960, 10920, 4200) << "L";
    QTest::newRow("far line, band 2 bottom row") << farLine(11160, 4920, 10920, 4920) << "L";
    QTest::newRow("far line, Red three steps left: not near (4)") << farLine(11160, 3960, 10440, 3960) << "R";
    QTest::newRow("far line, ball in band 3 (4)") << farLine(11160, 5160, 10920, 5160) << "R";
    QTest::newRow("far line, ball in band 1 (4)") << farLine(11160, 2760, 10920, 2760) << "R";
    QTest::newRow("ball at 10920: not the far line (4)") << farLine(10920, 3960, 10680, 3960) << "R";

    // Ball moving vertically: the bearings both levels answer alike.
    QTest::newRow("vertical 2") << offset(3000, 3960, 1, -1, 240, 240) << "U";
    QTest::newRow("vertical 4") << offset(3000, 3960, 1, 0, -240, 240) << "R";
    QTest::newRow("vertical 6") << offset(3000, 3960, 2, 1, 0, -240) << "DR";
    QTest::newRow("vertical 15") << offset(3000, 3960, 0, 0, 240, -240) << "UL";
    QTest::newRow("vertical 16 at Left 4200") << offset(4200, 3960, 0, -1, 240, 240) << "UL";

    // Ball rolling right.
    QTest::newRow("right, band 1, ball at 6600 and near") << offset(6360, 1560, 1, 0, 240, 0) << "D";
    QTest::newRow("right, band 1, ball above at 6600 and near") << offset(6600, 1800, 0, -1, 240, 0) << "D";
    QTest::newRow("right, band 1, ball at 6360 and near") << offset(6120, 1560, 1, 0, 240, 0) << "R";
    QTest::newRow("right, band 1, ball far, Red at 6360")
        << Scene{.redLeft = 6360, .redTop = 1560, .ballLeft = 9000, .ballTop = 1560, .speedX = 240, .speedY = 0} << "R";
    // In band 2 Red follows the ball only at bearings 4 and 6. With the ball behind it, at 12 and
    // 14, it goes down, and the remaining bearings share UL.
    QTest::newRow("right, band 2, 4") << offset(3000, 3960, 1, 0, 240, 0) << "R";
    QTest::newRow("right, band 2, 6") << offset(3000, 3960, 2, 1, 240, 0) << "R";
    QTest::newRow("right, band 2, 12") << offset(3000, 3960, -1, 1, 240, 0) << "D";
    QTest::newRow("right, band 2, 14") << offset(3000, 3960, -1, 0, 240, 0) << "D";
    QTest::newRow("right, band 2, 2") << offset(3000, 3960, 1, -1, 240, 0) << "UL";
    QTest::newRow("right, band 2, 7") << offset(3000, 3960, 1, 1, 240, 0) << "UL";
    QTest::newRow("right, band 2, 9") << offset(3000, 3960, 0, 1, 240, 0) << "UL";
    QTest::newRow("right, band 2, 15") << offset(3000, 3960, 0, 0, 240, 0) << "UL";
    QTest::newRow("right, band 2, 16") << offset(3000, 3960, 0, -1, 240, 0) << "UL";
    QTest::newRow("right, band 3, ball at 6360")
        << Scene{.redLeft = 3000, .redTop = 6360, .ballLeft = 6360, .ballTop = 6360, .speedX = 240, .speedY = 0} << "R";

    // Ball rolling left, short of 6400.
    QTest::newRow("left, Red left of the ball: meets it") << offset(3000, 3960, 1, 0, -240, 0) << "R";
    QTest::newRow("left, ball on Red's cell") << offset(3240, 3960, 0, 0, -240, 0) << "UL";
    QTest::newRow("left, ball level") << offset(3240, 3960, -1, 0, -240, 0) << "UL";
    QTest::newRow("left, ball above") << offset(3240, 3960, -1, -1, -240, 0) << "UL";
    QTest::newRow("left, ball below") << offset(3240, 3960, -1, 1, -240, 0) << "DL";
    // Half a lattice step below is not yet below: 120 gives UL, while the full 240 of the row
    // before gives DL. The scene is written out because offset() can place the ball in whole steps
    // only.
    QTest::newRow("left, ball 120 below (threshold)")
        << Scene{.redLeft = 3240, .redTop = 3960, .ballLeft = 3000, .ballTop = 4080, .speedX = -240, .speedY = 0}
        << "UL";
    QTest::newRow("left, ball at 6360, Red at 7320")
        << Scene{.redLeft = 7320, .redTop = 3960, .ballLeft = 6360, .ballTop = 1560, .speedX = -240, .speedY = 0}
        << "UL";

    // No speed at all, away from the two columns the first rules test.
    QTest::newRow("ball at rest") << offset(3000, 3960, -2, -4, 0, 0) << "";
}

void TestLevels::levels4And5Agree() {
    QFETCH(Scene, scene);
    QFETCH(QString, keys);
    QCOMPARE(decide(4, scene), keys);
    // decide() builds a new state from the scene, so nothing level 4 did can reach level 5.
    QCOMPARE(decide(5, scene), keys);
}

void TestLevels::levels4And5Differ_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QString>("keys4");
    QTest::addColumn<QString>("keys5");

    QTest::newRow("kick-off roll 3, Red at 360") << Scene{.roll = 3} << "R"
                                                 << "UR";
    // Beside the ball level 4 moves only on roll 1, which the shared table covers with D. Level 5
    // moves on every roll: UR on 3, D on the others.
    QTest::newRow("kick-off roll 3, Red at 5400") << Scene{.redLeft = 5400, .roll = 3} << ""
                                                  << "UR";
    QTest::newRow("kick-off roll 2, Red at 5400") << Scene{.redLeft = 5400, .roll = 2} << ""
                                                  << "D";
    QTest::newRow("kick-off roll 0, Red at 5640") << Scene{.redLeft = 5640, .roll = 0} << ""
                                                  << "D";

    QTest::newRow("vertical 7") << offset(3000, 3960, 1, 1, 0, 240) << "LR"
                                << "DR";
    QTest::newRow("vertical 8") << offset(3000, 3960, 1, 2, 0, 240) << ""
                                << "D";
    QTest::newRow("vertical 9") << offset(3000, 3960, 0, 1, 0, 240) << "L"
                                << "D";
    // Level 5 goes after this ball only while Red is far enough out. Red at 2520 and at 2280 pin
    // the limit; level 4 presses L on both sides of it.
    QTest::newRow("vertical 10, Red at 2520") << offset(2520, 3960, -1, 2, 0, 240) << "L"
                                              << "DL";
    QTest::newRow("vertical 10, Red at 2280") << offset(2280, 3960, -1, 2, 0, 240) << "L"
                                              << "";
    QTest::newRow("vertical 12") << offset(3000, 3960, -1, 1, 0, 240) << ""
                                 << "UL";
    QTest::newRow("vertical 14") << offset(3000, 3960, -1, 0, 0, 240) << "D"
                                 << "UL";
    QTest::newRow("vertical 16 at Left 3960") << offset(3960, 3960, 0, -1, 0, 240) << "UR"
                                              << "UL";
    // The ball is at (600, 3960), one column outside the goal line rule, which covers 120 and 360.
    // The answers are therefore those of the row "vertical 12".
    QTest::newRow("ball in column 600 moving: not the goal line (12)") << offset(840, 3720, -1, 1, 0, 240) << ""
                                                                       << "UL";

    QTest::newRow("right, band 1, ball on Red's cell (15)") << offset(3000, 1560, 0, 0, 240, 0) << "R"
                                                            << "";
    // Level 5 stops following a far ball once Red has reached 6600, though at 6360 it still runs
    // right. Level 4 keeps going.
    QTest::newRow("right, band 1, ball far, Red at 6600")
        << Scene{.redLeft = 6600, .redTop = 1560, .ballLeft = 9000, .ballTop = 1560, .speedX = 240, .speedY = 0} << "R"
        << "";
    // Nearness is lopsided: a ball two steps to the left or above is not near, although at the far
    // line one two steps to the right is.
    QTest::newRow("right, band 1, ball at 6600 two steps left: not near") << offset(7080, 1560, -2, 0, 240, 0) << "R"
                                                                          << "";
    QTest::newRow("right, band 1, ball at 6600 two steps above: not near") << offset(6600, 2040, 0, -2, 240, 0) << "R"
                                                                           << "";
    QTest::newRow("right, band 3, ball at 6600 (4)")
        << Scene{.redLeft = 3000, .redTop = 6360, .ballLeft = 6600, .ballTop = 6360, .speedX = 240, .speedY = 0} << "U"
        << "UR";

    auto rollingBack = [](int ballLeft, int redLeft) {
        return Scene{
            .redLeft = redLeft, .redTop = 3960, .ballLeft = ballLeft, .ballTop = 1560, .speedX = -240, .speedY = 0};
    };
    QTest::newRow("far line, ball rolling left: not held there")
        << Scene{.redLeft = 10920, .ballLeft = 11160, .speedX = -240, .speedY = 0} << "R"
        << "L";
    // While the ball is still right of Left 6400, level 5 only falls back: L from 7320, nothing at
    // 7080, and nothing from 3000, so it never runs forward to that column. Level 4 goes for the
    // ball at once.
    QTest::newRow("left from 6600, Red at 7320") << rollingBack(6600, 7320) << "UL"
                                                 << "L";
    QTest::newRow("left from 6600, Red at 7080") << rollingBack(6600, 7080) << "UL"
                                                 << "";
    QTest::newRow("left from 6600, Red at 3000") << rollingBack(6600, 3000) << "R"
                                                 << "";
}

void TestLevels::levels4And5Differ() {
    QFETCH(Scene, scene);
    QFETCH(QString, keys4);
    QFETCH(QString, keys5);
    QCOMPARE(decide(4, scene), keys4);
    QCOMPARE(decide(5, scene), keys5);
}

// ---- Runs over many ticks.

void TestLevels::kickOffRuns_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("blueLeft");
    QTest::addColumn<bool>("runs");     // reaches (5400, 3960) after exactly 21 steps
    QTest::addColumn<int>("finalTop");  // after 60 steps

    QTest::newRow("level 3, roll 1, Blue at 9480") << 3 << 1 << 9480 << true << 7560;
    // With Blue one step further back than in the row before, Red does not move at all in the 60
    // steps.
    QTest::newRow("level 3, roll 1, Blue at 9720") << 3 << 1 << 9720 << false << 3960;
    QTest::newRow("level 4, roll 1") << 4 << 1 << 10920 << true << 7560;
    QTest::newRow("level 4, roll 2") << 4 << 2 << 10920 << true << 3960;
    QTest::newRow("level 5, roll 2") << 5 << 2 << 10920 << true << 7560;
}

void TestLevels::kickOffRuns() {
    QFETCH(int, level);
    QFETCH(int, roll);
    QFETCH(int, blueLeft);
    QFETCH(bool, runs);
    QFETCH(int, finalTop);

    // The ball is held in its column: the restart rules look only at its column and horizontal speed.
    MatchState s = make({.roll = roll, .blueLeft = blueLeft});
    test::FixedRandom random;
    // 20 steps of 240 take Red from 360 to 5160. The 21st, checked on its own, brings it to 5400,
    // so a late start or a lost step shows up here.
    play(s, level, random, 20);
    QCOMPARE(s.red.left, runs ? 5160 : 360);
    play(s, level, random, 1);
    QCOMPARE(s.red.left, runs ? 5400 : 360);
    QCOMPARE(s.red.top, 3960);

    // This makes 60 steps in all. Going down from 3960 to 7560 takes 15 of these 39, so the rest
    // also check that Red stays at the bottom limit with D still pressed.
    play(s, level, random, 39);
    QCOMPARE(s.red.left, runs ? 5400 : 360);
    QCOMPARE(s.red.top, finalTop);
}

void TestLevels::level4HoldsColumn600() {
    // The ball runs along Red's goal line above the goal; Red, below and to the right of it,
    // first gets into the ball's band, then settles in column 600.
    MatchState s = make({.redLeft = 4200, .redTop = 4920, .ballLeft = 120, .ballTop = 1560, .speedY = -240});
    test::FixedRandom random;
    // Nine diagonal steps cover 2160 each way, from (4200, 4920) to (2040, 2760), and 2760 is the
    // first row that belongs to the ball's band.
    play(s, 4, random, 9);
    QCOMPARE(s.red, (Piece{2040, 2760, 495, 495}));  // diagonally up-left into band 1
    // Six steps left make 1440, from 2040 to 600. The 20 steps after that check that Red rests
    // there and does not swing around the column.
    play(s, 4, random, 6);
    QCOMPARE(s.red, (Piece{600, 2760, 495, 495}));
    play(s, 4, random, 20);
    QCOMPARE(s.red, (Piece{600, 2760, 495, 495}));
}

void TestLevels::level5FallsBackAndWaits() {
    // The ball rolls back along the top band from deep in Blue's half; Red falls back to 7080
    // and waits there until the ball has passed Left 6400, then goes after it.
    MatchState s =
        make({.redLeft = 9000, .redTop = 3960, .ballLeft = 9000, .ballTop = 1560, .speedX = -240, .speedY = 0});
    test::FixedRandom random;
    int ms = 0;
    // The loop ends only on an exact match, so each target must be a column the ball lands on:
    // 7800, 6600 and 6360 are 5, 10 and 11 times 240 from the start at 9000.
    auto runUntilBallAt = [&](int ballLeft) {
        while (s.ball.left != ballLeft) {
            ++ms;
            brainTick(s, 5, random);
            // Within one millisecond the order is brain, movement, ball. Red moves every 10 ms and
            // the ball every 40, so Red has four movement ticks for each one of the ball.
            if (ms % 10 == 0) movementTick(s);
            if (ms % 40 == 0) ballTick(s, random);
            // ms lives outside the lambda and runs on from call to call, so the limit covers the
            // three runs together and ends the loop if the ball never reaches its column.
            QVERIFY(ms < 10'000);
        }
    };

    runUntilBallAt(7800);
    // Eight steps left, 9000 to 7080, are done well before the ball gets here. Top is unchanged
    // because level 5 presses only L on the way back.
    QCOMPARE(s.red, (Piece{7080, 3960, 495, 495}));
    runUntilBallAt(6600);
    QCOMPARE(s.red, (Piece{7080, 3960, 495, 495}));
    runUntilBallAt(6360);
    // The loop stops right after a ball tick, so the flags still answer the ball's previous place
    // at 6600. One more brain tick is needed to see the answer to 6360.
    brainTick(s, 5, random);
    QCOMPARE(keys(s.redKeys), QString("UL"));
}

QTEST_APPLESS_MAIN(TestLevels)
#include "tst_levels.moc"
