// Which window system the game asks Qt for: the desktop's X server on a Wayland desktop that has
// one and draws its screens at scale 1, Qt's own choice everywhere else.
#include <QtTest>

#include "launch/window_system.h"

using kestrova::launch::platformFor;
using kestrova::launch::WindowSystemFacts;

// Qt Test runs choice once for each row that choice_data adds; a row holds five facts and the
// platform name expected from them.
class TestWindowSystem : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

void TestWindowSystem::choice_data() {
    QTest::addColumn<bool>("chosenByPlayer");
    QTest::addColumn<bool>("waylandSession");
    QTest::addColumn<bool>("xServer");
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<bool>("reached");
    QTest::addColumn<QString>("platform");
    QTest::newRow("Wayland, Xwayland beside it") << false << true << true << false << true << "xcb";
    QTest::newRow("Wayland, no X server") << false << true << false << false << true << "";
    QTest::newRow("Wayland, the player chose") << true << true << true << false << true << "";
    // Differs from the first row only in scaled, which alone turns the answer from xcb to none.
    QTest::newRow("Wayland at scale 2: crisp there") << false << true << true << true << true << "";
    QTest::newRow("an X session") << false << false << true << false << true << "";
    // The first row with reached false: xcb is still expected, so an unreached session does not
    // rule it out.
    QTest::newRow("a stale Wayland session beside X") << false << true << true << false << false << "xcb";
    QTest::newRow("a stale Wayland session, no X") << false << true << false << false << false << "";
    QTest::newRow("a stale Wayland session, chosen") << true << true << true << false << false << "";
}

void TestWindowSystem::choice() {
    QFETCH(bool, chosenByPlayer);
    QFETCH(bool, waylandSession);
    QFETCH(bool, xServer);
    QFETCH(bool, scaled);
    QFETCH(bool, reached);
    QFETCH(QString, platform);
    // The facts are matched by position, and all five are bool, so a swapped pair would still
    // compile.
    const char* chosen = platformFor({chosenByPlayer, waylandSession, xServer, scaled, reached});
    // A null answer becomes an empty string to match rows expecting ""; a returned "" would pass
    // as well.
    QCOMPARE(QString(chosen ? chosen : ""), platform);
}

// Runs without creating an application object, so no platform plugin is loaded.
QTEST_APPLESS_MAIN(TestWindowSystem)
#include "tst_window_system.moc"
