#pragma once
// The scale Qt draws the game's windows at on each screen: the desktop's (its DPI, Xft.dpi on X),
// or the player's (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI). A nonsensical one
// (zero, negative, not a number, endless, or a DPI of 1 or of thousands) would give windows that
// never come up, come up black or take more memory than there is: the game refuses it instead.
#include <optional>
#include <string>

namespace kestrova::launch {

// The scales the game is drawn at: a quarter of its designed size to sixteen times it.
inline constexpr double kSmallestScale = 0.25;
inline constexpr double kLargestScale = 16;

bool usableScale(double scale);

// The one line that names a screen's scale that is out of bounds, and the settings it comes
// from, or nothing where every screen's is usable. Once the application is made.
std::optional<std::string> unusableScreenScale();

}  // namespace kestrova::launch
