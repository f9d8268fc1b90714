#pragma once
// The program's texts, and Qt's own (the message box's button, the command line's help), in the
// language of the desktop session: the first of its languages (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as Qt reads them) that the program has, unless English comes first. Our catalogues are
// built into the program; Qt's are those installed with it, where they are.
class QCoreApplication;

namespace kestrova::app {

void installTranslations(QCoreApplication& app);

}  // namespace kestrova::app
