#pragma once
// What a match window shows on its pitch: the labels and the pieces, made at their places, and a
// match state painted into them. Only what changed since the last paint reaches them: most paints
// move a piece or two and nothing else.
#include <QString>
#include <array>
#include <optional>

#include "match/match_state.h"
#include "opponent/roster.h"

class QAction;
class QFont;
class QLabel;
class QWidget;

namespace kestrova::match_window {

class PitchWidget;

class MatchView {
public:
    // Makes the labels and pieces of a match of `kind` on `pitch`, at its window's zoom; the
    // caption of `pauseMenu` (File, Pause) follows the state too. The right-aligned labels keep
    // their right edges as their texts change.
    MatchView(PitchWidget* pitch, MatchKind kind, QAction* pauseMenu);

    void paint(const MatchState& state);

    // The bearing is shown while Ctrl is held (one-player window).
    void showBearing(bool shown);
    bool bearingShown() const;

    // The chosen opponent's name and small portrait (one-player window; index 1 to the roster's
    // size, any other shows nothing new).
    void showOpponent(int index);

private:
    QLabel* hiddenLabel(const QString& name, const QString& text, int x, int y, int w, int h, const QFont& font);
    void makeLabels(MatchKind kind);
    void makeOpponentLabels();
    void makePieces();

    PitchWidget* pitch_;
    QAction* pauseMenu_;

    QWidget* red_ = nullptr;
    QWidget* blue_ = nullptr;
    QWidget* ball_ = nullptr;
    QLabel* redGoals_ = nullptr;
    QLabel* blueGoals_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* pause_ = nullptr;
    std::array<QLabel*, 8> flags_{};  // Blue's up, down, left, right, then Red's
    // One-player window only.
    QLabel* direction_ = nullptr;  // the bearing
    QLabel* opponent_ = nullptr;
    QLabel* opponentPortrait_ = nullptr;
    std::array<QLabel*, roster::kSize> portraits_{};  // hidden: the sources of the shown one

    int blueGoalsRight_ = 0;
    int timeRight_ = 0;
    int directionRight_ = 0;
    std::optional<MatchState> painted_;  // what the widgets show
};

}  // namespace kestrova::match_window
