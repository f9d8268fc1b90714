// The screens and every way between them, offscreen on the virtual clock.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QtTest>

#include "support/app_fixture.h"

using namespace kestrova;
using kestrova::test::App;

namespace {
// A key pressed and released in a window.
void tap(QWidget* w, Qt::Key k) {
    test::key(w, k, true);
    test::key(w, k, false);
}
}  // namespace

class TestFlow : public QObject {
    Q_OBJECT

private slots:
    void startUpScreen();
    void controlsScreens_data();
    void controlsScreens();
    void twoPlayerPathAndBack();
    void leavingAMatchShowsTheStartUpScreenFirst_data();
    void leavingAMatchShowsTheStartUpScreenFirst();
    void endsFromStartUp_data();
    void endsFromStartUp();
    void nothingRunsAfterTheEnd();
    void onePlayerPath();
    void leavingOnePlayerControlsLeavesTheUnseenMatch_data();
    void startGameShowsAFreshMatchBeforeActivation();
    void leavingOnePlayerControlsLeavesTheUnseenMatch();
    void unseenMatchEndsBehindControls();
    void leftUnseenMatchBringsNoResultBehindSelection();
    void matchEndingBehindSelectionLeavesTheScreensAlone();
    void selectionHighlight();
    void selectionChoosesOnAnyButton_data();
    void selectionChoosesOnAnyButton();
    void selectionEscapeChangesNothing();
    void selectionByKeyboard_data();
    void selectionByKeyboard();
    void selectionChoosesByKeyboard_data();
    void selectionChoosesByKeyboard();
    void portraitsAreButtonsToAssistiveTechnology();
    void hiddenOrBlockedControlsDoNothingForAssistiveTechnology();
    void secondChoiceReplacesOpponent();
    void closeBoxes_data();
    void closeBoxes();
    void everyWindowHasTheOneIcon();
};

void TestFlow::startUpScreen() {
    App app;
    screens::StartUpWindow* w = app.flow.existingStartUp();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->objectName(), QString("frmStartUp"));
    QCOMPARE(w->windowTitle(), QString("Kestrova Soccer"));
    QCOMPARE(w->size(), QSize(211, 213));  // 3165 x 3195 twips
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(App::text(w, "Label1"), QString("Kestrova"));
    QCOMPARE(App::text(w, "Label2"), QString("Soccer"));
    auto* one = w->findChild<QPushButton*>("cmd1Player");
    auto* two = w->findChild<QPushButton*>("cmd2Player");
    QCOMPARE(one->text(), QString("1 Player Game"));
    QCOMPARE(two->text(), QString("2 Player Game"));
    QCOMPARE(one->geometry(), QRect(56, 128, 97, 22));
    QCOMPARE(w->focusWidget(), one);
    QVERIFY(w->findChild<QWidget*>("imgEnd"));
    QVERIFY(w->findChild<QWidget*>("Image2"));
}

void TestFlow::controlsScreens_data() {
    QTest::addColumn<bool>("onePlayer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("one player") << true << "frmControls"
                                << "One Player Controls" << QSize(211, 205)
                                << QStringList{"Up:", "Down:", "Left:", "Right:"};
    QTest::newRow("two players") << false << "frmControls2"
                                 << "Two Player Controls" << QSize(306, 246)
                                 << QStringList{"Player 1", "Player 2", "Up:", "W",     "Up:",    "Down:", "S",
                                                "Down:",    "Left:",    "A",   "Left:", "Right:", "D",     "Right:"};
}

void TestFlow::controlsScreens() {
    QFETCH(bool, onePlayer);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QStringList, labels);
    App app;
    screens::ControlsWindow* w = app.flow.controls(onePlayer ? MatchKind::OnePlayer : MatchKind::TwoPlayer);
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), size);
    QStringList texts;
    for (int i = 0; i < labels.size(); ++i) texts << App::text(w, qPrintable(QString("lControls(%1)").arg(i)));
    QCOMPARE(texts, labels);
    for (const char* picture : {"Image1", "Image2", "Image3", "Image4"}) {
        QCOMPARE(w->findChild<QWidget*>(picture)->size(), QSize(20, 20));
    }
    // Start Game is the only control that takes the focus.
    QList<QWidget*> focusable;
    for (QWidget* child : w->findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus) focusable << child;
    }
    QCOMPARE(focusable.size(), 1);
    QCOMPARE(focusable.first()->objectName(), QString("cmdStartGame"));
}

void TestFlow::twoPlayerPathAndBack() {
    App app;
    App::click(app.flow.startUp(), "cmd2Player");
    screens::ControlsWindow* controls = app.flow.existingControls(MatchKind::TwoPlayer);
    QVERIFY(controls && controls->isVisible());
    QCOMPARE(controls->windowModality(), Qt::ApplicationModal);
    QVERIFY(app.flow.existingStartUp()->isVisible());  // stays visible, inert behind

    // Esc on Start Game: back to the start-up screen, the controls screen is gone.
    QTest::keyClick(controls->findChild<QWidget*>("cmdStartGame"), Qt::Key_Escape);
    App::settle();
    QVERIFY(!app.flow.existingControls(MatchKind::TwoPlayer));
    QVERIFY(app.flow.existingStartUp()->isVisible());

    // Enter on Start Game starts the match; the start-up and controls screens are destroyed.
    App::click(app.flow.startUp(), "cmd2Player");
    QTest::keyClick(app.flow.existingControls(MatchKind::TwoPlayer)->findChild<QWidget*>("cmdStartGame"),
                    Qt::Key_Return);
    App::settle();
    match_window::MatchWindow* match = app.player2();
    QVERIFY(match && match->isVisible());
    QVERIFY(!app.flow.existingStartUp());
    QVERIFY(!app.flow.existingControls(MatchKind::TwoPlayer));
    QVERIFY(!app.player1());

    // Esc in the match: the start-up screen is created anew, the match window hidden but kept.
    QTest::keyClick(match, Qt::Key_Escape);
    App::settle();
    QVERIFY(app.flow.existingStartUp() && app.flow.existingStartUp()->isVisible());
    QCOMPARE(app.player2(), match);
    QVERIFY(!match->isVisible());
    QVERIFY(match->state().paused);

    // And again: the same window, a fresh running match.
    QCOMPARE(app.startTwoPlayer(), match);
    QVERIFY(match->isVisible());
    QVERIFY(!match->state().paused);
    QCOMPARE(match->state().ball.left, 5640);
}

void TestFlow::leavingAMatchShowsTheStartUpScreenFirst_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("File, Exit") << "menu";
    QTest::newRow("the clock runs out") << "clock";
}

// A match is left in one order, however it ends: its result, if the clock ran out; then the
// start-up screen comes up over the match as it stood; then the match is reset, paused and its
// window hidden.
void TestFlow::leavingAMatchShowsTheStartUpScreenFirst() {
    QFETCH(QString, how);
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    w->stateForWriting().blueGoals = 2;
    QStringList seen;
    auto note = [&](const char* what) {
        const QWidget* start = app.flow.existingStartUp();
        seen << QString("%1: start-up %2, match %3, %4 goals, %5")
                    .arg(what, start && start->isVisible() ? "shown" : "not shown", w->isVisible() ? "shown" : "hidden")
                    .arg(w->state().blueGoals)
                    .arg(w->state().paused ? "paused" : "running");
    };
    app.messageBox.whileOpen = [&] { note("result"); };
    connect(&app.flow, &screens::ScreenFlow::screenShown, this, [&] { note("screen"); });
    if (how == "Esc") {
        QTest::keyClick(w, Qt::Key_Escape);
    } else if (how == "menu") {
        w->findChild<QAction*>("mnuExit")->trigger();
    } else {
        app.advance(91'000);
    }
    App::settle();
    note("after");
    QStringList expected = {
        "screen: start-up shown, match shown, 2 goals, " + QString(how == "clock" ? "paused" : "running"),
        "after: start-up shown, match hidden, 0 goals, paused"};
    if (how == "clock") expected.prepend("result: start-up not shown, match shown, 2 goals, paused");
    QCOMPARE(seen, expected);
}

void TestFlow::endsFromStartUp_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc on 1 Player Game") << "esc1";
    QTest::newRow("Esc on 2 Player Game") << "esc2";
    QTest::newRow("EXIT picture") << "exit";
}

void TestFlow::endsFromStartUp() {
    QFETCH(QString, how);
    App app;
    // A hidden match window does not keep the program alive.
    match_window::MatchWindow* match = app.startTwoPlayer();
    QTest::keyClick(match, Qt::Key_Escape);
    App::settle();
    screens::StartUpWindow* w = app.flow.existingStartUp();
    if (how == "exit") {
        App::click(w, "imgEnd");
    } else {
        auto* button = w->findChild<QWidget*>(how == "esc1" ? "cmd1Player" : "cmd2Player");
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Escape);
    }
    QCOMPARE(app.quits, 1);
    QVERIFY(app.flow.ended());
}

void TestFlow::nothingRunsAfterTheEnd() {
    App app;
    match_window::MatchWindow* match = app.startTwoPlayer();
    match->stateForWriting().blueKeys.left = true;
    app.flow.endProgram();
    const Piece before = match->state().blue;
    const auto clockBefore = app.context.declarations.TimeRemaining;
    app.advance(5000);
    QCOMPARE(match->state().blue, before);
    QCOMPARE(app.context.declarations.TimeRemaining, clockBefore);
    QVERIFY(!match->isVisible());
    emit app.flow.startUp()->onePlayerGameAsked();  // a late click does nothing
    QVERIFY(!app.flow.existingSelectPlayer());
    QCOMPARE(app.quits, 1);
}

void TestFlow::onePlayerPath() {
    App app;
    App::click(app.flow.startUp(), "cmd1Player");
    QVERIFY(!app.flow.existingStartUp()->isVisible());
    screens::SelectPlayerWindow* select = app.flow.existingSelectPlayer();
    QVERIFY(select && select->isVisible());
    QCOMPARE(select->windowModality(), Qt::ApplicationModal);
    QCOMPARE(select->windowTitle(), QString("Select Opponent"));
    QCOMPARE(select->size(), QSize(460, 115));
    QVERIFY(!app.player1());

    QTest::mouseClick(select->portrait(4), Qt::LeftButton);
    App::settle();
    QCOMPARE(app.context.declarations.OpponentIndex, std::int16_t(4));
    QVERIFY(!app.flow.existingSelectPlayer());
    match_window::MatchWindow* match = app.player1();
    QVERIFY(match && !match->isVisible());
    QCOMPARE(App::text(match, "lblOpponent"), QString("Opponent : Fennic"));
    QVERIFY(!match->findChild<QLabel*>("OpponentPortrait")->pixmap().isNull());
    QCOMPARE(match->state().tacticRoll, std::int16_t(0));  // no New Game yet
    screens::ControlsWindow* controls = app.flow.existingControls(MatchKind::OnePlayer);
    QVERIFY(controls && controls->isVisible());
    QCOMPARE(controls->windowModality(), Qt::NonModal);

    // The unseen match runs meanwhile.
    app.advance(2000);
    QCOMPARE(int(app.context.declarations.TimeRemaining), 89);

    App::click(controls, "cmdStartGame");
    QVERIFY(match->isVisible());
    QVERIFY(!app.flow.existingStartUp());
    QVERIFY(!app.flow.existingControls(MatchKind::OnePlayer));
    QCOMPARE(int(app.context.declarations.TimeRemaining), 90);  // activation started a fresh match
    QVERIFY(match->state().tacticRoll >= 1 && match->state().tacticRoll <= 3);
}

void TestFlow::leavingOnePlayerControlsLeavesTheUnseenMatch_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Esc") << false;
    QTest::newRow("close box") << true;
}

void TestFlow::leavingOnePlayerControlsLeavesTheUnseenMatch() {
    // The match that runs unseen behind the controls screen is left as a player leaves a match:
    // reset, paused and hidden, the window kept. It counts no clock down and brings no result.
    QFETCH(bool, closeBox);
    App app;
    app.chooseOpponent(2);
    match_window::MatchWindow* match = app.player1();
    match->stateForWriting().redGoals = 3;
    app.advance(5000);
    QCOMPARE(app.context.declarations.TimeRemaining, std::int16_t(86));
    screens::ControlsWindow* controls = app.flow.existingControls(MatchKind::OnePlayer);
    if (closeBox) {
        QCloseEvent close;
        QCoreApplication::sendEvent(controls->windowHandle(), &close);
    } else {
        QTest::keyClick(controls->findChild<QWidget*>("cmdStartGame"), Qt::Key_Escape);
    }
    App::settle();
    QVERIFY(!app.flow.existingControls(MatchKind::OnePlayer));
    QVERIFY(app.flow.existingStartUp()->isVisible());
    QCOMPARE(app.player1(), match);
    QVERIFY(!match->isVisible());
    QVERIFY(match->state().paused);
    QCOMPARE(match->state().redGoals, 0);
    QCOMPARE(app.context.declarations.TimeRemaining, std::int16_t(90));
    app.advance(120'000);
    QVERIFY(app.messageBox.texts.isEmpty());
    QCOMPARE(app.context.declarations.TimeRemaining, std::int16_t(90));
}

void TestFlow::startGameShowsAFreshMatchBeforeActivation() {
    // Start Game clicked while the focus is in another program: the window system activates the
    // match window a while later, if at all. Its first picture already shows a fresh match, and
    // the activation, when it comes, starts no second one.
    App app;
    app.chooseOpponent(3);
    match_window::MatchWindow* match = app.player1();
    match->stateForWriting().redGoals = 4;
    app.advance(30'000);
    QWindow elsewhere;
    elsewhere.resize(50, 50);
    elsewhere.show();
    elsewhere.requestActivate();
    App::settle();
    QCOMPARE(QGuiApplication::focusWindow(), &elsewhere);
    QTest::mouseClick(app.flow.existingControls(MatchKind::OnePlayer)->findChild<QWidget*>("cmdStartGame"),
                      Qt::LeftButton);
    QVERIFY(match->isVisible());
    QVERIFY(!match->isActiveWindow());
    QCOMPARE(App::text(match, "lblTime"), QString("Time Remaining : 90"));
    QCOMPARE(App::text(match, "RedGoals"), QString("0"));
    QCOMPARE(match->findChild<QWidget*>("Ball")->pos(), QPoint(376, 264));
    app.advance(500);
    const Piece ball = match->state().ball;
    QVERIFY(ball.top != 3960);  // in flight since the show
    App::settle();
    QVERIFY(match->isActiveWindow());
    QCOMPARE(match->state().ball, ball);
}

void TestFlow::unseenMatchEndsBehindControls() {
    App app;
    app.chooseOpponent(2);
    match_window::MatchWindow* w = app.player1();
    w->stateForWriting().redGoals = 3;
    app.advance(91'000);
    QCOMPARE(app.messageBox.texts, QStringList{"You Lost to Mirrus 3 - 0 !"});
    App::settle();
    // The start-up screen comes up beside the controls screen; the match window stays hidden.
    QVERIFY(app.flow.existingStartUp()->isVisible());
    QVERIFY(app.flow.existingControls(MatchKind::OnePlayer)->isVisible());
    QVERIFY(!w->isVisible());
    QVERIFY(w->state().paused);
    // Start Game still plays a fresh match.
    App::click(app.flow.existingControls(MatchKind::OnePlayer), "cmdStartGame");
    QVERIFY(w->isVisible());
    QVERIFY(!w->state().paused);
    QCOMPARE(App::text(w, "RedGoals"), QString("0"));
}

void TestFlow::leftUnseenMatchBringsNoResultBehindSelection() {
    // A match left from its controls screen is over: the selection opened later stays the only
    // screen, with no result box, and choosing goes on as usual.
    App app;
    app.chooseOpponent(5);
    QTest::keyClick(app.flow.existingControls(MatchKind::OnePlayer)->findChild<QWidget*>("cmdStartGame"),
                    Qt::Key_Escape);
    App::settle();
    App::click(app.flow.startUp(), "cmd1Player");
    app.advance(91'000);
    App::settle();
    QVERIFY(app.messageBox.texts.isEmpty());
    QVERIFY(app.flow.existingSelectPlayer()->isVisible());
    QVERIFY(!app.flow.existingStartUp()->isVisible());
    QTest::mouseClick(app.flow.existingSelectPlayer()->portrait(1), Qt::LeftButton);
    App::settle();
    QVERIFY(app.flow.existingControls(MatchKind::OnePlayer)->isVisible());
    QVERIFY(!app.flow.existingStartUp()->isVisible());
}

void TestFlow::matchEndingBehindSelectionLeavesTheScreensAlone() {
    // With two matches running, one is left and the opponent selection opened: the other match
    // ends behind it. Every way out of the selection shows a screen of its own, so the start-up
    // screen does not come up beside the modal selection.
    App app;
    app.chooseOpponent(1);
    app.advance(91'000);
    App::settle();
    match_window::MatchWindow* two = app.startTwoPlayer();
    App::click(app.flow.existingControls(MatchKind::OnePlayer), "cmdStartGame");
    QTest::keyClick(app.player1(), Qt::Key_Escape);
    App::settle();
    App::click(app.flow.existingStartUp(), "cmd1Player");
    QVERIFY(two->isVisible());
    app.messageBox.texts.clear();
    app.advance(95'000);
    App::settle();
    QCOMPARE(app.messageBox.texts.size(), 1);
    QVERIFY(!two->isVisible());
    QVERIFY(app.flow.existingSelectPlayer()->isVisible());
    QVERIFY(!app.flow.existingStartUp()->isVisible());
    QTest::mouseClick(app.flow.existingSelectPlayer()->portrait(2), Qt::LeftButton);
    App::settle();
    QVERIFY(app.flow.existingControls(MatchKind::OnePlayer)->isVisible());
}

void TestFlow::selectionHighlight() {
    App app;
    App::click(app.flow.startUp(), "cmd1Player");
    screens::SelectPlayerWindow* select = app.flow.existingSelectPlayer();
    for (int i = 1; i <= roster::kSize; ++i) {
        QVERIFY(!select->portrait(i)->highlighted());
        QCOMPARE(select->portrait(i)->height(), 96);
        QCOMPARE(select->name(i), QString::fromUtf8(roster::name(i).data()));
    }
    QTest::mouseMove(select->portrait(2), QPoint(10, 10));
    QVERIFY(select->portrait(2)->highlighted());
    QCOMPARE(select->portrait(2)->height(), 101);  // 1512 twips
    QTest::mouseMove(select->portrait(4), QPoint(10, 10));
    QVERIFY(!select->portrait(2)->highlighted());
    QVERIFY(select->portrait(4)->highlighted());
    QCOMPARE(select->portrait(2)->height(), 101);  // the grown height never goes back
    // Leaving the row keeps the last highlight.
    QTest::mouseMove(select, QPoint(455, 110));
    QVERIFY(select->portrait(4)->highlighted());
    // The highlighted portrait is in front of its neighbours where they overlap.
    QCOMPARE(select->childAt(select->portrait(4)->geometry().topLeft() + QPoint(2, 2)), select->portrait(4));
}

void TestFlow::selectionChoosesOnAnyButton_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestFlow::selectionChoosesOnAnyButton() {
    QFETCH(int, button);
    App app;
    App::click(app.flow.startUp(), "cmd1Player");
    QTest::mouseClick(app.flow.existingSelectPlayer()->portrait(5), Qt::MouseButton(button));
    App::settle();
    QCOMPARE(app.context.declarations.OpponentIndex, std::int16_t(5));
    QCOMPARE(App::text(app.player1(), "lblOpponent"), QString("Opponent : Olbran"));
}

void TestFlow::selectionEscapeChangesNothing() {
    App app;
    app.chooseOpponent(3);
    App::click(app.flow.existingControls(MatchKind::OnePlayer), "cmdStartGame");
    match_window::MatchWindow* match = app.player1();
    QTest::keyClick(match, Qt::Key_Escape);
    App::settle();

    App::click(app.flow.startUp(), "cmd1Player");
    QTest::keyClick(app.flow.existingSelectPlayer(), Qt::Key_Escape);
    App::settle();
    QVERIFY(!app.flow.existingSelectPlayer());
    QVERIFY(app.flow.existingStartUp()->isVisible());
    QCOMPARE(app.context.declarations.OpponentIndex, std::int16_t(3));
    QCOMPARE(App::text(match, "lblOpponent"), QString("Opponent : Kaspen"));
    QVERIFY(!app.flow.existingControls(MatchKind::OnePlayer));
}

void TestFlow::selectionByKeyboard_data() {
    QTest::addColumn<QList<int>>("keys");  // Qt keys pressed in turn
    QTest::addColumn<int>("highlighted");
    QTest::newRow("Right from none") << QList<int>{Qt::Key_Right} << 1;
    QTest::newRow("Down from none") << QList<int>{Qt::Key_Down} << 1;
    QTest::newRow("Left from none") << QList<int>{Qt::Key_Left} << 5;
    QTest::newRow("Up from none") << QList<int>{Qt::Key_Up} << 5;
    QTest::newRow("Tab Tab Tab") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab} << 3;
    QTest::newRow("Shift+Tab from none") << QList<int>{Qt::Key_Backtab} << 5;
    QTest::newRow("Right Right Left") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << 1;
    QTest::newRow("round the end") << QList<int>{Qt::Key_Left, Qt::Key_Right} << 1;
    QTest::newRow("back round the start") << QList<int>{Qt::Key_Tab, Qt::Key_Backtab} << 5;
    QTest::newRow("letters do nothing") << QList<int>{Qt::Key_A, Qt::Key_W} << 0;
}

// The keys move the very highlight the pointer moves, from wherever the pointer left it.
void TestFlow::selectionByKeyboard() {
    QFETCH(QList<int>, keys);
    QFETCH(int, highlighted);
    App app;
    App::click(app.flow.startUp(), "cmd1Player");
    screens::SelectPlayerWindow* select = app.flow.existingSelectPlayer();
    for (int k : keys) tap(select, Qt::Key(k));
    QCOMPARE(select->highlighted(), highlighted);
    for (int i = 1; i <= roster::kSize; ++i) {
        QCOMPARE(select->portrait(i)->highlighted(), i == highlighted);
        if (i == highlighted) QCOMPARE(select->portrait(i)->height(), 101);  // 1512 twips, as under the pointer
    }
    // (The window system drops a move to where the pointer already is: come in from off the row.)
    QTest::mouseMove(select, QPoint(455, 110));
    QTest::mouseMove(select->portrait(3), QPoint(56, 48));  // clear of its raised neighbours
    tap(select, Qt::Key_Right);
    QCOMPARE(select->highlighted(), 4);
    QCOMPARE(select->childAt(select->portrait(4)->geometry().topLeft() + QPoint(2, 2)), select->portrait(4));
    QVERIFY(select->isVisible());
}

void TestFlow::selectionChoosesByKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestFlow::selectionChoosesByKeyboard() {
    QFETCH(int, key);
    App app;
    App::click(app.flow.startUp(), "cmd1Player");
    screens::SelectPlayerWindow* select = app.flow.existingSelectPlayer();
    // Nothing highlighted: nothing to choose.
    tap(select, Qt::Key(key));
    App::settle();
    QCOMPARE(app.flow.existingSelectPlayer(), select);
    QVERIFY(!app.player1());

    tap(select, Qt::Key_Left);
    tap(select, Qt::Key_Left);
    tap(select, Qt::Key(key));
    App::settle();
    QVERIFY(!app.flow.existingSelectPlayer());
    QCOMPARE(app.context.declarations.OpponentIndex, std::int16_t(4));
    QCOMPARE(App::text(app.player1(), "lblOpponent"), QString("Opponent : Fennic"));
    QVERIFY(app.flow.existingControls(MatchKind::OnePlayer)->isVisible());
}

void TestFlow::portraitsAreButtonsToAssistiveTechnology() {
    App app;
    App::click(app.flow.startUp(), "cmd1Player");
    screens::SelectPlayerWindow* select = app.flow.existingSelectPlayer();
    tap(select, Qt::Key_Right);
    for (int i = 1; i <= roster::kSize; ++i) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(select->portrait(i));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(roster::name(i).data()));
        QVERIFY(a->state().focusable);
        QCOMPARE(bool(a->state().focused), i == 1);
    }
    QAccessibleActionInterface* press = QAccessible::queryAccessibleInterface(select->portrait(2))->actionInterface();
    QVERIFY(press);
    press->doAction(QAccessibleActionInterface::pressAction());
    App::settle();
    QVERIFY(!app.flow.existingSelectPlayer());
    QCOMPARE(app.context.declarations.OpponentIndex, std::int16_t(2));
}

void TestFlow::hiddenOrBlockedControlsDoNothingForAssistiveTechnology() {
    // Assistive technology can press the controls of any window, as the pointer and the keys
    // cannot: those of a hidden window, or of one under a modal window, do nothing.
    App app;
    auto press = [](QObject* control) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        QVERIFY(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // A button is shown pressed for a moment before it clicks.
        if (auto* button = qobject_cast<QAbstractButton*>(control)) QTRY_VERIFY(!button->isDown());
        App::settle();
    };
    auto menuItem = [](QWidget* window, const QString& text) -> QObject* {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(window->findChild<QMenu*>("mnuFIle"));
        for (int i = 0; menu && i < menu->childCount(); ++i) {
            if (menu->child(i)->text(QAccessible::Name) == text) return menu->child(i)->object();
        }
        return nullptr;
    };
    screens::StartUpWindow* startUp = app.flow.startUp();

    // Under the modal two-player controls screen.
    App::click(startUp, "cmd2Player");
    press(startUp->findChild<QWidget*>("cmd1Player"));
    press(startUp->findChild<QWidget*>("imgEnd"));
    QVERIFY(!app.flow.existingSelectPlayer());
    QCOMPARE(app.quits, 0);
    QTest::keyClick(app.flow.existingControls(MatchKind::TwoPlayer)->findChild<QWidget*>("cmdStartGame"),
                    Qt::Key_Escape);
    App::settle();

    // Hidden behind the opponent selection.
    App::click(startUp, "cmd1Player");
    QVERIFY(!startUp->isVisible());
    press(startUp->findChild<QWidget*>("imgEnd"));
    press(startUp->findChild<QWidget*>("cmd2Player"));
    QCOMPARE(app.quits, 0);
    QVERIFY(!app.flow.existingControls(MatchKind::TwoPlayer));

    // A match window hidden after its match was left: its menu.
    QTest::keyClick(app.flow.existingSelectPlayer(), Qt::Key_Escape);
    App::settle();
    match_window::MatchWindow* match = app.startTwoPlayer();
    QTest::keyClick(match, Qt::Key_Escape);
    App::settle();
    const MatchState left = std::as_const(*match).state();
    for (const char* item : {"New Game", "Pause", "Exit"}) {
        QObject* action = menuItem(match, item);
        QVERIFY2(action, item);
        press(action);
    }
    QCOMPARE(std::as_const(*match).state(), left);
    QVERIFY(!match->isVisible());

    // On the screen and not blocked, the same presses act.
    press(menuItem(app.startTwoPlayer(), "Pause"));
    QVERIFY(std::as_const(*match).state().paused);
    QTest::keyClick(match, Qt::Key_Escape);
    App::settle();
    press(app.flow.existingStartUp()->findChild<QWidget*>("imgEnd"));
    QCOMPARE(app.quits, 1);
}

void TestFlow::secondChoiceReplacesOpponent() {
    App app;
    match_window::MatchWindow* match = app.startOnePlayer(1);
    QTest::keyClick(match, Qt::Key_Escape);
    App::settle();
    match->stateForWriting().redGoals = 7;  // a creation step would reset this
    const QImage before = match->findChild<QLabel*>("OpponentPortrait")->pixmap().toImage();
    app.chooseOpponent(4);
    QCOMPARE(app.player1(), match);
    QCOMPARE(match->state().redGoals, 7);
    QCOMPARE(app.context.declarations.OpponentIndex, std::int16_t(4));
    QCOMPARE(App::text(match, "lblOpponent"), QString("Opponent : Fennic"));
    QVERIFY(match->findChild<QLabel*>("OpponentPortrait")->pixmap().toImage() != before);
}

void TestFlow::closeBoxes_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("start-up ends the program") << "startup";
    QTest::newRow("selection") << "select";
    QTest::newRow("one-player controls") << "controls";
    QTest::newRow("two-player controls") << "controls2";
    QTest::newRow("match window") << "match";
}

void TestFlow::closeBoxes() {
    QFETCH(QString, screen);
    App app;
    QWidget* w = nullptr;
    if (screen == "startup") {
        w = app.flow.existingStartUp();
    } else if (screen == "select") {
        App::click(app.flow.startUp(), "cmd1Player");
        w = app.flow.existingSelectPlayer();
    } else if (screen == "controls") {
        app.chooseOpponent(1);
        w = app.flow.existingControls(MatchKind::OnePlayer);
    } else if (screen == "controls2") {
        App::click(app.flow.startUp(), "cmd2Player");
        w = app.flow.existingControls(MatchKind::TwoPlayer);
    } else {
        w = app.startTwoPlayer();
    }
    QPointer<QWidget> closed(w);
    w->close();
    App::settle();
    if (screen == "startup") {
        QCOMPARE(app.quits, 1);
        return;
    }
    QVERIFY(!closed);  // destroyed
    QCOMPARE(app.quits, 0);
    QVERIFY(app.flow.existingStartUp() && app.flow.existingStartUp()->isVisible());
    if (screen == "match") {
        // Its timers went with it; a new match window starts afresh.
        app.advance(1000);
        match_window::MatchWindow* again = app.startTwoPlayer();
        QVERIFY(again && again->isVisible());
        QCOMPARE(again->state().redGoals, 0);
    }
}

void TestFlow::everyWindowHasTheOneIcon() {
    // One icon object, so that its pictures are converted for the window system once: an icon of
    // its own per window would be converted and cached anew for every window that opens.
    App app;
    QTest::keyClick(app.startTwoPlayer(), Qt::Key_Escape);
    App::settle();
    // The unseen one-player match's result brings the start-up screen back beside its controls.
    app.chooseOpponent(1);
    app.advance(91'000);
    App::settle();
    App::click(app.flow.startUp(), "cmd2Player");
    const QIcon icon = QApplication::windowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->objectName().startsWith("frm")) continue;
        QCOMPARE(w->windowIcon().cacheKey(), icon.cacheKey());
        ++windows;
    }
    QCOMPARE(windows, 5);  // start-up, both controls screens, both match windows
}

QTEST_MAIN(TestFlow)
#include "tst_flow.moc"
