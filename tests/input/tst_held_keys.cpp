// A key held while a screen changes does nothing on the next screen until it is pressed again.
// Key events go where the window system sends them (the focused window), with its timestamps.
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "support/app_fixture.h"

using namespace kestrova;
using kestrova::test::App;
using kestrova::test::systemKey;

namespace {

// Runs `act` once the result box is up with the keyboard focus, from inside the box's own loop.
void whenBoxIsUp(std::function<void()> act, int tries = 100) {
    QTimer::singleShot(0, [act, tries] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && QGuiApplication::focusWindow() == box->windowHandle()) {
            act();
        } else if (tries > 0) {
            whenBoxIsUp(act, tries - 1);
        }
    });
}

bool hasFocus(QWidget* window) {
    return window && window->isVisible() && QGuiApplication::focusWindow() == window->windowHandle();
}

}  // namespace

class TestHeldKeys : public QObject {
    Q_OBJECT

private slots:
    void heldIntoTheNextScreen_data();
    void heldIntoTheNextScreen();
    void repeatsActWhereTheKeyWasPressed_data();
    void repeatsActWhereTheKeyWasPressed();
    void acceleratorHeldIntoAMatch();
};

void TestHeldKeys::heldIntoTheNextScreen_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("flagged");
    const struct {
        const char* from;
        Qt::Key key;
    } holds[] = {
        {"frmPlayer1", Qt::Key_Escape},   {"frmPlayer2", Qt::Key_Escape},      {"frmControls", Qt::Key_Escape},
        {"frmControls2", Qt::Key_Escape}, {"frmSelectPlayer", Qt::Key_Escape}, {"cmd2Player", Qt::Key_Return},
        {"result box", Qt::Key_Escape},   {"result box", Qt::Key_Return},
    };
    for (bool flagged : {true, false}) {
        for (const auto& h : holds) {
            QTest::addRow("%s %s, repeats %s", h.from, h.key == Qt::Key_Escape ? "Esc" : "Return",
                          flagged ? "flagged" : "unflagged")
                << h.from << int(h.key) << flagged;
        }
    }
    // Held since before the program had the focus: only repeats arrive.
    QTest::newRow("never seen going down, Esc") << "" << int(Qt::Key_Escape) << true;
}

void TestHeldKeys::heldIntoTheNextScreen() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(bool, flagged);
    const auto k = static_cast<Qt::Key>(key);
    platform::QtMessageBox box;
    App app(&box);
    quint64 t = 1000;

    // The key goes down on `from` and takes the program to the next screen.
    if (from == "result box") {
        app.startTwoPlayer();
        whenBoxIsUp([&] { systemKey(QEvent::KeyPress, k, t); });
        app.advance(91'000);
    } else if (!from.isEmpty()) {
        if (from == "frmPlayer1") app.startOnePlayer(1);
        if (from == "frmPlayer2") app.startTwoPlayer();
        if (from == "frmControls") app.chooseOpponent(1);
        if (from == "frmControls2") App::click(app.flow.startUp(), "cmd2Player");
        if (from == "frmSelectPlayer") App::click(app.flow.startUp(), "cmd1Player");
        if (from == "cmd2Player") app.flow.startUp()->findChild<QWidget*>("cmd2Player")->setFocus();
        QVERIFY(systemKey(QEvent::KeyPress, k, t));
    }
    App::settle();
    const bool toControls = from == "cmd2Player";
    QWidget* next = toControls ? static_cast<QWidget*>(app.flow.existingControls(MatchKind::TwoPlayer))
                               : static_cast<QWidget*>(app.flow.existingStartUp());
    QVERIFY(hasFocus(next));

    // The window system repeats the key while it is held: release/press pairs with one timestamp,
    // flagged as repeats or (as X11 sometimes sends them) not.
    for (int i = 0; i < 3; ++i) {
        t += 33;
        QVERIFY(systemKey(QEvent::KeyRelease, k, t, flagged));
        QVERIFY(systemKey(QEvent::KeyPress, k, t, flagged));
        app.advance(33);
        App::settle();
    }
    QCOMPARE(app.quits, 0);
    QVERIFY(hasFocus(next));
    QVERIFY(!app.player2() || !app.player2()->isVisible());
    QVERIFY(!app.flow.existingSelectPlayer());

    // Released and pressed again, the key acts on the screen it is pressed on.
    systemKey(QEvent::KeyRelease, k, t += 40);
    systemKey(QEvent::KeyPress, k, t += 300);
    systemKey(QEvent::KeyRelease, k, t += 80);
    App::settle();
    if (toControls) {
        QVERIFY(hasFocus(app.player2()));
    } else if (k == Qt::Key_Return) {
        QVERIFY(hasFocus(app.flow.existingSelectPlayer()));  // 1 Player Game has the focus
    } else {
        QCOMPARE(app.quits, 1);
    }
}

void TestHeldKeys::repeatsActWhereTheKeyWasPressed_data() {
    QTest::addColumn<bool>("flagged");
    QTest::newRow("repeats flagged") << true;
    QTest::newRow("repeats unflagged") << false;
}

void TestHeldKeys::repeatsActWhereTheKeyWasPressed() {
    // A held arrow key keeps Blue running however the window system marks the repeats.
    QFETCH(bool, flagged);
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    QVERIFY(hasFocus(w));
    quint64 t = 5000;
    systemKey(QEvent::KeyPress, Qt::Key_Up, t);
    for (int i = 0; i < 5; ++i) {
        app.advance(10);
        t += 10;
        systemKey(QEvent::KeyRelease, Qt::Key_Up, t, flagged);
        systemKey(QEvent::KeyPress, Qt::Key_Up, t, flagged);
    }
    app.advance(10);
    systemKey(QEvent::KeyRelease, Qt::Key_Up, t + 15);
    app.advance(50);
    QCOMPARE(w->state().blue.top, 3960 - 6 * 240);
}

void TestHeldKeys::acceleratorHeldIntoAMatch() {
    // F2 held on the controls screen, where it means nothing, while Start Game is clicked: its
    // repeats do not pause the match. Pressed again there, it does.
    App app;
    App::click(app.flow.startUp(), "cmd2Player");
    quint64 t = 100;
    systemKey(QEvent::KeyPress, Qt::Key_F2, t);
    App::click(app.flow.existingControls(MatchKind::TwoPlayer), "cmdStartGame");
    match_window::MatchWindow* w = app.player2();
    QVERIFY(hasFocus(w));
    for (bool flagged : {true, false}) {
        t += 33;
        systemKey(QEvent::KeyRelease, Qt::Key_F2, t, flagged);
        systemKey(QEvent::KeyPress, Qt::Key_F2, t, flagged);
        QVERIFY(!w->state().paused);
    }
    systemKey(QEvent::KeyRelease, Qt::Key_F2, t + 50);
    systemKey(QEvent::KeyPress, Qt::Key_F2, t + 400);
    QVERIFY(w->state().paused);
}

QTEST_MAIN(TestHeldKeys)
#include "tst_held_keys.moc"
