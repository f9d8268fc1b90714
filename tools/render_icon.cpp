// Renders an SVG picture into a square picture of the given size: the build uses it to make the
// desktop icons from assets/icon.svg (OUTPUT.png), and the windows' icon, which the program takes
// as it is, with no image decoder to load (OUTPUT.rgba: premultiplied RGBA bytes, row by row).
// Usage: render_icon INPUT.svg OUTPUT SIZE
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: render_icon INPUT.svg OUTPUT.png|OUTPUT.rgba SIZE\n", stderr);
        return 2;
    }
    const int size = QString::fromLocal8Bit(argv[3]).toInt();
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "render_icon: cannot render %s at size %s\n", argv[1], argv[3]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    const QString output = QString::fromLocal8Bit(argv[2]);
    bool written = false;
    if (output.endsWith(".rgba")) {
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        QFile file(output);
        written = file.open(QIODevice::WriteOnly) &&
                  file.write(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes()) == rgba.sizeInBytes();
    } else {
        written = image.save(output, "PNG");
    }
    if (!written) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
