/*
 * Builds both lettering styles through one helper, whose ordered family list lets a missing face
 * fall to the next name, with a sans-serif hint if none is found.
 */
#include "fonts.h"

#include <QStringList>

namespace kestrova::app {
namespace {

QFont makeFont(const QStringList& families, double pointSize, bool bold) {
    QFont f;
    f.setFamilies(families);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

}  // namespace

QFont comicFont(double pointSize, bool bold) {
    return makeFont({"Comic Sans MS", "Comic Neue", "Sans Serif"}, pointSize, bold);
}

QFont sansFont(double pointSize, bool bold) {
    return makeFont({"MS Sans Serif", "DejaVu Sans", "Sans Serif"}, pointSize, bold);
}

}  // namespace kestrova::app
