/*
 * Keeps a window's zoom as a dynamic property on the window itself, where the widgets inside it
 * look it up.
 */
#include "zoom.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kestrova::widgets {

void setZoomProperty(QWidget* window, double zoom) { window->setProperty("kestrovaZoom", zoom); }

double zoomOf(const QWidget* widget) {
    const QVariant zoom = widget->window()->property("kestrovaZoom");
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

QFont zoomed(QFont font, const QWidget* on) {
    const double zoom = zoomOf(on);
    if (zoom == 1.0) return font;
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * zoom);
    } else if (font.pixelSize() > 0) {
        // 11 px at 0.5 gives 5.5, rounded to 6; the floor of 1 keeps a tiny size valid.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    }
    return font;
}

void rebuildAtZoom(QWidget* window, double zoom, const std::function<void()>& build) {
    if (zoom == zoomOf(window)) return;
    // Recorded before build() runs, so that the new controls read the new zoom.
    setZoomProperty(window, zoom);
    qDeleteAll(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    build();
    if (window->isVisible()) {
        // Children added to a visible parent stay hidden until shown.
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
    }
}

}  // namespace kestrova::widgets
