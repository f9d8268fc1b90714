#pragma once
// Places and sizes are designed in twips. A window is drawn at 15 twips a pixel (96 dpi) times its
// zoom: 1 wherever it fits its screen, less where it would not (see fitToScreen in placement.h).
// Qt's high-DPI scaling takes it from there on larger screens. The rules never see pixels.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

#include "zoom.h"

namespace kestrova::widgets {

inline constexpr double kTwipsPerPixel = 15.0;

inline double pxF(double zoom, double twips) { return twips / kTwipsPerPixel * zoom; }
inline int px(double zoom, int twips) { return static_cast<int>(std::lround(pxF(zoom, twips))); }

// Twips in pixels of a widget's window.
inline int px(const QWidget* on, int twips) { return px(zoomOf(on), twips); }
inline QPoint px(const QWidget* on, int x, int y) { return {px(on, x), px(on, y)}; }
inline QSize pxSize(const QWidget* on, int w, int h) { return {px(on, w), px(on, h)}; }
inline QRect pxRect(const QWidget* on, int x, int y, int w, int h) { return {px(on, x, y), pxSize(on, w, h)}; }

// A size designed in pixels (a picture's own size), at a widget's window's zoom.
inline QSize zoomedSize(const QWidget* on, QSize designed) {
    const double zoom = zoomOf(on);
    return {static_cast<int>(std::lround(designed.width() * zoom)),
            static_cast<int>(std::lround(designed.height() * zoom))};
}

}  // namespace kestrova::widgets
