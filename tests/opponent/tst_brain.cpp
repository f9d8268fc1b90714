// The brain tick and the steering primitives the opponent levels are built on.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "opponent/game_library.h"
#include "support/opponent.h"

using namespace kestrova;
using namespace kestrova::test;

namespace {

// No row of the tick test expects all four keys together, so a flag that the tick failed to clear
// shows in the comparison. The same value is the starting point for checking that
// SetPlayerDirection2 releases nothing.
constexpr KeyFlags kAllDown{true, true, true, true};

// Red placed far from every limit, so each flag it is given takes effect.
constexpr Piece kOpenField{3000, 3960, 495, 495};

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

class TestBrain : public QObject {
    Q_OBJECT

private slots:
    void tickRebuildsFlagsAndRecordsBearing_data();
    void tickRebuildsFlagsAndRecordsBearing();
    void tickWhilePausedMovesNothing();

    void setPlayerDirection2StepsRed_data();
    void setPlayerDirection2StepsRed();
    void diagonalAtTheTopLimitOnlyMovesAcross();

    void steerTowardsPiece_data();
    void steerTowardsPiece();
    void steerTowardsBall_data();
    void steerTowardsBall();
    void steerTowardsBallAsSeenFromAnotherPiece();

    void section_data();
    void section();
};

void TestBrain::tickRebuildsFlagsAndRecordsBearing_data() {
    QTest::addColumn<int>("opponent");
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("keys");

    // Each row picks a scene in which the selected level answers unlike every other level,
    // so a tick running the wrong level shows.
    const Scene ownCell{.redLeft = 3000, .ballLeft = 3000};                         // bearing 15
    // One step right and two down: the gap down is the larger, which makes it the steep code 8 and
    // not the diagonal 7.
    const Scene downSteep{.redLeft = 3000, .ballLeft = 3240, .ballTop = 4440};      // bearing 8
    const Scene straightBelow{.redLeft = 3000, .ballLeft = 3000, .ballTop = 4200};  // bearing 9
    const Scene waitForBlue{.speedY = 240, .roll = 1, .blueLeft = 10920};           // kick-off, bearing 4
    const Scene besideKickOff{.redLeft = 5400, .roll = 2, .blueLeft = 7560};        // bearing 4

    QTest::newRow("level 1") << 1 << downSteep << 8 << "U";
    QTest::newRow("level 2") << 2 << ownCell << 15 << "UR";
    QTest::newRow("level 3") << 3 << waitForBlue << 4 << "";
    QTest::newRow("level 4") << 4 << besideKickOff << 4 << "";
    QTest::newRow("level 5") << 5 << straightBelow << 9 << "D";
    // A number that selects no level still gets a full tick: the old flags are cleared and the
    // bearing is recorded, but no key is pressed.
    QTest::newRow("no level: 0") << 0 << ownCell << 15 << "";
    QTest::newRow("no level: 6") << 6 << downSteep << 8 << "";
    QTest::newRow("no level: -1") << -1 << straightBelow << 9 << "";
}

void TestBrain::tickRebuildsFlagsAndRecordsBearing() {
    QFETCH(int, opponent);
    QFETCH(Scene, scene);
    QFETCH(int, direction);
    QFETCH(QString, keys);

    MatchState s = make(scene);
    s.redKeys = kAllDown;  // whatever the last tick or a key left behind
    // No row expects bearing 1, so a tick that left the old value in place would fail.
    s.direction = 1;
    test::FixedRandom random({0.0});
    brainTick(s, opponent, random);
    // The leading :: is needed because QFETCH has declared a local variable called keys, which
    // hides the helper function of that name.
    QCOMPARE(::keys(s.redKeys), keys);
    QCOMPARE(int(s.direction), direction);
    QCOMPARE(s.blueKeys, KeyFlags{});  // Blue's flags are the human's
}

// A pause holds back the movement but not the brain: the flags and the bearing go on following the
// ball while Red stays where it is. Code that resumes a match can therefore rely on flags no older
// than the last brain tick.
void TestBrain::tickWhilePausedMovesNothing() {
    MatchState s = make({.redLeft = 3000, .ballLeft = 3240});  // ball one step right: level 1 presses down
    s.paused = true;
    test::FixedRandom random;

    brainTick(s, 1, random);
    QCOMPARE(keys(s.redKeys), QString("D"));
    QCOMPARE(int(s.direction), 4);
    movementTick(s);
    QCOMPARE(s.red, (Piece{3000, 3960, 495, 495}));

    s.ball.left = 2760;  // now one step left: bearing 14, level 1 presses right
    // R replaces the D of the first tick and does not join it, which shows that the flags are
    // rebuilt during a pause too.
    brainTick(s, 1, random);
    QCOMPARE(keys(s.redKeys), QString("R"));
    QCOMPARE(int(s.direction), 14);
    movementTick(s);
    QCOMPARE(s.red, (Piece{3000, 3960, 495, 495}));

    s.paused = false;  // resuming, the flags of the last tick move Red at once
    movementTick(s);
    QCOMPARE(s.red.left, 3240);
}

void TestBrain::setPlayerDirection2StepsRed_data() {
    QTest::addColumn<int>("direction");
    QTest::newRow("1 up") << 1;
    QTest::newRow("2 up-right") << 2;
    QTest::newRow("3 right") << 3;
    QTest::newRow("4 down-right") << 4;
    QTest::newRow("5 down") << 5;
    QTest::newRow("6 down-left") << 6;
    QTest::newRow("7 left") << 7;
    QTest::newRow("8 up-left") << 8;
    QTest::newRow("0 none") << 0;
    QTest::newRow("9 none") << 9;
    QTest::newRow("-1 none") << -1;
}

void TestBrain::setPlayerDirection2StepsRed() {
    QFETCH(int, direction);

    // Codes 1-8 are compass points 45 degrees apart, clockwise from up; a diagonal steps on both
    // axes. Any other code is no direction.
    int dx = 0;
    int dy = 0;
    if (direction >= 1 && direction <= 8) {
        const double angle = (direction - 1) * std::numbers::pi / 4;
        dx = int(std::lround(std::sin(angle)));
        dy = -int(std::lround(std::cos(angle)));  // y grows downward
    }
    const Piece stepped{kOpenField.left + dx * kStep, kOpenField.top + dy * kStep, 495, 495};
    // Only the flags of that step: an extra opposite pair would cancel in the movement unseen.
    const KeyFlags flags{.up = (dy < 0), .down = (dy > 0), .left = (dx < 0), .right = (dx > 0)};

    MatchState s = make({.redLeft = kOpenField.left, .redTop = kOpenField.top});
    SetPlayerDirection2(s, s.red, direction);
    QCOMPARE(s.redKeys, flags);
    movementTick(s);
    QCOMPARE(s.red, stepped);

    // The piece passed is ignored: Red's flags are set even when Blue is named.
    MatchState viaBlue = make({.redLeft = kOpenField.left, .redTop = kOpenField.top});
    const Piece blue = viaBlue.blue;
    SetPlayerDirection2(viaBlue, viaBlue.blue, direction);
    QCOMPARE(viaBlue.redKeys, flags);
    QCOMPARE(viaBlue.blueKeys, KeyFlags{});
    movementTick(viaBlue);
    QCOMPARE(viaBlue.red, stepped);
    QCOMPARE(viaBlue.blue, blue);

    // Flags already down stay down.
    MatchState pressed = make({});
    pressed.redKeys = kAllDown;
    SetPlayerDirection2(pressed, pressed.red, direction);
    QCOMPARE(pressed.redKeys, kAllDown);
}

// Each axis is limited by itself. Up-right from (3000, 360) still gains its 240 across and ends at
// (3240, 360); the blocked upward half does not cancel the whole step.
void TestBrain::diagonalAtTheTopLimitOnlyMovesAcross() {
    MatchState s = make({.redLeft = 3000, .redTop = 360});
    SetPlayerDirection2(s, s.red, 2);
    movementTick(s);
    QCOMPARE(s.red.left, 3240);
    QCOMPARE(s.red.top, 360);
}

void TestBrain::steerTowardsPiece_data() {
    // A target of Red's own size at (a, b) lattice steps from Red, so every bearing occurs.
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("sector");
    QTest::newRow("0 same place") << 0 << 0 << 0;
    QTest::newRow("1 straight up") << 0 << -1 << 1;
    QTest::newRow("2") << 1 << -2 << 2;
    QTest::newRow("3") << 1 << -1 << 3;
    QTest::newRow("4") << 2 << -1 << 4;
    QTest::newRow("5 right") << 1 << 0 << 5;
    QTest::newRow("6") << 2 << 1 << 6;
    QTest::newRow("7") << 1 << 1 << 7;
    QTest::newRow("8") << 1 << 2 << 8;
    QTest::newRow("9 straight down") << 0 << 1 << 9;
    QTest::newRow("10") << -1 << 2 << 10;
    QTest::newRow("11") << -1 << 1 << 11;
    QTest::newRow("12") << -2 << 1 << 12;
    QTest::newRow("13 left") << -1 << 0 << 13;
    QTest::newRow("14") << -2 << -1 << 14;
    QTest::newRow("15") << -1 << -1 << 15;
    QTest::newRow("16") << -1 << -2 << 16;
    QTest::newRow("4 far") << 7 << -3 << 4;
    QTest::newRow("10 far") << -2 << 6 << 10;
    QTest::newRow("13 far") << -5 << 0 << 13;
}

void TestBrain::steerTowardsPiece() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, sector);

    const Piece target{kOpenField.left + a * kStep, kOpenField.top + b * kStep, 495, 495};
    MatchState s = make({.redLeft = kOpenField.left, .redTop = kOpenField.top});
    QCOMPARE(int(RelativeSector(s.red, target)), sector);

    // One step closer on every axis the target is off by, so a diagonal unless the target lies
    // straight along an axis; a target on Red's own place sends Red right.
    const int stepX = a == 0 && b == 0 ? 1 : sign(a);
    MoveRedTowardsX(s, target);
    movementTick(s);
    QCOMPARE(s.red, (Piece{kOpenField.left + stepX * kStep, kOpenField.top + sign(b) * kStep, 495, 495}));

    // Steered afresh every tick, as the brain does, Red arrives in as many ticks as the longer
    // axis has steps.
    MatchState run = make({.redLeft = kOpenField.left, .redTop = kOpenField.top});
    for (int tick = 0; tick < std::max(std::abs(a), std::abs(b)); ++tick) {
        run.redKeys = {};
        MoveRedTowardsX(run, target);
        movementTick(run);
    }
    QCOMPARE(run.red, target);
}

// The ball is smaller than Red, so in the same cell its centre lies slightly up and left of Red's.
// That is why a ball in Red's row never gives a pure left or right, and one straight above gives
// UL where an equal piece gives U. Straight below stays a plain D.
void TestBrain::steerTowardsBall_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("keys");
    QTest::newRow("one step right, same row (4)") << 1 << 0 << "UR";
    QTest::newRow("straight below (9)") << 0 << 1 << "D";
    QTest::newRow("straight above (16)") << 0 << -1 << "UL";
    QTest::newRow("own cell (15)") << 0 << 0 << "UL";
    QTest::newRow("one step left, same row (14)") << -1 << 0 << "UL";
    QTest::newRow("down-right diagonal (7)") << 1 << 1 << "DR";
    QTest::newRow("down-left diagonal (12)") << -1 << 1 << "DL";
    QTest::newRow("up-right diagonal (2)") << 1 << -1 << "UR";
}

void TestBrain::steerTowardsBall() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, keys);
    MatchState s = make({.redLeft = 3000, .redTop = 3960, .ballLeft = 3000 + a * kStep, .ballTop = 3960 + b * kStep});
    MovePlayerTowardsBall(s, s.red);
    QCOMPARE(::keys(s.redKeys), keys);
}

void TestBrain::steerTowardsBallAsSeenFromAnotherPiece() {
    // The ball is straight below Blue but up-right of Red: the bearing is taken from the piece
    // passed, and the flags set are Red's.
    MatchState s = make({.redLeft = 3000, .redTop = 3960, .ballLeft = 6120, .ballTop = 2040});
    s.blue.left = 6120;
    s.blue.top = 1800;
    // Taken from Red the ball would bear 4, far across and less far up, and the keys would be UR.
    // D can only come from Blue's position.
    MovePlayerTowardsBall(s, s.blue);
    QCOMPARE(keys(s.redKeys), QString("D"));
    QCOMPARE(s.blueKeys, KeyFlags{});
}

// The lattice rows around the second limit are 4920 and 5160. The rows 5040 and 5041 lie between
// them and fix the limit to the unit, with 5040 itself still in band 2.
void TestBrain::section_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("band");
    QTest::newRow("120") << 120 << 1;
    QTest::newRow("2760") << 2760 << 1;
    QTest::newRow("3000") << 3000 << 2;
    QTest::newRow("4920") << 4920 << 2;
    QTest::newRow("5040 (inclusive)") << 5040 << 2;
    QTest::newRow("5041") << 5041 << 3;
    QTest::newRow("5160") << 5160 << 3;
    QTest::newRow("7560") << 7560 << 3;
}

void TestBrain::section() {
    QFETCH(int, top);
    QFETCH(int, band);
    // Only Top should count, so Left and the sides are given values that fit no real piece.
    QCOMPARE(int(Section(Piece{9999, top, 1, 1})), band);
}

// Nothing here needs an event loop or an application object, so the main function without one is
// enough.
QTEST_APPLESS_MAIN(TestBrain)
#include "tst_brain.moc"
