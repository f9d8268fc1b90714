// Every screen and match window opens within reach on the screen it opens on. CTest runs this at
// several screen sizes and scale factors; KESTROVA_TOP_LEFT names the windows that are too large
// for the screen at hand and so go to its top-left corner. All others are centred.
#include <QScreen>
#include <QtTest>

#include "support/app_fixture.h"

using namespace kestrova;
using kestrova::test::App;

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void windowWithinReach_data();
    void windowWithinReach();
};

void TestPlacement::windowWithinReach_data() {
    QTest::addColumn<QString>("window");
    for (const char* name :
         {"frmStartUp", "frmControls", "frmControls2", "frmSelectPlayer", "frmPlayer1", "frmPlayer2"}) {
        QTest::newRow(name) << name;
    }
}

void TestPlacement::windowWithinReach() {
    QFETCH(QString, window);
    App app;
    if (window == "frmControls") app.chooseOpponent(1);
    if (window == "frmControls2") App::click(app.flow.startUp(), "cmd2Player");
    if (window == "frmSelectPlayer") App::click(app.flow.startUp(), "cmd1Player");
    if (window == "frmPlayer1") app.startOnePlayer(1);
    if (window == "frmPlayer2") app.startTwoPlayer();
    QWidget* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == window && top->isVisible()) w = top;
    }
    QVERIFY(w);

    const QRect area = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    QVERIFY2(frame != w->geometry(), "the window system reports a frame");
    const bool tooLarge = qEnvironmentVariable("KESTROVA_TOP_LEFT").split(',').contains(window);
    qInfo() << window << "at" << frame << "on" << area << (tooLarge ? "(too large)" : "");
    if (tooLarge) {
        QVERIFY(frame.width() > area.width() || frame.height() > area.height());
        QCOMPARE(frame.topLeft(), area.topLeft());
    } else {
        QVERIFY(area.contains(frame));
        // The program's first window cannot know its frame before it is shown; the others borrow it.
        const QSize frameSize = frame.size() - w->size();
        const QSize slack = window == "frmStartUp" ? frameSize : QSize(1, 1);
        QVERIFY(qAbs((frame.left() - area.left()) - (area.right() - frame.right())) <= slack.width());
        QVERIFY(qAbs((frame.top() - area.top()) - (area.bottom() - frame.bottom())) <= slack.height());
    }
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
