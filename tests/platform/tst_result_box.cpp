// The real result box, open over its match window when the window goes away.
#include <QFontDatabase>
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
    void resultCaptionOnKde_data();
    void resultCaptionOnKde();
    void titleStandsWhole();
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

void TestResultBox::resultCaptionOnKde_data() {
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QString>("title");
    QTest::newRow("KDE Plasma") << QByteArray("KDE") << QString("Kestrova Soccer") + QChar(0x034F);
    QTest::newRow("Plasma among others") << QByteArray("X-Custom:KDE") << QString("Kestrova Soccer") + QChar(0x034F);
    QTest::newRow("GNOME") << QByteArray("GNOME") << QString("Kestrova Soccer");
    QTest::newRow("no desktop named") << QByteArray() << QString("Kestrova Soccer");
}

// KWin numbers a caption that another window of the program carries: on its desktop the result
// box's caption reads as the match window's, with a mark that draws nothing after it.
void TestResultBox::resultCaptionOnKde() {
    QFETCH(QByteArray, desktop);
    QFETCH(QString, title);
    const QByteArray before = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    App app;
    app.startTwoPlayer();
    app.advance(91'000);
    qputenv("XDG_CURRENT_DESKTOP", before);
    QCOMPARE(app.messageBox.titles, QStringList{title});
}

// The box is wide enough for its title in a title bar's bold font, with room beside it for a
// window manager's icon and boxes.
void TestResultBox::titleStandsWhole() {
    platform::QtMessageBox box;
    App app(&box);
    app.startTwoPlayer();
    int width = 0;
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown) return;
        width = shown->width();
        shown->close();
    });
    app.advance(91'000);
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    QVERIFY2(width > metrics.horizontalAdvance("Kestrova Soccer") + 4 * metrics.height(),
             qPrintable(QString::number(width)));
}

QTEST_MAIN(TestResultBox)
#include "tst_result_box.moc"
