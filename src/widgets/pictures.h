#pragma once
// Pictures from our resources, drawn at the size of the widget that shows them.
#include <QLabel>
#include <QPixmap>
#include <QString>

class QWidget;

namespace kestrova::widgets {

// The picture of a resource rendered at `size` pixels (device-pixel aware).
QPixmap renderSvg(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);

// A picture of our resources, drawn at a widget's size and pixel ratio when the widget is first
// painted, and kept until either changes: a screen comes up without waiting for its pictures.
class SvgPicture {
public:
    explicit SvgPicture(QString resource) : resource_(std::move(resource)) {}
    const QPixmap& drawnFor(const QWidget* widget);

private:
    QString resource_;
    QPixmap pixmap_;
};

// A picture label that draws its picture from our resources when first painted.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    PictureLabel(QWidget* parent, const QString& resource) : QLabel(parent), picture_(resource) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SvgPicture picture_;
};

// A picture from our resources stretched to the given box (twips).
QLabel* makePicture(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h,
                    const QString& accessibleName);

}  // namespace kestrova::widgets
