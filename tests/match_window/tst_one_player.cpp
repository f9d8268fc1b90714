// Whole one-player matches against every opponent, through the window on the virtual clock.
#include <QtTest>
#include <set>

#include "support/app_fixture.h"

using namespace kestrova;
using kestrova::test::App;
using kestrova::test::key;

namespace {

// A simple human: every 10 ms it steers Blue towards a cell right of the ball from where a touch
// sends the ball left: straight along the row in front of the goal, diagonally towards those
// rows from above or below them.
void steerBlue(match_window::MatchWindow* w) {
    const MatchState& s = w->state();
    const int targetLeft = std::min(s.ball.left + 240, 10920);
    const int rowOffset = s.ball.top < 3000 ? -240 : s.ball.top > 4920 ? 240 : 0;
    const int targetTop = std::clamp(s.ball.top + rowOffset, 360, 7560);
    key(w, Qt::Key_Up, s.blue.top > targetTop);
    key(w, Qt::Key_Down, s.blue.top < targetTop);
    key(w, Qt::Key_Left, s.blue.left > targetLeft);
    key(w, Qt::Key_Right, s.blue.left < targetLeft);
}

}  // namespace

class TestOnePlayer : public QObject {
    Q_OBJECT

private slots:
    void wholeMatchAgainstEachOpponent_data();
    void wholeMatchAgainstEachOpponent();
    void unseenMatchRunsTheBrainWithRollZero();
};

void TestOnePlayer::wholeMatchAgainstEachOpponent_data() {
    QTest::addColumn<int>("opponent");
    for (int i = 1; i <= roster::kSize; ++i) QTest::newRow(roster::name(i).data()) << i;
}

void TestOnePlayer::wholeMatchAgainstEachOpponent() {
    QFETCH(int, opponent);
    App app;
    match_window::MatchWindow* w = app.startOnePlayer(opponent);
    const QString name = QString::fromUtf8(roster::name(opponent).data());
    QCOMPARE(App::text(w, "lblOpponent"), "Opponent : " + name);

    std::set<std::pair<int, int>> redPlaces;
    int goals = 0;
    int lastTotal = 0;
    QString countsAtTheEnd;
    app.messageBox.whileOpen = [&] { countsAtTheEnd = App::text(w, "BlueGoals") + ":" + App::text(w, "RedGoals"); };
    while (app.messageBox.texts.isEmpty() && app.clock.nowMs() < 100'000) {
        steerBlue(w);
        app.advance(10);
        const MatchState& s = w->state();
        redPlaces.insert({s.red.left, s.red.top});
        if (s.redGoals + s.blueGoals > lastTotal) ++goals;
        lastTotal = s.redGoals + s.blueGoals;
    }
    QCOMPARE(app.messageBox.texts.size(), 1);
    QVERIFY2(redPlaces.size() > 10, "the computer moved Red");
    QVERIFY2(goals > 0, "goals were scored");

    // The result names the opponent (unless it is a tie) and gives the counts on the screen.
    const QStringList counts = countsAtTheEnd.split(':');
    const int blue = counts[0].toInt(), red = counts[1].toInt();
    QString expected = blue == red  ? QString("Its a Tie ! %1 - %2").arg(red).arg(blue)
                       : blue > red ? QString("You Defeated %1 %2 - %3 !").arg(name).arg(blue).arg(red)
                                    : QString("You Lost to %1 %2 - %3 !").arg(name).arg(red).arg(blue);
    QCOMPARE(app.messageBox.texts.first(), expected);
    App::settle();
    QVERIFY(!w->isVisible());
    QVERIFY(app.flow.existingStartUp()->isVisible());
}

void TestOnePlayer::unseenMatchRunsTheBrainWithRollZero() {
    App app;
    app.chooseOpponent(1);
    match_window::MatchWindow* w = app.player1();
    QCOMPARE(w->state().tacticRoll, std::int16_t(0));
    app.advance(500);
    // Level 1 reacts to the ball at once: Red has left its kick-off place, Blue has not.
    QVERIFY(w->state().red != (Piece{360, 3960, 495, 495}));
    QCOMPARE(w->state().blue, (Piece{10920, 3960, 495, 495}));
    QCOMPARE(App::text(w, "lblDirection"), QString::number(w->state().direction));
}

QTEST_MAIN(TestOnePlayer)
#include "tst_one_player.moc"
