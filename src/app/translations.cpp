#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace kestrova::app {

void installTranslations(QCoreApplication& app) {
    for (const QString& language : QLocale::system().uiLanguages()) {
        // The texts are written in English: a session that asks for it first gets them as they are.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en"))) return;
        const QLocale locale(language);
        auto ours = std::make_unique<QTranslator>(&app);
        if (!ours->load(locale, QStringLiteral("kestrova-soccer"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            continue;
        }
        app.installTranslator(ours.release());
        auto qt = std::make_unique<QTranslator>(&app);
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            app.installTranslator(qt.release());
        }
        return;
    }
}

}  // namespace kestrova::app
