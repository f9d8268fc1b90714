#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>
#include <cstdio>

#include "system_fonts.h"

namespace kestrova::launch {

// Qt reads Windows' own font list when it lists the fonts: nothing to make ready before it.
void readSystemFonts() {}

// Comic Neue and DejaVu Sans, regular and bold, built into the program (the font resources of
// this folder's CMakeLists.txt). Added from memory, whatever Windows has: the game's faces name
// Comic Sans MS and MS Sans Serif first, so these are drawn only where Windows has not those.
void addCarriedFonts() {
    static const QStringList files = {
        QStringLiteral(":/fonts/ComicNeue-Regular.otf"),
        QStringLiteral(":/fonts/ComicNeue-Bold.otf"),
        QStringLiteral(":/fonts/DejaVuSans.ttf"),
        QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"),
    };
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(file) < 0) {
            std::fprintf(stderr, "kestrova-soccer: the font %s it carries could not be added\n",
                         qPrintable(QFileInfo(file).fileName()));
        }
    }
}

}  // namespace kestrova::launch
