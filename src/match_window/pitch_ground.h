#pragma once
// The pitch without its pieces and labels (grass and markings), drawn once for a size and device
// pixel ratio and then copied wherever a piece or a label has moved.
#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

class QPainter;

namespace kestrova::match_window {

class PitchGround {
public:
    // Draws the whole ground at `size` (logical pixels) and `ratio` device pixels a pixel: grass,
    // then `drawMarkings` over all of it. Only the bits that are not plain grass are kept.
    void make(QSize size, qreal ratio, const QColor& grass, const std::function<void(QPainter&)>& drawMarkings);
    bool madeFor(QSize size, qreal ratio) const { return !bands_.empty() && size == size_ && ratio == ratio_; }
    void clear();

    // Paints the ground in `area` (logical pixels), every pixel as the whole drawing has it. The
    // painter's device has the ratio the ground was made for, which must be a whole number: at a
    // fractional ratio a logical pixel's edge falls inside a device pixel.
    void paint(QPainter& painter, const QRect& area) const;

private:
    // A stretch of a band's rows with something on it, and its pixels, in device pixels.
    struct Marked {
        QRect rect;
        QImage pixels;
    };
    static constexpr int kBandRows = 16;

    QSize size_;
    qreal ratio_ = 1;
    QColor grass_;
    std::vector<std::vector<Marked>> bands_;  // by band of kBandRows device rows, left to right
};

}  // namespace kestrova::match_window
