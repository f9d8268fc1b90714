#pragma once
// The game's faces, and the one face that draws a whole text.
#include <QFont>
#include <QString>

namespace kestrova::widgets {

// The game's lettering: Comic Sans MS where it is installed, else Comic Neue, else the system sans.
QFont comicFont(double pointSize, bool bold = true);
// The plain dialog face (MS Sans Serif where it exists, on Windows its outline form Microsoft Sans
// Serif, else DejaVu Sans, else the system sans).
QFont sansFont(double pointSize, bool bold = true);

// The font that draws `text` in one face: `font` itself where the face it resolves to has every
// character of the text; else, at its size and weight, the first installed face of those chosen
// for the text's writing system that has them all (Han characters read as Japanese in a Japanese
// session, else as Simplified Chinese); else `font`, which Qt completes from its own fallbacks.
QFont inOneFace(const QFont& font, const QString& text);

}  // namespace kestrova::widgets
