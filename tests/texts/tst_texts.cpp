// The texts the program makes, as English players read them, and which of the catalogues built
// into the program a session's languages choose.
#include <QDir>
#include <QtTest>

#include "match/match.h"
#include "texts/texts.h"
#include "texts/translations.h"

using namespace kestrova;

// Checks the program's message texts and its choice of translation catalogue, both table-driven.
// Qt Test runs each _data slot first, then its partner once per row, handing over the row's values
// through QFETCH by column name. The text half compares finished strings with no translator
// installed. The catalogue half passes a session's language list, together with the catalogues
// found in the program's resources, to the chooser, where an empty result stands for no catalogue.
class TestTexts : public QObject {
    Q_OBJECT

private slots:
    void englishAsItWas_data();
    void englishAsItWas();
    void catalogueForSession_data();
    void catalogueForSession();
};

void TestTexts::englishAsItWas_data() {
    using O = MatchResult::Outcome;
    // The outcome travels as a plain int, so the enum needs no metatype declaration; the test
    // casts it back.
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
void TestTexts::englishAsItWas() {
    QFETCH(int, outcome);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, text);
    QCOMPARE(texts::resultText({MatchResult::Outcome(outcome), first, second}, "Torbek"), text);
    QCOMPARE(texts::timeText(89), QString("Time Remaining : 89"));
    // A negative count is printed as it is, neither clamped to 0 nor refused.
    QCOMPARE(texts::timeText(-1), QString("Time Remaining : -1"));
    QCOMPARE(texts::pauseCaption(false), QString("&Continue"));
}

void TestTexts::catalogueForSession_data() {
    // The languages as QLocale::system().uiLanguages() lists them for what people set in LANG or
    // LANGUAGE (Qt adds each tag's likely script).
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("catalogue");
    // The label shows what the user set; only the list and the expected name reach the test.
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
    // The bare "zh" at the end must not bring in the Simplified catalogue after the Traditional
    // tags.
    row("zh_TW and its shorter forms", {"zh-Hant-TW", "zh-TW", "zh-Hant", "zh"}, "");
    // Here zh-CN is listed in its own right, so the search must go on past the Hong Kong tags.
    row("LANGUAGE=zh_HK:zh_CN", {"zh-HK", "zh-Hant-HK", "zh-CN", "zh-Hans-CN", "zh"}, "zh_CN");
    row("ja_JP", {"ja-JP", "ja-Jpan-JP"}, "ja");
    row("uk_UA", {"uk-UA", "uk-Cyrl-UA"}, "uk");
    row("en_GB", {"en-GB", "en-Latn-GB"}, "");
    row("C", {"C"}, "");
    row("POSIX", {"POSIX"}, "");
    row("LANGUAGE=pt_PT:en", {"pt-PT", "pt-Latn-PT", "en", "en-Latn-US", "en-US"}, "pt_BR");
    // English needs no catalogue, so reaching it ends the search: the German after it is not used.
    // Compare nb:de below, where Norwegian has none and German is taken.
    row("LANGUAGE=en:de", {"en", "en-Latn-US", "en-US", "de", "de-Latn-DE", "de-DE"}, "");
    row("LANGUAGE=nb:de", {"nb", "nb-Latn-NO", "nb-NO", "de", "de-Latn-DE", "de-DE"}, "de");
    row("LANG=xx_YY, a language unknown", {"xx-YY", "C"}, "");
    row("LANGUAGE=xx:tr", {"xx", "tr", "tr-Latn-TR", "tr-TR"}, "tr");
    row("nothing set", {}, "");
}

void TestTexts::catalogueForSession() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, catalogue);
    QStringList built;
    // The prefix "kestrova-soccer_" is 16 characters and ".qm" is 3, so "kestrova-soccer_pt_BR.qm"
    // gives "pt_BR". Renaming the files means changing both the filter and the 16.
    for (const QString& file : QDir(":/i18n").entryList({"kestrova-soccer_*.qm"})) built << file.mid(16).chopped(3);
    QCOMPARE(texts::catalogueFor(uiLanguages, built), catalogue);
}

// A core application without a GUI is enough, as no widget is created.
QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
