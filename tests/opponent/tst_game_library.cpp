// The two geometry queries: the ball's bearing on a 16-point compass and the distance between
// anchor points of two pieces.
#include <QtTest>

#include "match/match_state.h"
#include "opponent/game_library.h"

using namespace kestrova;

// Lets Piece serve as a column type in addColumn and QFETCH. The macro has to stand at global
// scope with the full type name, and ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(kestrova::Piece)

namespace {

constexpr int kStep = 240;

Piece red(int left, int top) { return {left, top, 495, 495}; }
Piece ball(int left, int top) { return {left, top, 480, 480}; }
const Piece kRedGoalLine{240, 3840, 60, 732};

// Bearing of the ball from Red by the ball's lattice offset (across, down) in steps,
// rows b = -3..3, columns a = -3..3.
constexpr int kSectorByOffset[7][7] = {
    {15, 16, 16, 16, 2, 2, 2}, {14, 15, 16, 16, 2, 2, 4}, {14, 14, 15, 16, 2, 4, 4}, {14, 14, 14, 15, 4, 4, 4},
    {12, 12, 12, 9, 7, 6, 6},  {12, 12, 10, 9, 8, 7, 6},  {12, 10, 10, 9, 8, 8, 7},
};

}  // namespace

// RelativeSector is checked first and AnchorDistance second, each in the same way: on positions
// the pieces can take in steps of 240, then on made-up boxes that single out one rule, then on
// halves that show the rounding. The expected numbers are written out and not computed by a second
// copy of the geometry, so a change in rounding or in edge handling shows as a changed number.
class TestGameLibrary : public QObject {
    Q_OBJECT

private slots:
    void sectorOnTheLattice_data();
    void sectorOnTheLattice();
    void sectorOfOtherPieces_data();
    void sectorOfOtherPieces();
    void sectorRoundsGapsHalfToEven_data();
    void sectorRoundsGapsHalfToEven();

    void distanceAtKickOff_data();
    void distanceAtKickOff();
    void distanceAnchors_data();
    void distanceAnchors();
    void distanceRoundsAnchorsHalfToEven();
    void nearOnTheLattice_data();
    void nearOnTheLattice();
};

void TestGameLibrary::sectorOnTheLattice_data() {
    QTest::addColumn<int>("redLeft");
    QTest::addColumn<int>("redTop");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("sector");
    // Two places of Red, so that the answer cannot hang on one particular coordinate.
    for (const auto& [left, top] : {std::pair{2760, 3960}, std::pair{8040, 1560}}) {
        for (int b = -3; b <= 3; ++b) {
            for (int a = -3; a <= 3; ++a) {
                // The row name carries Red's place and the offset, so a failure among the 98 rows
                // points at its cell. The table index is shifted by 3: offset (1, 0) reads row 3,
                // column 4, which is 4.
                QTest::addRow("red %d,%d offset %d,%d", left, top, a, b)
                    << left << top << a << b << kSectorByOffset[b + 3][a + 3];
            }
        }
    }
}

void TestGameLibrary::sectorOnTheLattice() {
    QFETCH(int, redLeft);
    QFETCH(int, redTop);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, sector);
    // For offset (1, 0) the gaps are 232.5 right and 7.5 up, a flat up-right, hence 4. For (-1, 1)
    // they are 247.5 left and 232.5 down, so the diagonal cell reads as the flat code 12 and not
    // 11.
    QCOMPARE(int(RelativeSector(red(redLeft, redTop), ball(redLeft + a * kStep, redTop + b * kStep))), sector);
}

void TestGameLibrary::sectorOfOtherPieces_data() {
    QTest::addColumn<Piece>("reference");
    QTest::addColumn<Piece>("target");
    QTest::addColumn<int>("sector");

    QTest::newRow("kick-off: ball from Red") << red(360, 3960) << ball(5640, 3960) << 4;
    // The marker's centre is (270, 4206) and Red's (607.5, 4207.5): far to the left and barely
    // higher, so 14. One row up, Red's centre is above the marker's and the answer becomes 12.
    QTest::newRow("goal marker from Red at kick-off") << red(360, 3960) << kRedGoalLine << 14;
    QTest::newRow("goal marker from Red far below it") << red(600, 6360) << kRedGoalLine << 16;
    QTest::newRow("goal marker from Red one row above start") << red(360, 3720) << kRedGoalLine << 12;
    QTest::newRow("goal marker from Red high up") << red(600, 1560) << kRedGoalLine << 10;

    // Equal pieces give every code, including the ones Red and the ball never produce.
    const Piece p = red(3000, 3000);
    // Pieces of one size have centres exactly whole steps apart, so the exact rows, columns and
    // diagonals occur that the ball's smaller size rules out.
    auto at = [&](int a, int b) { return red(3000 + a * kStep, 3000 + b * kStep); };
    QTest::newRow("equal: same place") << p << at(0, 0) << 0;
    QTest::newRow("equal: straight up") << p << at(0, -1) << 1;
    QTest::newRow("equal: up-right steep") << p << at(1, -2) << 2;
    QTest::newRow("equal: exactly up-right") << p << at(1, -1) << 3;
    QTest::newRow("equal: up-right flat") << p << at(2, -1) << 4;
    QTest::newRow("equal: right, same row") << p << at(1, 0) << 5;
    QTest::newRow("equal: down-right flat") << p << at(2, 1) << 6;
    QTest::newRow("equal: exactly down-right") << p << at(1, 1) << 7;
    QTest::newRow("equal: down-right steep") << p << at(1, 2) << 8;
    QTest::newRow("equal: straight down") << p << at(0, 1) << 9;
    QTest::newRow("equal: down-left steep") << p << at(-1, 2) << 10;
    QTest::newRow("equal: exactly down-left") << p << at(-1, 1) << 11;
    QTest::newRow("equal: down-left flat") << p << at(-2, 1) << 12;
    QTest::newRow("equal: left, same row") << p << at(-1, 0) << 13;
    QTest::newRow("equal: up-left flat") << p << at(-2, -1) << 14;
    QTest::newRow("equal: exactly up-left") << p << at(-1, -1) << 15;
    QTest::newRow("equal: up-left steep") << p << at(-1, -2) << 16;

    // Below, left and right are told by Left edges: centres 500 apart, still straight down.
    QTest::newRow("lower, same Left, wider target") << Piece{1000, 1000, 100, 100} << Piece{1000, 3000, 1100, 100} << 9;
    // The Left edge is 10 further right, which selects the right-hand side although the centre is
    // 440 to the left. The centre gaps then settle the steepness: 440 across against 200 down is
    // flat, so 6.
    QTest::newRow("lower, Left edge right, centre left")
        << Piece{1000, 1000, 1000, 100} << Piece{1010, 1200, 100, 100} << 6;
    // Above, the centres decide: same Left but a wider target lies up-right.
    QTest::newRow("higher, same Left, wider target")
        << Piece{1000, 3000, 100, 100} << Piece{1000, 1000, 1100, 100} << 2;
}

void TestGameLibrary::sectorOfOtherPieces() {
    QFETCH(Piece, reference);
    QFETCH(Piece, target);
    QFETCH(int, sector);
    QCOMPARE(int(RelativeSector(reference, target)), sector);
}

void TestGameLibrary::sectorRoundsGapsHalfToEven_data() {
    // Reference centre (0, 0); target centre (hx, -vy) given through Left/Top with zero-size sides
    // or width 1 for the half. The tie between steep and diagonal turns on the rounding.
    QTest::addColumn<Piece>("target");
    QTest::addColumn<int>("sector");
    // The rows work as a set. Rounding halves up would turn 232.5 into 233 and 6.5 into 7, making
    // those two diagonal; cutting the half off would turn 233.5 into 233 and 7.5 into 7, making
    // the other two steep.
    QTest::newRow("h 232.5 -> 232 < v 233: steep") << Piece{232, -233, 1, 0} << 2;
    QTest::newRow("h 233.5 -> 234 = v 234: diagonal") << Piece{233, -234, 1, 0} << 3;
    QTest::newRow("h 7.5 -> 8 = v 8: diagonal") << Piece{7, -8, 1, 0} << 3;
    QTest::newRow("h 6.5 -> 6 < v 7: steep") << Piece{6, -7, 1, 0} << 2;
}

void TestGameLibrary::sectorRoundsGapsHalfToEven() {
    QFETCH(Piece, target);
    QFETCH(int, sector);
    QCOMPARE(int(RelativeSector(Piece{0, 0, 0, 0}, target)), sector);
}

void TestGameLibrary::distanceAtKickOff_data() {
    QTest::addColumn<int>("anchorA");
    QTest::addColumn<int>("anchorB");
    QTest::addColumn<float>("distance");
    // Red's centre rounds to (608, 4208) and the ball's is (5880, 4200), so the gaps are 5272 and
    // 8. The corner row has no halves: 5640 - 360 = 5280 on one line.
    QTest::newRow("centres") << 0 << 0 << 5272.005859375f;
    QTest::newRow("top-left corners") << 1 << 1 << 5280.0f;
    QTest::newRow("bottom-right to bottom-left") << 3 << 4 << 4785.0234375f;
    // Codes other than 1 to 4 fall back to the centre, negative ones included.
    QTest::newRow("codes 5 and -1 are centres") << 5 << -1 << 5272.005859375f;
}

void TestGameLibrary::distanceAtKickOff() {
    QFETCH(int, anchorA);
    QFETCH(int, anchorB);
    QFETCH(float, distance);
    const float d = AnchorDistance(red(360, 3960), ball(5640, 3960), std::int16_t(anchorA), std::int16_t(anchorB));
    QCOMPARE(d, distance);  // exact: these are the values the game compares with
}

// The corner codes run clockwise from the top left: 1, 2, 3, 4. From 1 at (100, 200) to 3 at (130,
// 240) the gaps are 30 and 40, so the distance is 50, and from the centre to a corner it is half
// of that.
void TestGameLibrary::distanceAnchors_data() {
    // One 30 x 40 box against itself: corners on a 3-4-5 triangle, centre (15, 20) in.
    QTest::addColumn<int>("anchorA");
    QTest::addColumn<int>("anchorB");
    QTest::addColumn<float>("distance");
    QTest::newRow("1 to 1") << 1 << 1 << 0.0f;
    QTest::newRow("1 to 2 (width)") << 1 << 2 << 30.0f;
    QTest::newRow("1 to 4 (height)") << 1 << 4 << 40.0f;
    QTest::newRow("1 to 3 (diagonal)") << 1 << 3 << 50.0f;
    QTest::newRow("2 to 4 (diagonal)") << 2 << 4 << 50.0f;
    QTest::newRow("2 to 3 (height)") << 2 << 3 << 40.0f;
    QTest::newRow("3 to 4 (width)") << 3 << 4 << 30.0f;
    QTest::newRow("centre 0 to 1") << 0 << 1 << 25.0f;
    QTest::newRow("centre 5 to 3") << 5 << 3 << 25.0f;
    QTest::newRow("centre -1 to centre 0") << -1 << 0 << 0.0f;
}

void TestGameLibrary::distanceAnchors() {
    QFETCH(int, anchorA);
    QFETCH(int, anchorB);
    QFETCH(float, distance);
    const Piece box{100, 200, 30, 40};
    QCOMPARE(AnchorDistance(box, box, std::int16_t(anchorA), std::int16_t(anchorB)), distance);
}

// Anchor 1 of the origin is (0, 0), so each distance is the rounded coordinate itself. 232.5 going
// down and 233.5 going up is what tells half to even from the other roundings.
void TestGameLibrary::distanceRoundsAnchorsHalfToEven() {
    const Piece origin{0, 0, 0, 0};
    QCOMPARE(AnchorDistance(Piece{0, 0, 465, 0}, origin, 0, 1), 232.0f);  // centre x 232.5
    QCOMPARE(AnchorDistance(Piece{0, 0, 467, 0}, origin, 0, 1), 234.0f);  // centre x 233.5
    QCOMPARE(AnchorDistance(Piece{0, 0, 0, 15}, origin, 0, 1), 8.0f);     // centre y 7.5
}

void TestGameLibrary::nearOnTheLattice_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("near");
    for (int b = -3; b <= 3; ++b) {
        for (int a = -3; a <= 3; ++a) {
            const bool neighbour = std::abs(a) <= 1 && std::abs(b) <= 1;
            // Two steps count as near only to the right or downwards. There the gap is 472, under
            // the limit of 480, while to the left or upwards it is 488. The furthest neighbour,
            // (-1, -1), is about 350.7 away.
            const bool twoAhead = (a == 2 && b == 0) || (a == 0 && b == 2);
            QTest::addRow("offset %d,%d", a, b) << a << b << (neighbour || twoAhead);
        }
    }
}

void TestGameLibrary::nearOnTheLattice() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, near);
    const float d = AnchorDistance(red(5400, 3960), ball(5400 + a * kStep, 3960 + b * kStep), 0, 0);
    QCOMPARE(d < 480.0f, near);

    // The rounded centres (Red's 248 in, the ball's 240) give these gaps.
    struct Known {
        int a, b;
        double d;
    };
    // Only the seven offsets listed here get a check of the distance itself; the other rows stop
    // at the comparison with 480. The values are given to three decimals, which the tolerance of
    // 0.001 allows for.
    for (const Known& k : {Known{0, 0, 11.314}, Known{1, 0, 232.138}, Known{-1, 0, 248.129}, Known{2, 0, 472.068},
                           Known{-2, 0, 488.066}, Known{0, 2, 472.068}, Known{0, -2, 488.066}}) {
        if (k.a == a && k.b == b) QVERIFY2(std::abs(d - k.d) < 0.001, qPrintable(QString::number(d, 'f', 4)));
    }
}

QTEST_APPLESS_MAIN(TestGameLibrary)
#include "tst_game_library.moc"
