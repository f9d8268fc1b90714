// A match window driven through its keys, menu and timers, offscreen on the virtual clock.
#include <QAccessible>
#include <QAction>
#include <QBackingStore>
#include <QtTest>

#include <optional>
#include <random>
#include <vector>

#include "support/app_fixture.h"
#include "widgets/text_label.h"
#include "widgets/twips.h"

using namespace kestrova;
using kestrova::test::App;
using kestrova::test::key;
using kestrova::widgets::px;

namespace {

QAction* action(QWidget* w, const char* name) { return w->findChild<QAction*>(name); }

}  // namespace

class TestMatchWindow : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void keysMovePiecesWithinLimits();
    void heldKeySurvivesAutoRepeat();
    void losingFocusReleasesKeys();
    void badInputKeepsEverythingOnTheLattice();
    void pauseNewGameExitTable();
    void menuAcceleratorsAndEsc();
    void hiddenWindowKeepsItsTimers();
    void hiddenWindowGivesBackItsPicture();
    void clockAndResult();
    void clockPauseBeforeAndAfterFirstTick();
    void newGameMidMatchRestartsTheClock();
    void goalWhileResultIsOpen();
    void wholeTwoPlayerMatch();
    void ctrlShowsTheBearing();
    void oneWindowCountsTheSharedClockPastZero();
    void assistiveTechnologyReadsScoreAndTime();
    void labelsPaintAsQLabelDoes();
    void zoomChangesNothingOfThePlay();
};

void TestMatchWindow::layout_data() {
    QTest::addColumn<bool>("onePlayer");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QStringList>("flags");
    QTest::newRow("frmPlayer1") << true << QSize(794, 553) << QStringList{"BlueUp", "BlueDown", "BlueLeft", "BlueRight",
                                                                          "RedUp",  "RedDown",  "RedLeft",  "RedRight"};
    QTest::newRow("frmPlayer2") << false << QSize(792, 553)
                                << QStringList{"RedKeyUp",  "RedKeyDown",  "RedKeyLeft",  "RedKeyRight",
                                               "BlueKeyUp", "BlueKeyDown", "BlueKeyLeft", "BlueKeyRight"};
}

void TestMatchWindow::layout() {
    QFETCH(bool, onePlayer);
    QFETCH(QSize, client);
    QFETCH(QStringList, flags);
    App app;
    match_window::MatchWindow* w = onePlayer ? app.startOnePlayer(1) : app.startTwoPlayer();
    QCOMPARE(w->objectName(), QString(onePlayer ? "frmPlayer1" : "frmPlayer2"));
    QCOMPARE(w->windowTitle(), QString("Kestrova Soccer"));
    QCOMPARE(w->centralWidget()->size(), client);
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->findChild<QWidget*>("Red")->geometry(), QRect(24, 264, 33, 33));
    QCOMPARE(w->findChild<QWidget*>("Blue")->geometry(), QRect(728, 264, 33, 33));
    QCOMPARE(w->findChild<QWidget*>("Ball")->geometry(), QRect(376, 264, 32, 32));
    QCOMPARE(App::text(w, "RedGoals"), QString("0"));
    QCOMPARE(App::text(w, "BlueGoals"), QString("0"));
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 90"));
    QVERIFY(w->findChild<QLabel*>("lblTime")->isVisible());
    QCOMPARE(App::text(w, "lblPause"), QString("False"));
    QVERIFY(!w->findChild<QLabel*>("lblPause")->isVisible());
    for (const QString& flag : flags) QCOMPARE(App::text(w, qPrintable(flag)), QString("Up"));
    QCOMPARE(action(w, "mnuNewGame")->text(), QString("&New Game"));
    QCOMPARE(action(w, "mnuNewGame")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(action(w, "mnuPause")->text(), QString("&Pause"));
    QCOMPARE(action(w, "mnuPause")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(action(w, "mnuExit")->text(), QString("E&xit"));
    QCOMPARE(bool(w->findChild<QLabel*>("lblOpponent")), onePlayer);
    QCOMPARE(bool(w->findChild<QLabel*>("lblDirection")), onePlayer);
    QCOMPARE(bool(w->findChild<QLabel*>("RedGoalLine")), onePlayer);
}

void TestMatchWindow::keysMovePiecesWithinLimits() {
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    key(w, Qt::Key_D, true);
    key(w, Qt::Key_Left, true);
    QCOMPARE(App::text(w, "BlueKeyRight"), QString("Down"));  // moves Red
    QCOMPARE(App::text(w, "RedKeyLeft"), QString("Down"));    // moves Blue
    app.advance(10);
    QCOMPARE(w->state().red.left, 600);
    QCOMPARE(w->state().blue.left, 10680);
    app.advance(990);  // 100 movement ticks: both run to their limits and stop there
    QCOMPARE(w->state().red.left, 10920);
    QCOMPARE(w->state().blue.left, 360);
    QCOMPARE(w->findChild<QWidget*>("Blue")->x(), 24);
    key(w, Qt::Key_Left, false);
    QCOMPARE(App::text(w, "RedKeyLeft"), QString("Up"));
    key(w, Qt::Key_Up, true);
    app.advance(20);
    QCOMPARE(w->state().blue.top, 3480);
    QCOMPARE(w->state().blue.left, 360);
}

void TestMatchWindow::heldKeySurvivesAutoRepeat() {
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    key(w, Qt::Key_Up, true);
    for (int i = 0; i < 5; ++i) {
        // What X11 sends for a held key: release/press pairs marked as auto-repeat.
        key(w, Qt::Key_Up, false, true);
        app.advance(10);
        key(w, Qt::Key_Up, true, true);
    }
    QCOMPARE(w->state().blue.top, 3960 - 5 * 240);
    key(w, Qt::Key_Up, false);
    app.advance(50);
    QCOMPARE(w->state().blue.top, 3960 - 5 * 240);
}

void TestMatchWindow::losingFocusReleasesKeys() {
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    QVERIFY(QTest::qWaitForWindowActive(w));
    key(w, Qt::Key_Right, true);
    key(w, Qt::Key_S, true);
    // The user switches to another window while holding the keys; their key-ups go elsewhere.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(App::text(w, "RedKeyRight"), QString("Up"));
    QCOMPARE(App::text(w, "BlueKeyDown"), QString("Up"));
    const Piece red = w->state().red;
    app.advance(100);
    QCOMPARE(w->state().red, red);
}

void TestMatchWindow::badInputKeepsEverythingOnTheLattice() {
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    const Qt::Key keys[] = {Qt::Key_Up,      Qt::Key_Down,  Qt::Key_Left, Qt::Key_Right, Qt::Key_W, Qt::Key_A,
                            Qt::Key_S,       Qt::Key_D,     Qt::Key_F2,   Qt::Key_F1,    Qt::Key_Q, Qt::Key_Space,
                            Qt::Key_Control, Qt::Key_Shift, Qt::Key_Tab,  Qt::Key_Return};
    std::uint32_t seed = 7;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const Qt::Key k = keys[(seed >> 8) % std::size(keys)];
        key(w, k, (seed >> 20) & 1);
        if (k == Qt::Key_F2 && (seed & 1)) action(w, "mnuPause")->trigger();
        if (k == Qt::Key_F1 && (seed & 2)) action(w, "mnuNewGame")->trigger();
        app.advance((seed >> 4) % 23);
        for (const Piece& p : {w->state().red, w->state().blue}) {
            QVERIFY(p.left >= 360 && p.left <= 10920 && p.top >= 360 && p.top <= 7560);
            QCOMPARE((p.left - 120) % 240, 0);
            QCOMPARE((p.top - 120) % 240, 0);
        }
        const Piece& b = w->state().ball;
        QVERIFY(b.left >= 120 && b.left <= 11160 && b.top >= 120 && b.top <= 7560);
    }
    QVERIFY(w->isVisible());
}

void TestMatchWindow::pauseNewGameExitTable() {
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    QAction* pause = action(w, "mnuPause");
    QAction* newGame = action(w, "mnuNewGame");

    pause->trigger();  // running -> paused
    QCOMPARE(App::text(w, "lblPause"), QString("True"));
    QCOMPARE(pause->text(), QString("&Continue"));
    key(w, Qt::Key_Right, true);  // keys still write flags while paused
    app.advance(100);
    QCOMPARE(w->state().blue.left, 10920);
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 90"));

    pause->trigger();  // paused -> running
    QCOMPARE(App::text(w, "lblPause"), QString("False"));
    QCOMPARE(pause->text(), QString("&Pause"));
    key(w, Qt::Key_Right, false);
    key(w, Qt::Key_Left, true);
    app.advance(10);
    QCOMPARE(w->state().blue.left, 10680);

    pause->trigger();
    newGame->trigger();  // paused -> fresh running match, caption untouched
    QCOMPARE(App::text(w, "lblPause"), QString("False"));
    QCOMPARE(pause->text(), QString("&Continue"));
    QCOMPARE(w->state().blue.left, 10920);
    QCOMPARE(App::text(w, "RedKeyLeft"), QString("Up"));
    pause->trigger();  // running with "&Continue": only the caption changes
    QCOMPARE(App::text(w, "lblPause"), QString("False"));
    QCOMPARE(pause->text(), QString("&Pause"));
    pause->trigger();
    QCOMPARE(App::text(w, "lblPause"), QString("True"));

    action(w, "mnuExit")->trigger();  // any -> paused, fresh, hidden
    App::settle();
    QVERIFY(!w->isVisible());
    QCOMPARE(App::text(w, "lblPause"), QString("True"));
    QCOMPARE(pause->text(), QString("&Continue"));
    QVERIFY(app.flow.existingStartUp()->isVisible());
}

void TestMatchWindow::menuAcceleratorsAndEsc() {
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_F2);
    QCOMPARE(App::text(w, "lblPause"), QString("True"));
    QTest::keyClick(w, Qt::Key_F2);
    QCOMPARE(App::text(w, "lblPause"), QString("False"));
    app.advance(3000);
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 88"));
    QTest::keyClick(w, Qt::Key_F1);
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 90"));
    // Esc leaves at once, whatever else is held.
    key(w, Qt::Key_Up, true);
    key(w, Qt::Key_W, true);
    QTest::keyClick(w, Qt::Key_Escape);
    App::settle();
    QVERIFY(!w->isVisible());
    QCOMPARE(w->state().blueKeys, KeyFlags{});
}

void TestMatchWindow::hiddenWindowKeepsItsTimers() {
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    QTest::keyClick(w, Qt::Key_Escape);
    App::settle();
    // Hidden and paused: the tap still sets the speed, the ball tick still scores, nothing moves.
    MatchState& s = w->stateForWriting();
    s.red = {5400, 3960, 495, 495};
    app.advance(1);
    QCOMPARE(int(s.ballSpeedX), 240);
    QCOMPARE(s.ball.left, 5640);
    s.ball = {120, 3960, 480, 480};
    s.red = {360, 360, 495, 495};
    app.advance(40);
    QCOMPARE(App::text(w, "BlueGoals"), QString("1"));
    QCOMPARE(s.ball.left, 5640);
    QCOMPARE(s.ball.top, 3960);
    QCOMPARE(int(app.context.declarations.TimeRemaining), 90);
}

void TestMatchWindow::hiddenWindowGivesBackItsPicture() {
    // Hidden, a match window keeps its state but not its picture; shown again, it paints whole.
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    QCOMPARE(w->backingStore()->size(), w->size());
    QTest::keyClick(w, Qt::Key_Escape);
    App::settle();
    QVERIFY(!w->isVisible());
    QCOMPARE(w->backingStore()->size(), QSize(1, 1));
    QCOMPARE(app.startTwoPlayer(), w);
    QCOMPARE(w->backingStore()->size(), w->size());
    // A raster window paints into an image: all of the window, as the window itself paints.
    QPaintDevice* device = w->backingStore()->paintDevice();
    QCOMPARE(device->devType(), int(QInternal::Image));
    const QImage painted = static_cast<QImage*>(device)->copy();
    QCOMPARE(painted, w->grab().toImage().convertToFormat(painted.format()));
}

void TestMatchWindow::clockAndResult() {
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    app.advance(1999);
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 90"));
    app.advance(1);
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 89"));
    app.advance(1000);
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 88"));
    w->stateForWriting().redGoals = 10;
    w->stateForWriting().blueGoals = 9;
    app.advance(88'000 - 1);
    QVERIFY(app.messageBox.texts.isEmpty());
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 1"));
    QString shownTime;
    app.messageBox.whileOpen = [&] { shownTime = App::text(w, "lblTime"); };
    app.advance(1);
    QCOMPARE(app.messageBox.texts, QStringList{"Red Player Wins ! 10 - 9"});
    QCOMPARE(app.messageBox.titles, QStringList{"Kestrova Soccer"});
    QCOMPARE(shownTime, QString("Time Remaining : 0"));
    App::settle();
    QVERIFY(!w->isVisible());
    QVERIFY(w->state().paused);
    QCOMPARE(App::text(w, "RedGoals"), QString("0"));
    QVERIFY(app.flow.existingStartUp()->isVisible());
    app.advance(10'000);
    QCOMPARE(app.messageBox.texts.size(), 1);  // the hidden, paused window counts nothing
}

void TestMatchWindow::clockPauseBeforeAndAfterFirstTick() {
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    QAction* pause = action(w, "mnuPause");
    // Paused before the first tick: the 2000 ms interval stays until a tick is taken running.
    app.advance(1500);
    pause->trigger();
    app.advance(1000);  // the tick at 2000 comes while paused and changes nothing
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 90"));
    pause->trigger();  // at 2500; the next tick is at 4000
    app.advance(1499);
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 90"));
    app.advance(1);
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 89"));
    // Paused later: the second goes on at 1000 ms and is counted within 1 s of resuming.
    app.advance(300);
    pause->trigger();
    app.advance(5000);
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 89"));
    pause->trigger();  // at 9300; ticks at 10000
    app.advance(700);
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 88"));
}

void TestMatchWindow::newGameMidMatchRestartsTheClock() {
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    app.advance(10'500);
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 81"));
    w->stateForWriting().redGoals = 2;
    action(w, "mnuNewGame")->trigger();
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 90"));
    QCOMPARE(App::text(w, "RedGoals"), QString("0"));
    app.advance(1999);
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 90"));
    app.advance(1);
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 89"));
}

void TestMatchWindow::goalWhileResultIsOpen() {
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    w->stateForWriting().blueGoals = 1;
    QString labelWhileOpen;
    app.messageBox.whileOpen = [&] {
        // The box stays open a while; a ball on the goal line is still scored behind it.
        w->stateForWriting().ball = {11160, 3960, 480, 480};
        app.advance(200);
        labelWhileOpen = App::text(w, "RedGoals");
        QVERIFY(w->state().ball.left == 5640 && w->state().ball.top == 3960);  // the match stands still
    };
    app.advance(91'000);
    QCOMPARE(app.messageBox.texts, QStringList{"Blue Player Wins ! 1 - 0"});
    QCOMPARE(labelWhileOpen, QString("1"));
    QCOMPARE(App::text(w, "RedGoals"), QString("0"));  // Exit reset both counts
    QCOMPARE(App::text(w, "BlueGoals"), QString("0"));
}

void TestMatchWindow::wholeTwoPlayerMatch() {
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    const MatchState& s = w->state();
    auto hold = [&](Qt::Key k, int ticks) {
        key(w, k, true);
        app.advance(10 * ticks);
        key(w, k, false);
    };
    // The kick-off ball runs up and down the centre column. A player waits two cells beside the
    // kick-off row and steps in as the ball passes it: a straight tap sends the ball along the row
    // into the goal. (Standing next to the column would touch the ball diagonally first.)
    auto strikeWhenBallPasses = [&](Qt::Key stepIn, const int& count, int goals) {
        const auto deadline = app.clock.nowMs() + 20'000;
        while (count < goals && app.clock.nowMs() < deadline) {
            const bool passing = s.ball.left == 5640 && s.ball.top == 3960 && s.ballSpeedX == 0;
            key(w, stepIn, passing);
            app.advance(10);
        }
        key(w, stepIn, false);
        QCOMPARE(count, goals);
    };

    // Red's keeper steps off the kick-off row, out of the ball's way.
    hold(Qt::Key_S, 5);
    hold(Qt::Key_Left, 20);
    QCOMPARE(s.blue.left, 6120);
    strikeWhenBallPasses(Qt::Key_Left, s.blueGoals, 1);
    QCOMPARE(App::text(w, "BlueGoals"), QString("1"));
    QCOMPARE(s.blue.left, 10920);  // everyone back on the kick-off places

    // Twice Red does the same from the left, while Blue stands aside out of the ball's way.
    for (int goal = 1; goal <= 2; ++goal) {
        hold(Qt::Key_Up, 5);
        hold(Qt::Key_D, 20);
        QCOMPARE(s.red.left, 5160);
        strikeWhenBallPasses(Qt::Key_D, s.redGoals, goal);
    }
    QCOMPARE(App::text(w, "RedGoals"), QString("2"));

    app.advance(91'000 - app.clock.nowMs() + 500);
    QCOMPARE(app.messageBox.texts, QStringList{"Red Player Wins ! 2 - 1"});
    App::settle();
    QVERIFY(!w->isVisible());
    QVERIFY(app.flow.existingStartUp()->isVisible());

    // The next match starts fresh.
    QCOMPARE(app.startTwoPlayer(), w);
    QCOMPARE(App::text(w, "RedGoals"), QString("0"));
    QCOMPARE(App::text(w, "lblTime"), QString("Time Remaining : 90"));
    QVERIFY(!w->state().paused);
}

void TestMatchWindow::ctrlShowsTheBearing() {
    App app;
    match_window::MatchWindow* w = app.startOnePlayer(1);
    auto* direction = w->findChild<QLabel*>("lblDirection");
    app.advance(1);
    QVERIFY(!direction->isVisible());
    QCOMPARE(direction->text(), QString::number(w->state().direction));
    key(w, Qt::Key_Control, true);
    QVERIFY(direction->isVisible());
    key(w, Qt::Key_Control, false);
    QVERIFY(!direction->isVisible());
    // W A S D never move Blue in the one-player window.
    key(w, Qt::Key_A, true);
    app.advance(10);
    QCOMPARE(w->state().blue.left, 10920);
    QCOMPARE(App::text(w, "BlueLeft"), QString("Up"));
}

void TestMatchWindow::oneWindowCountsTheSharedClockPastZero() {
    // Two matches can run at once: the unseen one-player match's result brings the start-up
    // screen back beside its controls screen, a two-player match is started from there, and then
    // the one-player Start Game. Both count the shared clock down, twice a second. The first to
    // reach 0 shows its result; while that box is open the other window's tick finds the count at
    // 0 and ends its match too, instead of counting on below 0.
    App app;
    app.chooseOpponent(1);
    app.advance(91'000);
    App::settle();
    QCOMPARE(app.messageBox.texts.size(), 1);
    app.messageBox.texts.clear();
    match_window::MatchWindow* two = app.startTwoPlayer();
    app.advance(700);
    App::click(app.flow.existingControls(MatchKind::OnePlayer), "cmdStartGame");  // the count back to 90
    QVERIFY(two->isVisible() && app.player1()->isVisible());
    QList<int> countsShown;
    app.messageBox.whileOpen = [&] {
        countsShown << app.context.declarations.TimeRemaining;
        if (countsShown.size() == 1) app.advance(1500);
    };
    app.advance(60'000);
    QCOMPARE(app.messageBox.texts.size(), 2);
    QCOMPARE(countsShown, (QList<int>{0, -1}));
    App::settle();
    QVERIFY(app.player1()->state().paused);
    QVERIFY(two->state().paused);
    QVERIFY(!two->isVisible());
    app.advance(120'000);
    QCOMPARE(app.messageBox.texts.size(), 2);  // no clock runs on
}

void TestMatchWindow::assistiveTechnologyReadsScoreAndTime() {
    App app;
    match_window::MatchWindow* w = app.startOnePlayer(3);
    w->stateForWriting().blueGoals = 2;
    app.advance(2000);
    auto name = [](QObject* o) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
        return a ? a->text(QAccessible::Name) : QString("<not accessible>");
    };
    QCOMPARE(name(w->findChild<QLabel*>("BlueGoals")), QString("2"));
    QCOMPARE(name(w->findChild<QLabel*>("RedGoals")), QString("0"));
    QCOMPARE(name(w->findChild<QLabel*>("lblTime")), QString("Time Remaining : 89"));
    QCOMPARE(name(w->findChild<QLabel*>("lblOpponent")), QString("Opponent : Kaspen"));

    QTest::keyClick(w, Qt::Key_Escape);
    App::settle();
    QAccessibleInterface* exit =
        QAccessible::queryAccessibleInterface(app.flow.existingStartUp()->findChild<QWidget*>("imgEnd"));
    QCOMPARE(exit->role(), QAccessible::Button);
    QCOMPARE(exit->text(QAccessible::Name), QString("EXIT"));
}

void TestMatchWindow::labelsPaintAsQLabelDoes() {
    // The labels keep their text laid out between paints; what they paint is QLabel's picture,
    // on every screen.
    App app;
    match_window::MatchWindow* w = app.startOnePlayer(5);
    w->stateForWriting().blueGoals = 12;
    app.advance(3000);
    app.flow.startUp();
    app.flow.controls(MatchKind::OnePlayer);
    app.flow.controls(MatchKind::TwoPlayer);
    app.flow.selectPlayer();
    QList<widgets::TextLabel*> labels;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* label = qobject_cast<widgets::TextLabel*>(widget)) labels << label;
    }
    QVERIFY(labels.size() > 20);
    for (widgets::TextLabel* label : labels) {
        // Both side by side on a green ground, set up alike.
        QWidget ground;
        QPalette pal = ground.palette();
        pal.setColor(QPalette::Window, QColor(0, 128, 0));
        ground.setPalette(pal);
        ground.setAutoFillBackground(true);
        ground.resize(label->width() * 2 + 10, label->height());
        widgets::TextLabel ours(label->text(), &ground);
        QLabel plain(label->text(), &ground);
        for (QLabel* l : {static_cast<QLabel*>(&ours), &plain}) {
            l->setFont(label->font());
            l->setPalette(label->palette());
            l->setAutoFillBackground(label->autoFillBackground());
            l->setAlignment(label->alignment());
            l->resize(label->size());
        }
        plain.move(label->width() + 10, 0);
        const QImage picture = ground.grab().toImage();
        QCOMPARE(picture.copy(ours.geometry()), picture.copy(plain.geometry()));
    }
}

// A match drawn smaller to fit a small screen, or moved to another screen halfway, plays exactly as
// at its designed size: the same states tick by tick, the pieces drawn where the state puts them.
void TestMatchWindow::zoomChangesNothingOfThePlay() {
    struct Played {
        std::vector<MatchState> states;
        QStringList texts;               // what the labels read at the end
        bool bearingHeldAcross = false;  // Ctrl held over the halfway step still shows the bearing
        bool piecesInPlace = false;
    };
    auto play = [](std::optional<double> atStart, std::optional<double> halfway) {
        App app;
        match_window::MatchWindow* w = app.startOnePlayer(3);
        if (atStart) w->setZoom(*atStart);
        std::mt19937 rng(7);
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        Played played;
        for (int step = 0; step < 4000; ++step) {
            if (step == 1990) key(w, Qt::Key_Control, true);
            if (step == 2000 && halfway) w->setZoom(*halfway);
            if (step == 2001) played.bearingHeldAcross = w->findChild<QLabel*>("lblDirection")->isVisible();
            if (step == 2010) key(w, Qt::Key_Control, false);
            if (step % 7 == 0) key(w, keys[rng() % 4], rng() % 2 == 0);
            app.advance(10);
            played.states.push_back(w->state());
        }
        for (const char* label : {"lblTime", "RedGoals", "BlueGoals", "lblOpponent"})
            played.texts << App::text(w, label);
        const double zoom = halfway.value_or(atStart.value_or(1.0));
        auto inPlace = [&](const char* name, const Piece& piece) {
            const QWidget* widget = w->findChild<QWidget*>(name);
            return widget && widget->isVisible() && widget->pos() == QPoint(px(zoom, piece.left), px(zoom, piece.top));
        };
        const QWidget* pitch = w->centralWidget();
        played.piecesInPlace = w->isVisible() && pitch->isVisible() && w->height() > pitch->height() &&
                               pitch->width() == px(zoom, 11910) && inPlace("Blue", w->state().blue) &&
                               inPlace("Red", w->state().red) && inPlace("Ball", w->state().ball);
        return played;
    };
    const Played designed = play(std::nullopt, std::nullopt);
    QVERIFY(designed.piecesInPlace);
    QVERIFY(designed.bearingHeldAcross);
    QVERIFY(designed.states.back().redGoals + designed.states.back().blueGoals > 0);  // something happened
    for (const auto& [atStart, halfway] :
         {std::pair<std::optional<double>, std::optional<double>>{0.62, {}}, {0.62, 0.89}, {{}, 0.5}}) {
        const Played zoomed = play(atStart, halfway);
        QVERIFY(zoomed.piecesInPlace);
        QVERIFY(zoomed.bearingHeldAcross);
        QCOMPARE(zoomed.texts, designed.texts);
        QVERIFY(zoomed.states == designed.states);
    }
}

QTEST_MAIN(TestMatchWindow)
#include "tst_match_window.moc"
