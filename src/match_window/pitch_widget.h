#pragma once
// The green pitch with its markings, under the pieces and labels of a match window.
#include <QWidget>

#include "match/match_state.h"
#include "pitch_ground.h"

class QPainter;

namespace kestrova::match_window {

// The green pitch with its markings; the pieces and labels are its children.
class PitchWidget : public QWidget {
    Q_OBJECT
public:
    // The pitch of a match of `kind`, at `window`'s zoom.
    PitchWidget(QWidget* window, MatchKind kind);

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

}  // namespace kestrova::match_window
