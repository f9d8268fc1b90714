#pragma once
// Shows a match state in a match window's widgets. Only what changed since the last paint reaches
// them: most paints move a piece or two and nothing else.
#include <QString>
#include <array>
#include <optional>

#include "match/match_state.h"

class QAction;
class QLabel;
class QWidget;

namespace kestrova::app {

class MatchView {
public:
    struct Widgets {
        QWidget* red = nullptr;
        QWidget* blue = nullptr;
        QWidget* ball = nullptr;
        QLabel* redGoals = nullptr;
        QLabel* blueGoals = nullptr;
        QLabel* time = nullptr;
        QLabel* pause = nullptr;
        QLabel* direction = nullptr;     // the one-player window's bearing; none in the other
        std::array<QLabel*, 8> flags{};  // Blue's up, down, left, right, then Red's
        QAction* pauseMenu = nullptr;
    };

    // Takes the right-aligned labels' right edges as they stand: they keep them as their texts
    // change.
    explicit MatchView(const Widgets& widgets);

    void paint(const MatchState& state);

    // The bearing is shown while Ctrl is held.
    void showBearing(bool shown);
    bool bearingShown() const;

private:
    Widgets w_;
    int blueGoalsRight_ = 0;
    int timeRight_ = 0;
    int directionRight_ = 0;
    std::optional<MatchState> painted_;  // what the widgets show
};

// Sets a label's text, draws it in one face (fonts.h) and sizes it to the text; a right-aligned
// label keeps its right edge. A label hidden on purpose (the bearing, whose text changes with
// nearly every step) is given its face and size when it is shown.
void setLabelText(QLabel* label, const QString& text, int rightEdge = -1);

}  // namespace kestrova::app
