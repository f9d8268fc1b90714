#pragma once
// The pitch and the pieces on it, painted from the match state.
#include <QPixmap>
#include <QWidget>

class QPainter;

#include "match/match_state.h"
#include "pitch_ground.h"

namespace kestrova::app {

// A player piece: a filled circle with an outline of the same colour.
class PlayerPiece : public QWidget {
    Q_OBJECT
public:
    PlayerPiece(QWidget* parent, const QString& name, const QColor& colour, const QString& accessibleName);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap disc_;  // drawn once: a piece moves every 10 ms
};

// The ball: our soccer-ball picture with transparent surroundings.
class BallPiece : public QWidget {
    Q_OBJECT
public:
    explicit BallPiece(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
};

// The green pitch with its markings; the pieces and labels are its children.
class PitchWidget : public QWidget {
    Q_OBJECT
public:
    PitchWidget(QWidget* parent, MatchKind kind);

    // Draws the grass and the markings of `region` in place, each bit on its own, the markings
    // that cross it as far as they reach into it (two far-apart bits, a piece and a label, do
    // not draw the whole pitch between them): what a paint does where the ground cannot be
    // copied.
    void drawInPlace(QPainter& p, const QRegion& region) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRectF circle() const;
    void paintMarkings(QPainter& p, const QRectF& area) const;

    MatchKind kind_;
    PitchGround ground_;
};

// Moves a piece widget to the place of a piece of the match state.
void placePiece(QWidget* widget, const Piece& piece);

}  // namespace kestrova::app
