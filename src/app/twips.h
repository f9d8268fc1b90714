#pragma once
// Places and sizes are designed in twips; the screen is drawn in pixels at 15 twips a pixel
// (96 dpi). Qt's high-DPI scaling takes it from there on larger screens.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace kestrova::app {

inline constexpr double kTwipsPerPixel = 15.0;

inline int px(int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline QPoint px(int x, int y) { return {px(x), px(y)}; }
inline QSize pxSize(int w, int h) { return {px(w), px(h)}; }
inline QRect pxRect(int x, int y, int w, int h) { return {px(x), px(y), px(w), px(h)}; }

}  // namespace kestrova::app
