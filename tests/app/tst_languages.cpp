// Every language the program speaks, screen by screen, offscreen: each catalogue built into the
// program is found for its language, every text on every screen is laid out whole inside its
// control and its window and clear of the others, every window's title fits its title bar, and
// the File menu's accelerators differ. Which catalogue a session's languages choose.
//
//   KESTROVA_LANGUAGE_SHOTS=folder   also saves a picture of every screen in every language
#include <QAbstractButton>
#include <QDir>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "app/buttons.h"
#include "app/texts.h"
#include "app/translations.h"
#include "app/twips.h"
#include "support/app_fixture.h"

using namespace kestrova;
using kestrova::test::App;

namespace {

// The texts a window shows: its labels and buttons, visible, with a text.
QList<QWidget*> texts(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // The EXIT picture's word is drawn to fit its field (and the field, by design, runs past
        // the window's bottom edge).
        if (!w->isVisibleTo(window) || qobject_cast<app::PictureButton*>(w)) continue;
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
            if (w->geometry().intersects(other->geometry()) && w < other) {
                return name + " overlaps " + other->objectName() + " \"" + textOf(other) + "\"";
            }
        }
    }
    return {};
}

// A title bar as GNOME draws it around an X11 window (mutter, Adwaita theme): the title in its
// default title font, Cantarell Bold 11 pt, centred where it can be and moved aside to keep clear
// of the boxes at the right end: a close box, and a minimise box where the window asks for one.
// The figures, in pixels at 96 dpi: 6 of padding at each end of the bar, boxes 24 wide and 6
// apart, and 6 kept between the title and the nearest box.
constexpr int kBarPadding = 6, kBox = 24, kBoxSpacing = 6, kTitleGap = 6;

QFont titleFont() {
    QFont font(QStringLiteral("Cantarell"));
    font.setPointSizeF(11);
    font.setBold(true);
    return font;
}

// What is wrong with a window's title in its bar, or nothing.
QString titleCutOff(const QWidget* window) {
    const bool minimiseBox = window->windowFlags() & Qt::WindowMinimizeButtonHint;
    const int boxes = kBox + (minimiseBox ? kBoxSpacing + kBox : 0);
    const int room = window->width() - 2 * kBarPadding - kTitleGap - boxes;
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
    void englishAsItWas_data();
    void englishAsItWas();
    void catalogueForSession_data();
    void catalogueForSession();
};

void TestLanguages::everyScreen_data() {
    QTest::addColumn<QString>("language");
    const QStringList catalogues = QDir(":/i18n").entryList({"kestrova-soccer_*.qm"});
    QCOMPARE(catalogues.size(), 13);
    QTest::newRow("en (no catalogue)") << QString();
    for (const QString& file : catalogues) {
        const QString language = file.mid(16).chopped(3);
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TestLanguages::everyScreen() {
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QLocale(language), "kestrova-soccer", "_", ":/i18n"));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    const auto cleanup = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    QVERIFY2(QFontDatabase::families().contains("Cantarell"), "the title bars' font: fonts-cantarell");
    const QString shots = qEnvironmentVariable("KESTROVA_LANGUAGE_SHOTS");
    auto check = [&](QWidget* window, const char* what) {
        QVERIFY2(window && window->isVisible(), what);
        if (!shots.isEmpty())
            window->grab().save(QString("%1/%2-%3.png").arg(shots, language.isEmpty() ? "en" : language, what));
        const QString bad = badlyLaidOut(window);
        QVERIFY2(bad.isEmpty(), qPrintable(QString("%1: %2").arg(what, bad)));
        QCOMPARE(app::zoomOf(window), 1.0);
        const QString cut = titleCutOff(window);
        QVERIFY2(cut.isEmpty(), qPrintable(QString("%1: %2").arg(what, cut)));
    };

    App app;
    check(app.flow.existingStartUp(), "start-up");
    const QString title = app.flow.existingStartUp()->windowTitle();
    QCOMPARE(title == "Kestrova Soccer", language.isEmpty());
    App::click(app.flow.startUp(), "cmd2Player");
    check(app.flow.existingControls(MatchKind::TwoPlayer), "two-player controls");
    App::click(app.flow.existingControls(MatchKind::TwoPlayer), "cmdStartGame");
    app::MatchWindow* two = app.player2();
    check(two, "two-player match");
    QTest::keyClick(two, Qt::Key_Escape);
    App::settle();
    App::click(app.flow.existingStartUp(), "cmd1Player");
    check(app.flow.existingSelectPlayer(), "selection");
    QTest::mouseClick(app.flow.existingSelectPlayer()->portrait(5), Qt::LeftButton);
    App::settle();
    check(app.flow.existingControls(MatchKind::OnePlayer), "one-player controls");
    App::click(app.flow.existingControls(MatchKind::OnePlayer), "cmdStartGame");
    app::MatchWindow* one = app.player1();
    check(one, "one-player match");

    // The File menu: its own letter, and New Game, Pause (or Continue in its place) and Exit
    // each a letter of its own.
    QMenu* file = one->findChild<QMenu*>("mnuFIle");
    QStringList captions;
    for (QAction* action : file->actions()) {
        if (!action->isSeparator()) captions << action->text();
    }
    QCOMPARE(captions.size(), 3);
    for (const QString& pause : {app::pauseCaption(true), app::pauseCaption(false)}) {
        const QString letters = accelerators({captions[0], pause, captions[2]});
        QCOMPARE(letters.size(), 3);
        QVERIFY2(letters[0] != letters[1] && letters[1] != letters[2] && letters[0] != letters[2], qPrintable(letters));
    }
    QCOMPARE(accelerators({file->title()}).size(), 1);
}

void TestLanguages::englishAsItWas_data() {
    using O = MatchResult::Outcome;
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("text");
    QTest::newRow("1p defeat") << int(O::ComputerWon) << 2 << 0 << "You Lost to Torbek 2 - 0 !";
    QTest::newRow("1p win") << int(O::PlayerWon) << 3 << 1 << "You Defeated Torbek 3 - 1 !";
    QTest::newRow("tie") << int(O::Tie) << 1 << 1 << "Its a Tie ! 1 - 1";
    QTest::newRow("2p red") << int(O::RedWon) << 10 << 9 << "Red Player Wins ! 10 - 9";
    QTest::newRow("2p blue") << int(O::BlueWon) << 4 << 0 << "Blue Player Wins ! 4 - 0";
}

// With no catalogue installed the program's own texts are its English, character for character.
void TestLanguages::englishAsItWas() {
    QFETCH(int, outcome);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, text);
    QCOMPARE(app::resultText({MatchResult::Outcome(outcome), first, second}, "Torbek"), text);
    QCOMPARE(app::timeText(89), QString("Time Remaining : 89"));
    QCOMPARE(app::timeText(-1), QString("Time Remaining : -1"));
    QCOMPARE(app::pauseCaption(false), QString("&Continue"));
}

void TestLanguages::catalogueForSession_data() {
    // The languages as QLocale::system().uiLanguages() lists them for what people set in LANG or
    // LANGUAGE (Qt adds each tag's likely script).
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("catalogue");
    auto row = [](const char* set, const QStringList& languages, const char* catalogue) {
        QTest::newRow(set) << languages << QString(catalogue);
    };
    row("de_AT", {"de-AT", "de-Latn-AT"}, "de");
    row("fr_CA", {"fr-CA", "fr-Latn-CA"}, "fr");
    row("nl_BE", {"nl-BE", "nl-Latn-BE"}, "nl");
    row("sv_FI", {"sv-FI", "sv-Latn-FI"}, "sv");
    row("es_MX", {"es-MX", "es-Latn-MX"}, "es");
    row("pt_BR", {"pt-BR", "pt-Latn-BR"}, "pt_BR");
    row("pt_PT: the Portuguese we have", {"pt-PT", "pt-Latn-PT"}, "pt_BR");
    row("zh_CN", {"zh-CN", "zh-Hans-CN"}, "zh_CN");
    row("zh_SG: Simplified", {"zh-SG", "zh-Hans-SG"}, "zh_CN");
    row("zh_TW: Traditional", {"zh-TW", "zh-Hant-TW"}, "");
    row("zh_HK: Traditional", {"zh-HK", "zh-Hant-HK"}, "");
    row("zh_TW and its shorter forms", {"zh-Hant-TW", "zh-TW", "zh-Hant", "zh"}, "");
    row("LANGUAGE=zh_HK:zh_CN", {"zh-HK", "zh-Hant-HK", "zh-CN", "zh-Hans-CN", "zh"}, "zh_CN");
    row("ja_JP", {"ja-JP", "ja-Jpan-JP"}, "ja");
    row("uk_UA", {"uk-UA", "uk-Cyrl-UA"}, "uk");
    row("en_GB", {"en-GB", "en-Latn-GB"}, "");
    row("C", {"C"}, "");
    row("POSIX", {"POSIX"}, "");
    row("LANGUAGE=pt_PT:en", {"pt-PT", "pt-Latn-PT", "en", "en-Latn-US", "en-US"}, "pt_BR");
    row("LANGUAGE=en:de", {"en", "en-Latn-US", "en-US", "de", "de-Latn-DE", "de-DE"}, "");
    row("LANGUAGE=nb:de", {"nb", "nb-Latn-NO", "nb-NO", "de", "de-Latn-DE", "de-DE"}, "de");
    row("LANG=xx_YY, a language unknown", {"xx-YY", "C"}, "");
    row("LANGUAGE=xx:tr", {"xx", "tr", "tr-Latn-TR", "tr-TR"}, "tr");
    row("nothing set", {}, "");
}

void TestLanguages::catalogueForSession() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, catalogue);
    QStringList built;
    for (const QString& file : QDir(":/i18n").entryList({"kestrova-soccer_*.qm"})) built << file.mid(16).chopped(3);
    QCOMPARE(app::catalogueFor(uiLanguages, built), catalogue);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
