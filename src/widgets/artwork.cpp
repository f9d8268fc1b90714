#include "artwork.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

// The SVG artwork is compiled into this static library; registering it here pulls it into every
// program that shows the game's windows.
static void registerPictures() { Q_INIT_RESOURCE(assets); }

namespace kestrova::widgets {

void installArtwork() {
    registerPictures();
    // One icon for every window: the window system is given its pictures at several sizes, drawn
    // from the SVG at build time. An icon object per window would convert and cache them anew for
    // each window that opens.
    QIcon icon;
    for (int size : {KESTROVA_WINDOW_ICON_SIZES}) {
        const QByteArray pixels = QResource(QStringLiteral(":/icon/%1.rgba").arg(size)).uncompressedData();
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size, size * 4,
                           QImage::Format_RGBA8888_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));  // copies the pixels
    }
    QApplication::setWindowIcon(icon);
}

}  // namespace kestrova::widgets
