// Every language the program speaks, screen by screen, offscreen: each catalogue built into the
// program is found for its language, every text on every screen is laid out whole inside its
// control and its window and clear of the others, and drawn in one face: the one named for it
// where that face has all its characters, else the one that stands in for the language. The EXIT
// word fills its picture as the English one does. Every window's title fits its title bar, and
// the File menu's accelerators differ.
//
//   KESTROVA_LANGUAGE_SHOTS=folder   also saves a picture of every screen in every language
#include <QAbstractButton>
#include <QDir>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>
#include <memory>
#ifdef Q_OS_WIN
#include <windows.h>  // MinGW defines NOMINMAX for C++
#endif

#include "support/app_fixture.h"
#include "texts/texts.h"
#include "texts/translations.h"
#include "widgets/buttons.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"

using namespace kestrova;
using kestrova::test::App;

namespace {

// The texts a window shows: its labels and buttons, visible, with a text.
QList<QWidget*> texts(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // The EXIT picture's word is drawn to fit its field (and the field, by design, runs past
        // the window's bottom edge).
        if (!w->isVisibleTo(window) || qobject_cast<widgets::PictureButton*>(w)) continue;
        auto* label = qobject_cast<QLabel*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty())) found << w;
    }
    return found;
}

QString textOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    return QString(qobject_cast<const QAbstractButton*>(w)->text()).remove('&');
}

// Where a text shows in its window: a label's is as wide as the label and as tall as its letters
// (a face with room for stacked accents has a line taller than the letters of a text without).
QRect shownPlace(QWidget* w, QWidget* window) {
    const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
    auto* label = qobject_cast<QLabel*>(w);
    if (!label) return place;
    const QFontMetrics metrics = label->fontMetrics();
    const QRect line = metrics.boundingRect(label->contentsRect(), int(label->alignment()), label->text());
    const QRect letters = metrics.tightBoundingRect(label->text());
    return QRect(place.left(), place.top() + line.top() + metrics.ascent() + letters.top(), place.width(),
                 letters.height());
}

// What is wrong with the texts of a window, or nothing.
QString badlyLaidOut(QWidget* window) {
    const QList<QWidget*> shown = texts(window);
    for (QWidget* w : shown) {
        const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
        const QString name = w->objectName() + " \"" + textOf(w) + "\"";
        if (!window->rect().contains(place)) return name + " reaches out of its window";
        const int needs = w->fontMetrics().horizontalAdvance(textOf(w));
        if (needs > w->contentsRect().width()) {
            return QString("%1 needs %2 px, has %3").arg(name).arg(needs).arg(w->contentsRect().width());
        }
        for (QWidget* other : shown) {
            if (other == w || other->parentWidget() != w->parentWidget()) continue;
            if (shownPlace(w, window).intersects(shownPlace(other, window)) && w < other) {
                return name + " overlaps " + other->objectName() + " \"" + textOf(other) + "\"";
            }
        }
    }
    return {};
}

// The faces in which Qt draws the glyphs of a text.
QStringList facesOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (!faces.contains(run.rawFont().familyName())) faces << run.rawFont().familyName();
    }
    return faces;
}

// The font named for a text: the desktop's for a button, the plain face for the keys screens'
// labels and the EXIT word, the game's lettering for the other labels.
QFont namedFont(const QWidget* w) {
    if (qobject_cast<const QPushButton*>(w)) return QApplication::font(w);
    if (qobject_cast<const widgets::PictureButton*>(w) || w->objectName().startsWith("lControls"))
        return widgets::sansFont(12);
    return widgets::comicFont(12);
}

// What is wrong with the faces of a window's texts, or nothing. Each text is drawn in one face:
// the one named for it where that face has its every character, else `standIn`.
QString wrongFaces(QWidget* window, const QString& standIn) {
    QList<QWidget*> shown = texts(window);
    // The EXIT picture shows its own word in English, the translation drawn in its place.
    for (auto* picture : window->findChildren<widgets::PictureButton*>()) {
        if (picture->text() != QLatin1String("EXIT")) shown << picture;
    }
    for (QWidget* w : shown) {
        const bool picture = qobject_cast<widgets::PictureButton*>(w);
        const QString text = picture ? textOf(w).toUpper() : textOf(w);
        const QRawFont namedFace = QRawFont::fromFont(namedFont(w));
        QString expected = namedFace.familyName();
        for (const char32_t c : text.toUcs4()) {
            if (!namedFace.supportsCharacter(c)) expected = standIn;
        }
        const QStringList faces = facesOf(text, w->font());
        if (faces != QStringList{expected}) {
            return QString("%1 \"%2\" is drawn in %3, not %4")
                .arg(w->objectName(), text, faces.join(" and "), expected.isEmpty() ? "its own face" : expected);
        }
    }
    return {};
}

// Where a picture is white: the letters of the EXIT picture's word.
QRect whiteOf(QWidget* picture) {
    const QImage image = picture->grab().toImage();
    QRect white;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGreen(image.pixel(x, y)) > 128) white |= QRect(x, y, 1, 1);
        }
    }
    return white;
}

#ifdef Q_OS_WIN
// A title bar as Windows draws it: the title in the system's caption font, from the small icon at
// the left end to the caption boxes at the right: a close box, and the minimise and maximise boxes
// (both, one perhaps greyed) where the window asks for either. The sizes are the system's own, in
// pixels at 96 dpi; 6 px are kept either side of the icon and between the title and the boxes.
constexpr int kTitleGap = 6;
constexpr const char* kTitleFontFrom = "the system's caption font";

QFont titleFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    const LOGFONTW& caption = metrics.lfCaptionFont;
    QFont font(QString::fromWCharArray(caption.lfFaceName));
    // A negative height is the em's, in pixels at 96 dpi.
    font.setPixelSize(std::max(1, static_cast<int>(std::abs(caption.lfHeight))));
    font.setBold(caption.lfWeight >= FW_SEMIBOLD);
    return font;
}

int titleRoom(const QWidget* window) {
    const bool minMax = window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    const int boxes = GetSystemMetrics(SM_CXSIZE) * (minMax ? 3 : 1);
    return window->width() - (kTitleGap + GetSystemMetrics(SM_CXSMICON) + kTitleGap) - kTitleGap - boxes;
}
#else
// A title bar as GNOME draws it around an X11 window (mutter, Adwaita theme): the title in its
// default title font, Cantarell Bold 11 pt, centred where it can be and moved aside to keep clear
// of the boxes at the right end: a close box, and a minimise box where the window asks for one.
// The figures, in pixels at 96 dpi: 6 of padding at each end of the bar, boxes 24 wide and 6
// apart, and 6 kept between the title and the nearest box.
constexpr int kBarPadding = 6, kBox = 24, kBoxSpacing = 6, kTitleGap = 6;
constexpr const char* kTitleFontFrom = "fonts-cantarell";

QFont titleFont() {
    QFont font(QStringLiteral("Cantarell"));
    font.setPointSizeF(11);
    font.setBold(true);
    return font;
}

int titleRoom(const QWidget* window) {
    const bool minimiseBox = window->windowFlags() & Qt::WindowMinimizeButtonHint;
    const int boxes = kBox + (minimiseBox ? kBoxSpacing + kBox : 0);
    return window->width() - 2 * kBarPadding - kTitleGap - boxes;
}
#endif

// What is wrong with a window's title in its bar, or nothing.
QString titleCutOff(const QWidget* window) {
    const int room = titleRoom(window);
    const QImage at96dpi(1, 1, QImage::Format_RGB32);  // a title's points in pixels at 96 dpi
    const double needs = QFontMetricsF(titleFont(), &at96dpi).horizontalAdvance(window->windowTitle());
    if (needs <= room) return {};
    return QString("title \"%1\" needs %2 px of its %3 px window's title bar, has %4")
        .arg(window->windowTitle())
        .arg(needs, 0, 'f', 1)
        .arg(window->width())
        .arg(room);
}

// The accelerator letters of a menu's items, lower case.
QString accelerators(const QStringList& captions) {
    QString letters;
    for (const QString& caption : captions) {
        const int at = caption.indexOf('&');
        if (at >= 0 && at + 1 < caption.size()) letters += caption.at(at + 1).toLower();
    }
    return letters;
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void everyScreen_data();
    void everyScreen();
};

void TestLanguages::everyScreen_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("standIn");  // the face for texts whose named face lacks a character
    // The languages written in the Latin alphabet need none: their texts are all in the named faces.
#ifdef Q_OS_WIN
    // Windows' own faces stand in for Japanese and Chinese (Wine has neither: those languages are
    // skipped there); for Cyrillic, on a Windows without Segoe UI (Wine), the DejaVu Sans the
    // program carries.
    const QMap<QString, QString> standIns = {
        {"ru", "DejaVu Sans"}, {"uk", "DejaVu Sans"}, {"ja", "Yu Gothic UI"}, {"zh_CN", "Microsoft YaHei UI"}};
#else
    const QMap<QString, QString> standIns = {
        {"ru", "Andika"}, {"uk", "Andika"}, {"ja", "M PLUS 1"}, {"zh_CN", "Noto Sans CJK SC"}};
#endif
    // Every catalogue of translations/ (the build's list of them) is built into the program.
    QStringList languages;
    for (const QString& file : QDir(":/i18n").entryList({"kestrova-soccer_*.qm"}, QDir::Files, QDir::Name))
        languages << file.mid(16).chopped(3);
    QStringList built = QStringLiteral(KESTROVA_LANGUAGES).split(QLatin1Char(','));
    built.sort();
    QCOMPARE(languages, built);
    QTest::newRow("en (no catalogue)") << QString() << QString();
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language << standIns.value(language);
}

void TestLanguages::everyScreen() {
    QFETCH(QString, language);
    QFETCH(QString, standIn);
    QTranslator translator;
    const QLocale before;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QLocale(language), "kestrova-soccer", "_", ":/i18n"));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QLocale::setDefault(QLocale(language));  // as the program sets it with its catalogue
    }
    const auto cleanup = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(before);
    });
#ifdef Q_OS_WIN
    // The faces that stand in for Cyrillic, Japanese and Chinese letters are a system's own; a
    // Windows without the one named (Wine has none of them) would show this language in no face.
    if (!standIn.isEmpty() && !QFontDatabase::hasFamily(standIn))
        QSKIP(qPrintable(standIn + " is not installed: it stands in for this language's letters"));
#endif
    QVERIFY2(QFontDatabase::hasFamily(titleFont().family()),
             qPrintable(QString("the title bars' font: %1 (%2)").arg(titleFont().family(), kTitleFontFrom)));
    const QString shots = qEnvironmentVariable("KESTROVA_LANGUAGE_SHOTS");
    auto check = [&](QWidget* window, const char* what) {
        QVERIFY2(window && window->isVisible(), what);
        if (!shots.isEmpty())
            window->grab().save(QString("%1/%2-%3.png").arg(shots, language.isEmpty() ? "en" : language, what));
        const QString bad = badlyLaidOut(window);
        QVERIFY2(bad.isEmpty(), qPrintable(QString("%1: %2").arg(what, bad)));
        const QString faces = wrongFaces(window, standIn);
        QVERIFY2(faces.isEmpty(), qPrintable(QString("%1: %2").arg(what, faces)));
        QCOMPARE(widgets::zoomOf(window), 1.0);
        const QString cut = titleCutOff(window);
        QVERIFY2(cut.isEmpty(), qPrintable(QString("%1: %2").arg(what, cut)));
    };

    App app;
    check(app.flow.existingStartUp(), "start-up");
    // The EXIT word, in any language, fills the box the picture's own word fills: 41 x 15 px, 5 px
    // in from the top and sides of the 51 x 24 px field, to its full height (a longer word is
    // drawn narrower, not smaller).
    const QRect box(5, 5, 41, 15);
    const QRect word = whiteOf(app.flow.existingStartUp()->findChild<QWidget*>("imgEnd"));
    QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(word) && word.height() >= 14,
             qPrintable(QString("the word stands in %1 x %2 px at (%3, %4)")
                            .arg(word.width())
                            .arg(word.height())
                            .arg(word.x())
                            .arg(word.y())));
    const QString title = app.flow.existingStartUp()->windowTitle();
    QCOMPARE(title == "Kestrova Soccer", language.isEmpty());
    App::click(app.flow.startUp(), "cmd2Player");
    check(app.flow.existingControls(MatchKind::TwoPlayer), "two-player controls");
    App::click(app.flow.existingControls(MatchKind::TwoPlayer), "cmdStartGame");
    match_window::MatchWindow* two = app.player2();
    check(two, "two-player match");
    QTest::keyClick(two, Qt::Key_Escape);
    App::settle();
    App::click(app.flow.existingStartUp(), "cmd1Player");
    check(app.flow.existingSelectPlayer(), "selection");
    QTest::mouseClick(app.flow.existingSelectPlayer()->portrait(5), Qt::LeftButton);
    App::settle();
    check(app.flow.existingControls(MatchKind::OnePlayer), "one-player controls");
    App::click(app.flow.existingControls(MatchKind::OnePlayer), "cmdStartGame");
    match_window::MatchWindow* one = app.player1();
    check(one, "one-player match");

    // The File menu: its own letter, and New Game, Pause (or Continue in its place) and Exit
    // each a letter of its own.
    QMenu* file = one->findChild<QMenu*>("mnuFIle");
    QStringList captions;
    for (QAction* action : file->actions()) {
        if (!action->isSeparator()) captions << action->text();
    }
    QCOMPARE(captions.size(), 3);
    for (const QString& pause : {texts::pauseCaption(true), texts::pauseCaption(false)}) {
        const QString letters = accelerators({captions[0], pause, captions[2]});
        QCOMPARE(letters.size(), 3);
        QVERIFY2(letters[0] != letters[1] && letters[1] != letters[2] && letters[0] != letters[2], qPrintable(letters));
    }
    QCOMPARE(accelerators({file->title()}).size(), 1);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
