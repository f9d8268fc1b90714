#include "placement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "zoom.h"

namespace kestrova::widgets {
namespace {

// The frame the window system draws around a window, as far as Qt knows it. Qt learns it only
// once a window has been shown; until then a window borrows the frame of another of our
// windows, which all have the same decorations.
QMargins measuredFrame(const QWidget* window) {
    auto frameOf = [](const QWidget* w) { return w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins(); };
    if (const QMargins own = frameOf(window); !own.isNull()) return own;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowType() == Qt::Window && !frameOf(w).isNull()) return frameOf(w);
    }
    return {};
}

// A compositor that frames its windows without telling their size (sway, KWin: Wayland windows
// whose frame the compositor draws, its X server's windows too) would see a window fitted and
// centred as if it had none, and its title bar pushed off the screen. On a Wayland desktop a
// frame that Qt does not know is taken to be a title bar and a border of the usual size; and as
// such a compositor centres a window by its contents, leaving its title bar standing above, as
// much again below.
constexpr QMargins kUsualFrame{2, 32, 2, 32};

QMargins knownFrame(const QWidget* window) {
    const QMargins measured = measuredFrame(window);
    if (!measured.isNull()) return measured;
    const QString platform = QGuiApplication::platformName();
    const bool onScreen = platform == QLatin1String("wayland") || platform == QLatin1String("xcb");
    const bool waylandDesktop = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                                qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    return onScreen && waylandDesktop ? kUsualFrame : QMargins();
}

}  // namespace

bool placeOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return true;
    const QRect area = screen->availableGeometry();
    const QMargins frame = knownFrame(window);
    const QSize outer = window->size().grownBy(frame);
    QPoint place = area.topLeft();
    if (outer.width() <= area.width() && outer.height() <= area.height()) {
        place += QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
    }
    // A top-level window's position is that of its frame.
    window->move(place);
    return !measuredFrame(window).isNull();
}

namespace {

// Watches a window until it is first shown on the screen, in its frame, then places it again.
class PlaceOnceFramed : public QObject {
public:
    explicit PlaceOnceFramed(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            if (!measuredFrame(window_).isNull()) placeOnScreen(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void placeAgainOnceFramed(QWidget* window) {
    if (QWindow* handle = window->windowHandle()) handle->installEventFilter(new PlaceOnceFramed(window));
}

void zoomToFit(QWidget* window, Zoomable& zoomable) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = knownFrame(window);
    const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    // How much smaller than now the window must be to fit (above 1: room to spare).
    auto scale = [&] {
        return std::min(double(room.width()) / window->width(), double(room.height()) / window->height());
    };
    double zoom = zoomOf(window);
    // Drawn smaller for another screen, it takes its designed size again where that fits.
    if (zoom < 1 && scale() >= 1 / zoom) {
        zoom = 1;
        zoomable.setZoom(zoom);
    }
    // The largest zoom, in hundredths, at which it fits; the menu bar and the texts do not shrink
    // quite in proportion, so it is measured again at each step.
    for (int tries = 0; tries < 10 && scale() < 1; ++tries) {
        zoom = std::min(zoom - 0.01, std::floor(zoom * scale() * 100) / 100);
        if (zoom <= 0.1) break;
        zoomable.setZoom(zoom);
    }
}

bool fitToScreen(QWidget* window, Zoomable& zoomable) {
    zoomToFit(window, zoomable);
    return placeOnScreen(window);
}

void keepWholeOnScreen(QWidget* window, Zoomable& zoomable) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    zoomToFit(window, zoomable);
    const QRect area = screen->availableGeometry();
    const QRect outer(window->pos(), window->size().grownBy(knownFrame(window)));
    // The nearest place inside the area; one too small for the window keeps its top-left corner.
    auto within = [](int at, int length, int from, int room) {
        return std::clamp(at, from, std::max(from, from + room - length));
    };
    const QPoint place(within(outer.x(), outer.width(), area.x(), area.width()),
                       within(outer.y(), outer.height(), area.y(), area.height()));
    if (place != outer.topLeft()) window->move(place);
}

void widenAroundCentre(QWidget* widget, int width) {
    if (width <= widget->width()) return;
    const QRect was = widget->geometry();
    widget->setGeometry(was.center().x() - width / 2, was.y(), width, was.height());
    if (widget->minimumWidth() == widget->maximumWidth()) widget->setFixedWidth(width);
}

}  // namespace kestrova::widgets
