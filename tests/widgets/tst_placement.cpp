// Every screen and match window opens whole on the screen it opens on. CTest runs this at several
// screen sizes and scale factors. A window that fits as designed is centred at zoom 1; one that
// would not is drawn at the largest zoom below 1 at which it fits.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "support/app_fixture.h"
#include "widgets/twips.h"

using namespace kestrova;
using kestrova::test::App;

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void windowWhole_data();
    void windowWhole();
    void refitsOnAnotherScreen_data() { windowWhole_data(); }
    void refitsOnAnotherScreen();
    void stayWherePutOnAnotherScreen_data();
    void stayWherePutOnAnotherScreen();
};

void TestPlacement::windowWhole_data() {
    QTest::addColumn<QString>("window");
    for (const char* name :
         {"frmStartUp", "frmControls", "frmControls2", "frmSelectPlayer", "frmPlayer1", "frmPlayer2"}) {
        QTest::newRow(name) << name;
    }
}

// Every visible text, button and menu lies whole inside its window: nothing cut off by the zoom.
// (Some pictures reach past the window's edge by design.)
static void verifyContentsInside(const QWidget* window) {
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(child);
        const bool text = (label && !label->text().isEmpty()) || qobject_cast<const QPushButton*>(child) ||
                          qobject_cast<const QMenuBar*>(child);
        if (!text || !child->isVisible()) continue;
        const QRect inWindow(child->mapTo(window, QPoint(0, 0)), child->size());
        QVERIFY2(window->rect().contains(inWindow),
                 qPrintable(child->objectName() + " leaves its window: " + QDebug::toString(inWindow)));
    }
}

// Opens the screen named the way a player does; null if it is not shown.
static QWidget* open(App& app, const QString& window) {
    if (window == "frmControls") app.chooseOpponent(1);
    if (window == "frmControls2") App::click(app.flow.startUp(), "cmd2Player");
    if (window == "frmSelectPlayer") App::click(app.flow.startUp(), "cmd1Player");
    if (window == "frmPlayer1") app.startOnePlayer(1);
    if (window == "frmPlayer2") app.startTwoPlayer();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == window && top->isVisible()) return top;
    }
    return nullptr;
}

void TestPlacement::windowWhole() {
    QFETCH(QString, window);
    App app;
    QWidget* w = open(app, window);
    QVERIFY(w);

    const QRect area = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    QVERIFY2(frame != w->geometry(), "the window system reports a frame");
    const double zoom = widgets::zoomOf(w);
    qInfo() << window << "at" << frame << "on" << area << "zoom" << zoom;

    QVERIFY2(area.contains(frame), "the window lies whole inside the available area");
    verifyContentsInside(w);
    if (zoom == 1.0) {
        // The program's first window cannot know its frame before it is shown; the others borrow it.
        const QSize frameSize = frame.size() - w->size();
        const QSize slack = window == "frmStartUp" ? frameSize : QSize(1, 1);
        QVERIFY(qAbs((frame.left() - area.left()) - (area.right() - frame.right())) <= slack.width());
        QVERIFY(qAbs((frame.top() - area.top()) - (area.bottom() - frame.bottom())) <= slack.height());
    } else {
        QVERIFY(zoom > 0.1 && zoom < 1);
        // The largest zoom that fits: two hundredths more would not.
        const double larger = (zoom + 0.02) / zoom;
        QVERIFY2(w->width() * larger > area.width() - (frame.width() - w->width()) ||
                     w->height() * larger > area.height() - (frame.height() - w->height()),
                 "a larger zoom would fit");
    }
}

// A shown window moved to a screen too small for it is drawn smaller there, whole and with every
// control shown, and at its designed size again back on a screen that holds it. Runs where the
// platform offers a large and a small screen.
void TestPlacement::refitsOnAnotherScreen() {
    QFETCH(QString, window);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) QSKIP("needs a large and a small screen");
    App app;
    QWidget* w = open(app, window);
    QVERIFY(w);
    QWindow* handle = w->windowHandle();
    QVERIFY(handle);
    QCOMPARE(widgets::zoomOf(w), 1.0);
    const QSize designed = w->size();
    auto shown = [w] {
        QStringList names;
        for (const QWidget* child : w->findChildren<QWidget*>()) {
            if (child->isVisible()) names << child->objectName();
        }
        names.sort();
        return names;
    };
    const QStringList shownBefore = shown();

    handle->setScreen(screens[1]);
    App::settle();
    QVERIFY(widgets::zoomOf(w) < 1);
    QVERIFY(screens[1]->availableGeometry().contains(w->frameGeometry()));
    QVERIFY(w->isVisible());
    QCOMPARE(shown(), shownBefore);  // made anew: none lost, hidden or doubled
    verifyContentsInside(w);

    handle->setScreen(screens[0]);
    App::settle();
    QCOMPARE(widgets::zoomOf(w), 1.0);
    QCOMPARE(w->size(), designed);
    QCOMPARE(shown(), shownBefore);
}

void TestPlacement::stayWherePutOnAnotherScreen_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("put");  // from the second screen's top-left
    QTest::addColumn<QPoint>("kept");
    QTest::newRow("match, whole where put") << "frmPlayer2" << QPoint(100, 200) << QPoint(100, 200);
    QTest::newRow("match, past the right edge") << "frmPlayer2" << QPoint(1700, 200) << QPoint(-1, 200);
    QTest::newRow("match, past the bottom") << "frmPlayer1" << QPoint(40, 900) << QPoint(40, -1);
    QTest::newRow("start-up, whole where put") << "frmStartUp" << QPoint(1500, 30) << QPoint(1500, 30);
}

// A shown window that the player moves to another screen stays where they put it; only as much of
// it as would lie outside that screen brings it back, to the nearest place that holds it whole
// (-1 above: that edge of the screen). Runs where the platform offers two screens side by side.
void TestPlacement::stayWherePutOnAnotherScreen() {
    QFETCH(QString, window);
    QFETCH(QPoint, put);
    QFETCH(QPoint, kept);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) QSKIP("needs two screens");
    App app;
    QWidget* w = open(app, window);
    QVERIFY(w);
    const QRect area = screens[1]->availableGeometry();
    w->move(area.topLeft() + put);
    w->windowHandle()->setScreen(screens[1]);
    App::settle();
    const QRect outer = w->frameGeometry();
    const QPoint expected(kept.x() < 0 ? area.right() + 1 - outer.width() : area.left() + kept.x(),
                          kept.y() < 0 ? area.bottom() + 1 - outer.height() : area.top() + kept.y());
    QCOMPARE(outer.topLeft(), expected);
    QVERIFY(area.contains(outer));
    QCOMPARE(widgets::zoomOf(w), 1.0);
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
