/*
 * Brings a match window's labels and pieces in line with a MatchState by comparing it, field by
 * field, with the copy kept from the previous paint. The constructor must run while the
 * right-aligned labels stand at their intended places, because later resizes push them back
 * against the edges measured there. Painting keeps the bearing's text current even while it is
 * hidden, and showBearing then catches up its font and size.
 */
#include "match_view.h"

#include <QAction>
#include <QLabel>
#include <utility>

#include "fonts.h"
#include "match/match.h"
#include "pieces.h"
#include "platform/trace.h"
#include "texts.h"

namespace kestrova::app {
namespace {

QString flagText(bool down) { return down ? QStringLiteral("Down") : QStringLiteral("Up"); }

// Sizes a label to its text, in one face; a right-aligned label keeps its right edge.
void fitToText(QLabel* label, int rightEdge = -1) {
    label->setFont(inOneFace(label->font(), label->text()));
    label->adjustSize();
    if (rightEdge >= 0) label->move(rightEdge - label->width(), label->y());
}

// QRect::right() is left + width - 1, hence the + 1: a label at x 100, 50 wide, gives 150, and a
// text 60 wide is later moved to 90. A null label gives 0.
int rightEdge(const QLabel* label) { return label ? label->geometry().right() + 1 : 0; }

}  // namespace

void setLabelText(QLabel* label, const QString& text, int rightEdge) {
    if (label->text() == text) return;
    label->setText(text);
    // isHidden() is true only for a label hidden itself, so labels in a window not yet shown are
    // still fitted.
    if (!label->isHidden()) fitToText(label, rightEdge);
}

MatchView::MatchView(const Widgets& widgets)
    : w_(widgets),
      blueGoalsRight_(rightEdge(widgets.blueGoals)),
      timeRight_(rightEdge(widgets.time)),
      directionRight_(rightEdge(widgets.direction)) {}

void MatchView::paint(const MatchState& state) {
    // An empty painted_ equals no state, so the first paint goes through and counts each field as
    // changed.
    if (painted_ == state) return;
    const std::optional<MatchState> before = std::exchange(painted_, state);
    auto changed = [&](auto field) {  // a pointer to a member of MatchState
        return !before || (*before).*field != state.*field;
    };
    if (changed(&MatchState::red)) placePiece(w_.red, state.red);
    if (changed(&MatchState::blue)) {
        platform::trace::mark(platform::trace::Mark::BlueMoved, state.blue.left);
        placePiece(w_.blue, state.blue);
    }
    if (changed(&MatchState::ball)) placePiece(w_.ball, state.ball);
    if (changed(&MatchState::redGoals)) setLabelText(w_.redGoals, QString::number(state.redGoals));
    if (changed(&MatchState::blueGoals)) setLabelText(w_.blueGoals, QString::number(state.blueGoals), blueGoalsRight_);
    if (changed(&MatchState::timeShown)) setLabelText(w_.time, timeText(state.timeShown), timeRight_);
    if (changed(&MatchState::paused))
        w_.pause->setText(state.paused ? QStringLiteral("True") : QStringLiteral("False"));
    if (changed(&MatchState::blueKeys) || changed(&MatchState::redKeys)) {
        const KeyFlags* pieces[2] = {&state.blueKeys, &state.redKeys};
        for (int p = 0; p < 2; ++p) {
            const KeyFlags& k = *pieces[p];
            const bool flags[4] = {k.up, k.down, k.left, k.right};
            // Blue fills 0 to 3 and Red 4 to 7: Red's left is 1 * 4 + 2 = 6.
            for (int i = 0; i < 4; ++i) w_.flags[static_cast<std::size_t>(p * 4 + i)]->setText(flagText(flags[i]));
        }
    }
    if (changed(&MatchState::pauseMenuReadsPause)) w_.pauseMenu->setText(pauseCaption(state.pauseMenuReadsPause));
    if (w_.direction && changed(&MatchState::direction))
        setLabelText(w_.direction, QString::number(state.direction), directionRight_);
}

void MatchView::showBearing(bool shown) {
    if (!w_.direction || shown == !w_.direction->isHidden()) return;
    w_.direction->setVisible(shown);
    if (shown) fitToText(w_.direction, directionRight_);
}

// Unlike isHidden(), isVisible() is also false while the window itself is hidden.
bool MatchView::bearingShown() const { return w_.direction && w_.direction->isVisible(); }

}  // namespace kestrova::app
