#pragma once
// The system's side of making the fonts ready (font_loading.h runs it beside the start). On Linux
// fontconfig reads its configuration and caches before Qt lists the fonts, and one line on stderr
// names the game's faces that are missing; the package brings them. On Windows the program
// carries its own two faces, which stand in where Windows lacks Comic Sans MS or MS Sans Serif.

namespace kestrova::launch {

// What the system does before Qt lists its fonts; on any thread, before the application is made.
void readSystemFonts();

// Adds the faces the program carries to Qt's font database: on the main thread, once the
// application is made and before any window is.
void addCarriedFonts();

}  // namespace kestrova::launch
