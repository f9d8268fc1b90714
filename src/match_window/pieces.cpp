/*
 * Draws each piece's picture once, in its constructor, at the parent's device pixel ratio, so that
 * a repaint only copies a pixmap and a move redraws nothing. The parent must not be null.
 */
#include "pieces.h"

#include <QCoreApplication>
#include <QPainter>

#include "widgets/pictures.h"
#include "widgets/twips.h"

namespace kestrova::match_window {

using widgets::px;
using widgets::pxSize;

void placePiece(QWidget* widget, const Piece& piece) { widget->move(px(widget, piece.left, piece.top)); }

PlayerPiece::PlayerPiece(QWidget* parent, const QString& name, const QColor& colour, const QString& accessibleName)
    : QWidget(parent) {
    setObjectName(name);
    setAccessibleName(accessibleName);
    resize(pxSize(parent, pitch::kPlayerSize, pitch::kPlayerSize));
    setAttribute(Qt::WA_TransparentForMouseEvents);

    const qreal ratio = parent->devicePixelRatioF();
    // Sized in device pixels: 30 logical pixels at ratio 2 give 60.
    disc_ = QPixmap(size() * ratio);
    disc_.setDevicePixelRatio(ratio);
    // A new pixmap's pixels are undefined, and the corners outside the disc must let the pitch
    // show.
    disc_.fill(Qt::transparent);
    QPainter p(&disc_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1));
    p.setBrush(colour);
    // Half the 1-pixel pen falls outside the path; the inset keeps it from being clipped.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void PlayerPiece::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, disc_);
}

BallPiece::BallPiece(QWidget* parent) : QWidget(parent) {
    setObjectName("Ball");
    //: Read by screen readers only: the ball on the pitch.
    setAccessibleName(QCoreApplication::translate("Match", "Ball"));
    resize(pxSize(parent, pitch::kBallSize, pitch::kBallSize));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    pixmap_ = widgets::renderSvg(":/ball.svg", size(), parent->devicePixelRatioF());
}

void BallPiece::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Fitted to the widget's rectangle, whatever the pixmap's own size.
    p.drawPixmap(rect(), pixmap_);
}

}  // namespace kestrova::match_window
