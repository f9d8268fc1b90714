// The opponents' names, written in yellow over the lower part of their portraits, stand out from
// what lies behind them: behind at least 90 % of each name's letter pixels the contrast (WCAG) is
// 3:1 or more, on the selection screen as drawn at the designed zoom and at 0.62 (its zoom on a
// screen under 300 pixels wide). The device pixel ratio is the screen's: CTest runs this at 1 and 2.
//
//   KESTROVA_NAME_SHOTS=folder   also saves the screen at each zoom, with and without its names
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/app_fixture.h"
#include "widgets/twips.h"

using namespace kestrova;
using kestrova::test::App;

namespace {

// WCAG relative luminance of an sRGB colour.
double luminance(QRgb colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kLeastContrast = 3.0;
constexpr double kLeastShare = 0.9;

// The device pixels a label's letters cover at least half, in its window's device pixels: the
// label painted alone, as it paints itself on the screen, onto nothing.
QList<QPoint> letterPixels(QLabel* label, QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    QImage alone(label->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    alone.setDevicePixelRatio(ratio);
    alone.fill(Qt::transparent);
    label->render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
    const QPoint origin = label->mapTo(window, QPoint(0, 0)) * ratio;
    QList<QPoint> pixels;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (qAlpha(alone.pixel(x, y)) >= 128) pixels << origin + QPoint(x, y);
        }
    }
    return pixels;
}

}  // namespace

class TestNameContrast : public QObject {
    Q_OBJECT

private slots:
    void namesStandOutFromTheirPortraits_data();
    void namesStandOutFromTheirPortraits();
};

void TestNameContrast::namesStandOutFromTheirPortraits_data() {
    QTest::addColumn<int>("opponent");
    for (int i = 1; i <= roster::kSize; ++i) {
        const auto name = roster::name(i);
        QTest::newRow(std::string(name).c_str()) << i;
    }
}

void TestNameContrast::namesStandOutFromTheirPortraits() {
    QFETCH(int, opponent);
    App app;
    App::click(app.flow.startUp(), "cmd1Player");
    screens::SelectPlayerWindow* select = app.flow.existingSelectPlayer();
    QVERIFY(select && select->isVisible());
    const QString shots = qEnvironmentVariable("KESTROVA_NAME_SHOTS");
    const qreal ratio = select->devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());

    QStringList figures;
    bool allReadable = true;
    for (const double zoom : {1.0, 0.62}) {
        select->setZoom(zoom);
        App::settle();
        QCOMPARE(widgets::zoomOf(select), zoom);
        auto* name = select->findChild<QLabel*>(QString("lblName(%1)").arg(opponent));
        QVERIFY(name && name->isVisible());
        QCOMPARE(name->text(), select->name(opponent));
        const QList<QPoint> letters = letterPixels(name, select);
        QVERIFY2(letters.size() > 20, "the name paints no letters");
        const QRgb text = name->palette().color(QPalette::WindowText).rgb();

        const QString shot = QString("%1/selection-zoom%2-ratio%3").arg(shots).arg(zoom).arg(ratio);
        if (!shots.isEmpty()) select->grab().save(shot + ".png");
        const QList<QLabel*> names = select->findChildren<QLabel*>(QRegularExpression("^lblName"));
        for (QLabel* label : names) label->hide();
        const QImage screen = select->grab().toImage();
        for (QLabel* label : names) label->show();
        if (!shots.isEmpty()) screen.save(shot + "-without-names.png");

        std::vector<double> behind;  // the contrast behind each letter pixel
        for (const QPoint& at : letters) {
            QVERIFY(screen.rect().contains(at));
            behind.push_back(contrast(text, screen.pixel(at)));
        }
        std::sort(behind.begin(), behind.end());
        const double share = double(behind.end() - std::lower_bound(behind.begin(), behind.end(), kLeastContrast)) /
                             double(behind.size());
        // The contrast that 90 % of the letter pixels have or exceed.
        const double ninetyPercent = behind[std::size_t(double(behind.size()) * (1 - kLeastShare))];
        figures << QString("zoom %1: %2 % of %3 letter pixels at 3:1 or more, 90 % at %4:1 or more")
                       .arg(zoom)
                       .arg(100.0 * share, 0, 'f', 1)
                       .arg(behind.size())
                       .arg(ninetyPercent, 0, 'f', 2);
        allReadable = allReadable && share >= kLeastShare;
    }
    qInfo().noquote() << select->name(opponent) << "at ratio" << ratio << "-" << figures.join("; ");
    QVERIFY2(allReadable, qPrintable(figures.join("; ")));
}

QTEST_MAIN(TestNameContrast)
#include "tst_name_contrast.moc"
