// What a match window shows is the same whether it was painted whole or bit by bit: the pitch's
// ground, drawn once and copied, gives the pixels the grass and lines drawn in place give; and
// through whole matches the picture that the small repaints after each tick leave in the window
// is the picture of a whole paint, at several zooms, across a change of zoom mid-match, with the
// bearing shown. CTest runs this at device pixel ratios 1 and 2 (QT_SCALE_FACTOR). At a fractional
// ratio the pitch is drawn in place, as it always was; there Qt's own repaints of a label that
// changes size leave the odd edge pixel unlike a whole paint's, whatever the pitch does.
#include <QBackingStore>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <random>

#include "match_window/pitch_widget.h"
#include "support/app_fixture.h"
#include "widgets/twips.h"

using namespace kestrova;
using kestrova::test::App;
using kestrova::test::key;
using kestrova::widgets::px;

namespace {

QImage drawnInPlace(const match_window::PitchWidget* pitch, qreal ratio) {
    QImage image(pitch->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter p(&image);
    pitch->drawInPlace(p, pitch->rect());
    return image;
}

QRect devicePixels(const QRect& area, qreal ratio) {
    return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
}

// The window's picture as its repaints have left it, and as a whole paint makes it.
QImage leftByRepaints(QWidget* window) {
    QPaintDevice* device = window->backingStore()->paintDevice();
    return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
}
QImage paintedWhole(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class TestPitchPictures : public QObject {
    Q_OBJECT

private slots:
    void groundIsWhatDrawingInPlaceGives_data();
    void groundIsWhatDrawingInPlaceGives();
    void repaintsLeaveTheWholePicture_data();
    void repaintsLeaveTheWholePicture();
};

void TestPitchPictures::groundIsWhatDrawingInPlaceGives_data() {
    QTest::addColumn<bool>("onePlayer");
    QTest::addColumn<double>("zoom");
    for (const double zoom : {1.0, 0.62}) {
        QTest::addRow("one-player pitch at %g", zoom) << true << zoom;
        QTest::addRow("two-player pitch at %g", zoom) << false << zoom;
    }
}

void TestPitchPictures::groundIsWhatDrawingInPlaceGives() {
    // Small repaints (pieces, labels, the ball crossing the lines and the centre circle) copied
    // from the ground give the pixels of the whole pitch drawn in place, on screens of whole
    // device pixels.
    QFETCH(bool, onePlayer);
    QFETCH(double, zoom);
    App app;
    match_window::MatchWindow* w = onePlayer ? app.startOnePlayer(5) : app.startTwoPlayer();
    w->setZoom(zoom);
    auto* pitch = w->findChild<match_window::PitchWidget*>("pitch");
    QVERIFY(pitch);
    // At the screen's own ratio: a pitch paints for its window's device.
    const qreal ratio = pitch->devicePixelRatioF();
    if (ratio != std::floor(ratio)) QSKIP("at a fractional ratio the pitch is drawn in place only");
    {
        const QImage inPlace = drawnInPlace(pitch, ratio);
        if (ratio == 1.0 && zoom == 1.0) {
            // The halfway line through the centre circle is the line outside it, and the circle's
            // sides are where they belong.
            const QRect across(px(1.0, 5880) - 12, 0, 25, 1);
            QCOMPARE(inPlace.copy(across.translated(0, px(1.0, 3000 + 1151))), inPlace.copy(across.translated(0, 100)));
            const int middle = px(1.0, 3000 + 1151);
            QVERIFY(inPlace.pixelColor(px(1.0, 4800), middle).lightness() > 200);
            QVERIFY(inPlace.pixelColor(px(1.0, 4800 + 2172), middle).lightness() > 200);
            QCOMPARE(inPlace.pixelColor(px(1.0, 4800) + 4, middle), QColor(0, 128, 0));
            QCOMPARE(inPlace.pixelColor(px(1.0, 4800) - 4, middle), QColor(0, 128, 0));
        }
        std::mt19937 rng(onePlayer ? 1 : 2);
        auto somewhere = [&](bool nearCentre) {
            const QSize size(4 + int(rng() % 60), 4 + int(rng() % 60));
            const QPoint centre = pitch->rect().center();
            const QPoint at = nearCentre ? centre - QPoint(100, 100) + QPoint(int(rng() % 200), int(rng() % 200))
                                         : QPoint(int(rng() % unsigned(pitch->width())),
                                                  int(rng() % unsigned(pitch->height())));
            return QRect(at, size) & pitch->rect();
        };
        for (int i = 0; i < 300; ++i) {
            // One or two bits (a piece and a label far apart), half of them around the centre
            // circle, and now and then the whole pitch.
            QRegion bits = i % 50 == 0 ? QRegion(pitch->rect()) : QRegion(somewhere(i % 2));
            if (i % 3 == 0) bits |= somewhere(false);
            QImage part(pitch->size() * ratio, QImage::Format_RGB32);
            part.setDevicePixelRatio(ratio);
            part.fill(Qt::magenta);
            pitch->render(&part, bits.boundingRect().topLeft(), bits, QWidget::DrawWindowBackground);  // no children
            for (const QRect& area : bits) {
                const QRect device = devicePixels(area, ratio);
                if (part.copy(device) != inPlace.copy(device)) {
                    qWarning() << "repaint of" << bits << "at ratio" << ratio;
                    QCOMPARE(part.copy(device), inPlace.copy(device));
                }
            }
        }
    }
}

void TestPitchPictures::repaintsLeaveTheWholePicture_data() {
    QTest::addColumn<bool>("onePlayer");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("halfway");  // the zoom from halfway through, as on another screen
    QTest::newRow("one player") << true << 1.0 << 1.0;
    QTest::newRow("one player, 0.62, then 0.89") << true << 0.62 << 0.89;
    QTest::newRow("two players") << false << 1.0 << 1.0;
    QTest::newRow("two players, 1, then 0.5") << false << 1.0 << 0.5;
}

void TestPitchPictures::repaintsLeaveTheWholePicture() {
    // A whole match with keys pressed at random (and Ctrl held now and then in the one-player
    // match, which shows the bearing): after every advance the window's picture, made of the
    // small repaints that advance asked for, is the picture a whole paint makes.
    QFETCH(bool, onePlayer);
    QFETCH(double, zoom);
    QFETCH(double, halfway);
    App app;
    match_window::MatchWindow* w = onePlayer ? app.startOnePlayer(4) : app.startTwoPlayer();
    w->setZoom(zoom);
    App::settle();
    std::mt19937 rng(onePlayer ? 3 : 4);
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                            Qt::Key_W,    Qt::Key_A,     Qt::Key_S,  Qt::Key_D};
    int compared = 0;
    bool bearingSeen = false;
    for (int step = 0; w->isVisible() && step < 91'000 / 20; ++step) {
        if (step == 2000 && halfway != zoom) w->setZoom(halfway);
        if (onePlayer && step % 400 == 100) key(w, Qt::Key_Control, true);
        if (onePlayer && step % 400 == 160) key(w, Qt::Key_Control, false);
        if (step % 5 == 0) key(w, keys[rng() % (onePlayer ? 4 : 8)], rng() % 2 == 0);
        app.advance(20);
        App::settle();
        if (!w->isVisible()) break;  // the result
        const auto* bearing = w->findChild<QLabel*>("lblDirection");
        bearingSeen = bearingSeen || (bearing && bearing->isVisible());
        const QImage repaints = leftByRepaints(w);
        const QImage whole = paintedWhole(w);
        if (repaints != whole) {
            repaints.save(QDir::temp().filePath("kestrova-repaints.png"));
            whole.save(QDir::temp().filePath("kestrova-whole.png"));
            QFAIL(qPrintable(QString("step %1 (%2 ms): the repaints left a picture other than a whole paint's "
                                     "(both saved in the temporary folder)")
                                 .arg(step)
                                 .arg((step + 1) * 20)));
        }
        ++compared;
    }
    QVERIFY(compared > 4000);
    QCOMPARE(bearingSeen, onePlayer);
}

QTEST_MAIN(TestPitchPictures)
#include "tst_pitch_pictures.moc"
