#pragma once
// A window's zoom: 1 where it fits its screen as designed, less where it is drawn smaller to fit
// (placement.h). Its contents take their sizes in pixels and their fonts from it.
#include <QFont>
#include <functional>

class QWidget;

namespace kestrova::widgets {

// A window that can be drawn at another zoom (twips.h): it makes its contents anew at it.
class Zoomable {
public:
    virtual ~Zoomable() = default;
    virtual void setZoom(double zoom) = 0;
};

// Records a window's zoom, which zoomOf() reads for its contents.
void setZoomProperty(QWidget* window, double zoom);

// The zoom of a widget's window: 1 unless the window was made smaller to fit its screen.
double zoomOf(const QWidget* widget);

// A font at a widget's window's zoom.
QFont zoomed(QFont font, const QWidget* on);

// Makes a screen's contents anew at another zoom: its controls go, `build` makes them again at the
// zoom, and on a screen already shown they are shown too. Nothing happens at the zoom it has.
void rebuildAtZoom(QWidget* window, double zoom, const std::function<void()>& build);

}  // namespace kestrova::widgets
