// The real result box, open over its match window when the window goes away.
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "support/app_fixture.h"

using namespace kestrova;
using kestrova::test::App;

class TestResultBox : public QObject {
    Q_OBJECT

private slots:
    void windowGoesWhileTheBoxIsOpen_data();
    void windowGoesWhileTheBoxIsOpen();
    void resultComesToThePlayer_data();
    void resultComesToThePlayer();
};

void TestResultBox::windowGoesWhileTheBoxIsOpen_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "close box";
    QTest::newRow("deleted") << "deleted";
    QTest::newRow("program ends") << "program ends";
}

void TestResultBox::windowGoesWhileTheBoxIsOpen() {
    QFETCH(QString, how);
    platform::QtMessageBox box;
    App app(&box);
    QPointer<match_window::MatchWindow> w = app.startTwoPlayer();
    w->stateForWriting().redGoals = 1;
    QPointer<QMessageBox> shown;
    QString text;
    // Once the box is up (it runs its own event loop), the window goes.
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown || shown->parentWidget() != w) return;
        text = shown->text();
        if (how == "close box") w->close();
        if (how == "deleted") delete w;
        if (how == "program ends") app.flow.endProgram();
    });
    app.advance(91'000);
    App::settle();
    QCOMPARE(text, QString("Red Player Wins ! 1 - 0"));
    QVERIFY(shown.isNull());  // no box is left behind
    if (how == "program ends") {
        QCOMPARE(app.quits, 1);
        return;
    }
    // The match window is gone and the box with it; the program runs on at the start-up screen.
    QVERIFY(w.isNull());
    QVERIFY(app.flow.existingStartUp() && app.flow.existingStartUp()->isVisible());
    QCOMPARE(app.quits, 0);
    app.advance(5000);
    QVERIFY(app.startTwoPlayer());
}

void TestResultBox::resultComesToThePlayer_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("minimised") << "minimised";
    QTest::newRow("behind another program's window") << "behind";
}

// A match that ends out of the player's sight brings its window back, to the front and active,
// and shows its result over it.
void TestResultBox::resultComesToThePlayer() {
    QFETCH(QString, where);
    App app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    QWidget other;  // in front: a window of another program, as far as the game can tell
    if (where == "minimised") {
        w->showMinimized();
    } else {
        other.show();
        other.activateWindow();
    }
    App::settle();
    QVERIFY(where == "minimised" ? w->isMinimized() : QApplication::activeWindow() == &other);
    bool minimised = true;
    QWidget* active = nullptr;
    app.messageBox.whileOpen = [&] {
        App::settle();
        minimised = w->isMinimized();
        active = QApplication::activeWindow();
    };
    app.advance(91'000);
    QCOMPARE(app.messageBox.texts.size(), 1);
    QCOMPARE(app.messageBox.parents.value(0).data(), w);
    QVERIFY(!minimised);
    QCOMPARE(active, w);
}

QTEST_MAIN(TestResultBox)
#include "tst_result_box.moc"
