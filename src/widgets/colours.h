#pragma once
// The game's colours, as its screens and pitch are painted.
#include <QColor>

namespace kestrova::widgets::colour {

inline const QColor yellow{255, 255, 0};
inline const QColor red{255, 0, 0};
inline const QColor blue{0, 0, 255};
inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};
inline const QColor green{0, 128, 0};
inline const QColor navy{0, 0, 128};

}  // namespace kestrova::widgets::colour
