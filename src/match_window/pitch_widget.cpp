#include "pitch_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "widgets/colours.h"
#include "widgets/twips.h"

namespace kestrova::match_window {
namespace {

using widgets::pxF;
namespace colour = widgets::colour;

struct Marking {
    int x1, y1, x2, y2;
    bool redLine;  // the goal mouths are red, every other marking white
    int widthPx;
};

// Touch lines, halfway line, end lines with the goal mouths, and the penalty boxes.
constexpr std::array<Marking, 15> kOnePlayerMarkings = {{
    {120, 120, 11760, 120, false, 5},      // Line4 top touch line
    {120, 8160, 11760, 8160, false, 5},    // Line3 bottom touch line
    {5880, 120, 5880, 8160, false, 5},     // Line5 halfway line
    {120, 120, 120, 3000, false, 5},       // Line13
    {120, 3000, 120, 5280, true, 5},       // Line6 Red's goal mouth
    {120, 5280, 120, 8160, false, 5},      // Line12
    {11760, 120, 11760, 3000, false, 5},   // Line7
    {11760, 3000, 11760, 5280, true, 5},   // Line9 Blue's goal mouth
    {11760, 5280, 11760, 8160, false, 5},  // Line8
    {120, 2430, 1480, 2430, false, 2},     // Line1 left box, upper side
    {1480, 2436, 1480, 5800, false, 2},    // Line2 left box, front
    {120, 5800, 1480, 5800, false, 2},     // Line10 left box, lower side
    {10400, 2430, 11760, 2430, false, 2},  // Line15 right box, upper side
    {10400, 2430, 10400, 5800, false, 2},  // Line14 right box, front
    {10400, 5800, 11760, 5800, false, 2},  // Line11 right box, lower side
}};

// The two-player pitch is drawn a few twips differently around the penalty boxes.
std::array<Marking, 15> twoPlayerMarkings() {
    auto m = kOnePlayerMarkings;
    m[10] = {1476, 2430, 1476, 5800, false, 2};
    m[12] = {10404, 2430, 11764, 2430, false, 2};
    m[13] = {10404, 2430, 10404, 5800, false, 2};
    m[14] = {10404, 5800, 11764, 5800, false, 2};
    return m;
}

// Whether a rectangle lies wholly inside an oval: the ball crossing the centre circle does not
// touch its line.
bool insideOval(const QRectF& r, const QRectF& oval) {
    const QPointF c = oval.center();
    const qreal a = oval.width() / 2, b = oval.height() / 2;
    for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        const qreal x = (corner.x() - c.x()) / a, y = (corner.y() - c.y()) / b;
        if (x * x + y * y >= 1) return false;
    }
    return true;
}

}  // namespace

PitchWidget::PitchWidget(QWidget* window, MatchKind kind) : QWidget(window), kind_(kind) {
    setObjectName("pitch");
    setFixedSize(widgets::pxSize(window, kind == MatchKind::OnePlayer ? 11910 : 11880, 8295));
    setFocusPolicy(Qt::StrongFocus);  // the match's keys come to the pitch
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour::green);
    setPalette(pal);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every paint covers its area with grass and lines
}

// The pitch takes the keyboard focus but draws no sign of it: gaining or losing the focus does
// not repaint it (QWidget's would repaint the whole pitch; on X11 without shared memory, such a
// large partial repaint also leaves a send buffer of nearly the window's size behind).
void PitchWidget::focusInEvent(QFocusEvent*) {}
void PitchWidget::focusOutEvent(QFocusEvent*) {}

QRectF PitchWidget::circle() const {
    const int circleHeight = kind_ == MatchKind::OnePlayer ? 2304 : 2302;
    const double zoom = widgets::zoomOf(this);
    return {pxF(zoom, 4800), pxF(zoom, 3000), pxF(zoom, 2172), pxF(zoom, circleHeight)};
}

// Draws the markings that cross `area`, each only as far as it reaches into it: a line is cut a
// pen's width and more beyond the area, so every pixel of the area comes out as for the whole line.
void PitchWidget::paintMarkings(QPainter& p, const QRectF& area) const {
    const QRectF exposed = area.adjusted(-4, -4, 4, 4);  // the widest pen's reach
    const QRectF cut = area.adjusted(-8, -8, 8, 8);
    p.setRenderHint(QPainter::Antialiasing);
    const auto markings = kind_ == MatchKind::OnePlayer ? kOnePlayerMarkings : twoPlayerMarkings();
    const double zoom = widgets::zoomOf(this);
    for (const Marking& m : markings) {
        QPointF from(pxF(zoom, m.x1), pxF(zoom, m.y1));
        QPointF to(pxF(zoom, m.x2), pxF(zoom, m.y2));
        if (!exposed.intersects(QRectF(from, to).normalized().adjusted(-0.5, -0.5, 0.5, 0.5))) continue;
        if (from.y() == to.y()) {
            from.setX(std::clamp(from.x(), cut.left(), cut.right()));
            to.setX(std::clamp(to.x(), cut.left(), cut.right()));
        } else if (from.x() == to.x()) {
            from.setY(std::clamp(from.y(), cut.top(), cut.bottom()));
            to.setY(std::clamp(to.y(), cut.top(), cut.bottom()));
        }
        p.setPen(QPen(m.redLine ? colour::red : colour::white, m.widthPx * zoom, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(from, to);
    }
    // Centre circle Shape1: an unfilled oval in its box.
    if (!exposed.intersects(circle()) || insideOval(exposed, circle().adjusted(2, 2, -2, -2))) return;
    p.setPen(QPen(colour::white, 2 * zoom));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle());
}

// A moving piece repaints only the bits of pitch around it. On screens of whole device pixels
// they are copied from the ground, drawn once; at a fractional ratio a copy would not fall on
// the pixels the lines cover, so the bits are drawn in place.
void PitchWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        drawInPlace(p, event->region());
        return;
    }
    if (!ground_.madeFor(size(), ratio)) {
        ground_.make(size(), ratio, palette().color(QPalette::Window),
                     [this](QPainter& painter) { paintMarkings(painter, rect()); });
    }
    for (const QRect& bit : event->region()) ground_.paint(p, bit);
}

void PitchWidget::drawInPlace(QPainter& p, const QRegion& region) const {
    p.save();
    for (const QRect& bit : region) p.fillRect(bit, palette().color(QPalette::Window));
    for (const QRect& bit : region) {
        p.setClipRect(bit);
        paintMarkings(p, bit);
    }
    p.restore();
}

// A hidden pitch gives its ground back; it is drawn again when next painted.
void PitchWidget::hideEvent(QHideEvent*) { ground_.clear(); }

}  // namespace kestrova::match_window
