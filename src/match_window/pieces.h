#pragma once
// The pieces on the pitch: the two players and the ball, placed where the match state puts them.
#include <QPixmap>
#include <QWidget>

#include "match/match_state.h"

namespace kestrova::match_window {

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

// Moves a piece widget to the place of a piece of the match state.
void placePiece(QWidget* widget, const Piece& piece);

}  // namespace kestrova::match_window
