#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace kestrova::texts {

QString catalogueFor(const QStringList& uiLanguages, const QStringList& catalogues) {
    QStringList passed;
    for (const QString& language : uiLanguages) {
        if (language == QLatin1String("C") || language == QLatin1String("POSIX")) return {};
        // Qt follows a tag with its shorter forms ("zh-Hant-TW", "zh"): one of a language passed
        // over is no new wish, and "zh" alone would read as Simplified.
        const bool shorterForm = std::any_of(passed.cbegin(), passed.cend(), [&](const QString& earlier) {
            return earlier.startsWith(language + QLatin1Char('-'));
        });
        passed << language;
        if (shorterForm) continue;
        // An unknown language comes out of QLocale as C: it is passed over, not taken for C.
        const QLocale wanted(language);
        if (wanted.language() == QLocale::C) continue;
        if (wanted.language() == QLocale::English) return {};
        QString sameScript;
        for (const QString& name : catalogues) {
            const QLocale held(name);
            if (held.language() != wanted.language() || held.script() != wanted.script()) continue;
            if (held.territory() == wanted.territory()) return name;
            if (sameScript.isEmpty()) sameScript = name;
        }
        if (!sameScript.isEmpty()) return sameScript;
    }
    return {};
}

void installTranslations(QCoreApplication& app) {
    const QString folder = QStringLiteral(":/i18n");
    const QString prefix = QStringLiteral("kestrova-soccer_");
    // Matched by hand: a name filter would compile a regular expression, and the pages of the
    // regular-expression library it touches stay resident for the whole run (half a megabyte).
    QStringList catalogues;
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
        if (file.startsWith(prefix) && file.endsWith(QLatin1String(".qm")))
            catalogues << file.mid(prefix.size()).chopped(3);
    }
    const QString chosen = catalogueFor(QLocale::system().uiLanguages(), catalogues);
    if (chosen.isEmpty()) return;
    auto ours = std::make_unique<QTranslator>(&app);
    if (!ours->load(prefix + chosen, folder)) return;
    app.installTranslator(ours.release());
    // The program speaks the catalogue's language: its Han characters are drawn in a face of that
    // language's (widgets/fonts.h).
    QLocale::setDefault(QLocale(chosen));
    // Qt's own texts in the language of ours.
    auto qt = std::make_unique<QTranslator>(&app);
    if (qt->load(QLocale(chosen), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(qt.release());
    }
}

}  // namespace kestrova::texts
