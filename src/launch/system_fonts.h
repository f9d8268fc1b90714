#pragma once
// The system's side of making the fonts ready, before Qt lists them (font_loading.h runs it
// beside the start): on Linux fontconfig reads its configuration and caches, and one line on
// stderr names the game's faces that are missing.

namespace kestrova::launch {

void readSystemFonts();

}  // namespace kestrova::launch
