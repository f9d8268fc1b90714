#include "pitch_ground.h"

#include <QPainter>
#include <algorithm>

namespace kestrova::match_window {
namespace {

// Columns of grass that split two marked stretches of a band: narrower gaps are kept with them.
constexpr int kLeastGap = 8;

}  // namespace

void PitchGround::make(QSize size, qreal ratio, const QColor& grass,
                       const std::function<void(QPainter&)>& drawMarkings) {
    clear();
    size_ = size;
    ratio_ = ratio;
    grass_ = grass;
    QImage whole(size * ratio, QImage::Format_RGB32);
    whole.setDevicePixelRatio(ratio);
    whole.fill(grass);
    {
        QPainter painter(&whole);
        drawMarkings(painter);
    }
    whole.setDevicePixelRatio(1);

    // Each band keeps its marked stretches: the columns with a pixel other than grass, gaps of
    // fewer than kLeastGap columns bridged, cut to the rows that have one.
    const QRgb plain = grass.rgb();
    const int width = whole.width();
    bands_.resize(static_cast<std::size_t>((whole.height() + kBandRows - 1) / kBandRows));
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        const int top = static_cast<int>(band) * kBandRows;
        const int bottom = std::min(top + kBandRows, whole.height());
        std::vector<bool> marked(static_cast<std::size_t>(width), false);
        for (int y = top; y < bottom; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if (row[x] != plain) marked[static_cast<std::size_t>(x)] = true;
            }
        }
        for (int x = 0; x < width;) {
            if (!marked[static_cast<std::size_t>(x)]) {
                ++x;
                continue;
            }
            int end = x + 1;  // one past the stretch's last marked column
            for (int next = end; next < width && next - end < kLeastGap; ++next) {
                if (marked[static_cast<std::size_t>(next)]) end = next + 1;
            }
            int first = bottom, last = top - 1;
            for (int y = top; y < bottom; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
                if (std::any_of(row + x, row + end, [plain](QRgb pixel) { return pixel != plain; })) {
                    first = std::min(first, y);
                    last = y;
                }
            }
            const QRect rect(x, first, end - x, last - first + 1);
            bands_[band].push_back({rect, whole.copy(rect)});
            x = end;
        }
    }
}

void PitchGround::clear() {
    bands_.clear();
    size_ = {};
}

void PitchGround::paint(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, grass_);
    const int r = static_cast<int>(ratio_);
    const QRect device(area.topLeft() * r, area.size() * r);
    const int firstBand = std::max(0, device.top() / kBandRows);
    const int lastBand = std::min(static_cast<int>(bands_.size()) - 1, device.bottom() / kBandRows);
    // Copied pixel for pixel: in device pixels, where a copy is a plain move of its pixels.
    painter.save();
    painter.scale(1 / ratio_, 1 / ratio_);
    for (int band = firstBand; band <= lastBand; ++band) {
        for (const Marked& marked : bands_[static_cast<std::size_t>(band)]) {
            const QRect part = marked.rect & device;
            if (!part.isEmpty())
                painter.drawImage(part.topLeft(), marked.pixels, part.translated(-marked.rect.topLeft()));
        }
    }
    painter.restore();
}

}  // namespace kestrova::match_window
