#include "buttons.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include "fonts.h"
#include "placement.h"
#include "twips.h"

namespace kestrova::app {
namespace {

// Pixels kept clear between a text and the edge of its button, or the next text in a row.
constexpr int kTextMargin = 3;

}  // namespace

PushButton::PushButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h)
    : QPushButton(text, parent) {
    setObjectName(name);
    setFont(zoomed(font(), parent));
    setGeometry(pxRect(parent, x, y, w, h));
    setFocusPolicy(Qt::StrongFocus);
    // A text longer than the place was made for (a translation) keeps a few pixels either side.
    widenAroundCentre(this, fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 2 * kTextMargin);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

PictureButton::PictureButton(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h,
                             const QString& accessibleName, const QString& pictureWord)
    : QAbstractButton(parent), picture_(resource), wordDrawn_(!pictureWord.isEmpty() && accessibleName != pictureWord) {
    setObjectName(name);
    setGeometry(pxRect(parent, x, y, w, h));
    setFocusPolicy(Qt::NoFocus);
    setText(accessibleName);
    setAccessibleName(accessibleName);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!wordDrawn_) {
        painter.drawPixmap(rect(), picture_.drawnFor(this));
        return;
    }
    // The word as large as the field holds it, in bold capitals, a little margin all round.
    painter.fillRect(rect(), QColor(255, 0, 0));
    const QString word = text().toUpper();
    const QRectF room = QRectF(rect()).adjusted(width() * 0.08, height() * 0.16, -width() * 0.08, -height() * 0.16);
    QFont font = sansFont(12);
    font.setPixelSize(qMax(1, int(room.height())));
    const qreal wide = QFontMetricsF(font).horizontalAdvance(word);
    if (wide > room.width()) font.setPixelSize(qMax(1, int(room.height() * room.width() / wide)));
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(room, Qt::AlignCenter, word);
}

}  // namespace kestrova::app
