// Which window system the game asks Qt for: the desktop's X server on a Wayland desktop whose
// compositor draws no frames for Wayland windows, Qt's own choice everywhere else.
#include <QtTest>

#include "launch/window_system.h"

using kestrova::launch::platformFor;
using kestrova::launch::WindowSystemFacts;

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
    QTest::addColumn<bool>("compositorFrames");
    QTest::addColumn<QString>("platform");
    QTest::newRow("GNOME on Wayland, Xwayland beside it") << false << true << true << false << "xcb";
    QTest::newRow("GNOME on Wayland, no X server") << false << true << false << false << "";
    QTest::newRow("GNOME, the player chose") << true << true << true << false << "";
    QTest::newRow("Plasma or sway on Wayland: frames drawn") << false << true << true << true << "";
    QTest::newRow("an X session") << false << false << true << true << "";
}

void TestWindowSystem::choice() {
    QFETCH(bool, chosenByPlayer);
    QFETCH(bool, waylandSession);
    QFETCH(bool, xServer);
    QFETCH(bool, compositorFrames);
    QFETCH(QString, platform);
    const char* chosen = platformFor({chosenByPlayer, waylandSession, xServer, compositorFrames});
    QCOMPARE(QString(chosen ? chosen : ""), platform);
}

QTEST_APPLESS_MAIN(TestWindowSystem)
#include "tst_window_system.moc"
