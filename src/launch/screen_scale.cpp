/*
 * Tests the screens Qt lists by two measures, the device pixel ratio and the font resolution over
 * 96 dpi, and words a refusal from the first screen that fails either.
 */
#include "screen_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <cmath>

namespace kestrova::launch {

bool usableScale(double scale) { return std::isfinite(scale) && scale >= kSmallestScale && scale <= kLargestScale; }

std::optional<std::string> unusableScreenScale() {
    constexpr double kDesignedDpi = 96;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const double scale = screen->devicePixelRatio();
        // Qt takes a DPI below the designed one as scale 1 and draws the texts smaller instead.
        const double dpi = screen->logicalDotsPerInch();
        // A ratio of 1 at 20 dpi passes the first test but fails the second, 20 / 96 being about
        // 0.21.
        if (usableScale(scale) && usableScale(dpi / kDesignedDpi)) continue;
        QStringList settings;
        for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
            if (qEnvironmentVariableIsSet(variable))
                settings << QString("%1=%2").arg(variable, qEnvironmentVariable(variable));
        }
        const QString from = settings.isEmpty() ? QString("the desktop's DPI (Xft.dpi)") : settings.join(", ");
        // Where both measures fail, the scale is the one named.
        const QString what = !usableScale(scale) ? QString("the scale %1").arg(scale)
                                                 : QString("a font resolution of %1 dpi").arg(dpi);
        // The bounds follow the unit of the value named: 0.25 to 16 for a scale, 24 to 1536 for
        // dpi.
        const double least = usableScale(scale) ? kSmallestScale * kDesignedDpi : kSmallestScale;
        const double most = usableScale(scale) ? kLargestScale * kDesignedDpi : kLargestScale;
        return QString("%1 gives a screen %2, at which the game cannot be drawn (it takes %3 to %4)")
            .arg(from, what)
            .arg(least)
            .arg(most)
            .toStdString();
    }
    return std::nullopt;
}

}  // namespace kestrova::launch
