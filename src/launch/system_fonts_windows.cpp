#include "system_fonts.h"

namespace kestrova::launch {

// Qt reads Windows' own font list through DirectWrite when it lists the fonts: nothing to make
// ready before it. Not done yet: the faces the program carries where Windows lacks Comic Sans MS
// or MS Sans Serif (docs/windows.md).
void readSystemFonts() {}

}  // namespace kestrova::launch
