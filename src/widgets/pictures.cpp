/*
 * Pictures pass from resource to screen at paint time: a widget's paint asks its SvgPicture, which
 * calls renderSvg only when the kept pixmap no longer matches the widget.
 */
#include "pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

#include "twips.h"

namespace kestrova::widgets {

QPixmap renderSvg(const QString& resource, QSize size, qreal devicePixelRatio) {
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    // Set only after painting, so that the painter works in device pixels: 100 x 40 at ratio 2
    // fills 200 x 80.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

const QPixmap& SvgPicture::drawnFor(const QWidget* widget) {
    const qreal ratio = widget->devicePixelRatioF();
    // The null check covers the first paint; the reference returned is to this one pixmap, which a
    // later call may replace.
    if (pixmap_.isNull() || pixmap_.devicePixelRatio() != ratio || pixmap_.deviceIndependentSize() != widget->size()) {
        pixmap_ = renderSvg(resource_, widget->size(), ratio);
    }
    return pixmap_;
}

void PictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_.drawnFor(this));
}

QLabel* makePicture(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h,
                    const QString& accessibleName) {
    auto* picture = new PictureLabel(parent, resource);
    picture->setObjectName(name);
    picture->setGeometry(pxRect(parent, x, y, w, h));
    picture->setAccessibleName(accessibleName);
    return picture;
}

}  // namespace kestrova::widgets
