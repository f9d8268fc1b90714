#pragma once
// The program's texts, and Qt's own (the message box's button, the command line's help), in the
// language of the desktop session: the first of its languages (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as Qt reads them) that the program has, unless English comes first. Our catalogues are
// built into the program; Qt's are those installed with it, where they are.
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace kestrova::texts {

void installTranslations(QCoreApplication& app);

// The catalogue to read, of `catalogues` (named as their files are: "de", "pt_BR", "zh_CN"), for
// the languages a session asks for, first wanted first (QLocale::uiLanguages(): "de-AT",
// "zh-Hans-SG", "C"). The first language that is English, C or POSIX gives the texts as written
// (an empty name); otherwise the first that a catalogue of the same language in the same script
// serves, its own country's where there is one: pt-PT reads pt_BR and zh-SG zh_CN, but zh-TW and
// zh-HK, written in Traditional characters, read none. A language we lack passes to the next.
QString catalogueFor(const QStringList& uiLanguages, const QStringList& catalogues);

}  // namespace kestrova::texts
