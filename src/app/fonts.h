#pragma once
#include <QColor>
#include <QFont>
#include <QString>

namespace kestrova::app {

// The game's lettering: Comic Sans MS where it is installed, else Comic Neue, else the system sans.
QFont comicFont(double pointSize, bool bold = true);
// The plain dialog face (MS Sans Serif where it exists, else DejaVu Sans, else the system sans).
QFont sansFont(double pointSize, bool bold = true);

// The font that draws `text` in one face: `font` itself where the face it resolves to has every
// character of the text; else, at its size and weight, the first installed face of those chosen
// for the text's writing system that has them all (Han characters read as Japanese in a Japanese
// session, else as Simplified Chinese); else `font`, which Qt completes from its own fallbacks.
QFont inOneFace(const QFont& font, const QString& text);

namespace colour {
inline const QColor yellow{255, 255, 0};
inline const QColor red{255, 0, 0};
inline const QColor blue{0, 0, 255};
inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};
inline const QColor green{0, 128, 0};
inline const QColor navy{0, 0, 128};
}  // namespace colour

}  // namespace kestrova::app
