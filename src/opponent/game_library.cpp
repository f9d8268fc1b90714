#include "game_library.h"

#include <cmath>
#include <cstdlib>

namespace kestrova {
namespace {

// The queries see a piece's measures as single-precision values. Halves of the sizes are
// exact in float (a player's centre is 247.5 twips in, the ball's 240), so centres carry no error.
struct Point {
    float x;
    float y;
};

Point centre(const Piece& p) {
    return {static_cast<float>(p.left) + static_cast<float>(p.width) / 2.0f,
            static_cast<float>(p.top) + static_cast<float>(p.height) / 2.0f};
}

// A floating value to a signed 16-bit integer, rounding half to even (7.5 -> 8, 232.5 -> 232).
// Done by hand rather than with std::nearbyint so that it cannot depend on the current
// floating-point rounding mode.
std::int16_t roundHalfEven(float v) {
    const float below = std::floor(v);
    const float fraction = v - below;  // exact for the values of the pitch
    float rounded = below;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f)) rounded = below + 1.0f;
    return static_cast<std::int16_t>(rounded);
}

Point anchor(const Piece& p, std::int16_t code) {
    const float left = static_cast<float>(p.left);
    const float top = static_cast<float>(p.top);
    const float right = left + static_cast<float>(p.width);
    const float bottom = top + static_cast<float>(p.height);
    switch (code) {
        case 1: return {left, top};
        case 2: return {right, top};
        case 3: return {right, bottom};
        case 4: return {left, bottom};
        default: return centre(p);
    }
}

}  // namespace

std::int16_t RelativeSector(const Piece& reference, const Piece& target) {
    const Point r = centre(reference);
    const Point t = centre(target);

    if (t.y == r.y) {
        if (t.x == r.x) return 0;
        return t.x > r.x ? 5 : 13;
    }

    // Only the choice between steep, diagonal and flat uses the rounded gaps.
    const std::int16_t h = roundHalfEven(std::fabs(r.x - t.x));
    const std::int16_t v = roundHalfEven(std::fabs(r.y - t.y));

    if (t.y < r.y) {  // target higher
        if (t.x == r.x) return 1;
        if (t.x < r.x) return h == v ? 15 : (h < v ? 16 : 14);
        return h == v ? 3 : (h < v ? 2 : 4);
    }

    // Target lower: left and right are told by the Left edges, not the centres, so pieces of
    // different widths standing on one column count as straight below.
    if (target.left == reference.left) return 9;
    if (target.left < reference.left) return h == v ? 11 : (h < v ? 10 : 12);
    return h == v ? 7 : (h < v ? 8 : 6);
}

float AnchorDistance(const Piece& a, const Piece& b, std::int16_t anchorA, std::int16_t anchorB) {
    const Point pa = anchor(a, anchorA);
    const Point pb = anchor(b, anchorB);
    const std::int16_t xA = roundHalfEven(pa.x);
    const std::int16_t yA = roundHalfEven(pa.y);
    const std::int16_t xB = roundHalfEven(pb.x);
    const std::int16_t yB = roundHalfEven(pb.y);
    const auto dx = static_cast<std::int16_t>(std::abs(xA - xB));
    const auto dy = static_cast<std::int16_t>(std::abs(yA - yB));
    const double squared = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    return static_cast<float>(std::sqrt(squared));
}

}  // namespace kestrova
