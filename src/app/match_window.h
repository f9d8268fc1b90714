#pragma once
#include <QMainWindow>
#include <array>

#include "app_context.h"
#include "match/match_state.h"
#include "platform/scheduler.h"

class QAction;
class QLabel;

namespace kestrova::app {

class ScreenFlow;
class PitchWidget;

// A match window: frmPlayer1 (one human as Blue against the computer) or frmPlayer2 (two humans).
// It maps keys, menu commands and timer ticks onto the match rules and shows the state.
class MatchWindow : public QMainWindow {
    Q_OBJECT
public:
    // Runs the creation step and starts the window's timers; the window stays hidden.
    MatchWindow(ScreenFlow& flow, MatchKind kind);
    ~MatchWindow() override;

    const MatchState& state() const { return state_; }
    MatchState& state() { return state_; }

    // Commands.
    void newGame();
    void pause();
    void exitMatch();
    // The window became the active one among the program's windows.
    void activated();

    // Shows the chosen opponent's name and small portrait (one-player window).
    void setOpponent(int index);

    // Repaints every widget that shows a part of the state.
    void render();


protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildLabels();
    void startTimers();
    void restartCountdown();
    void onCountdown();
    void releaseHumanKeys();
    QLabel* hiddenLabel(const QString& name, const QString& text, int x, int y, int w, int h, const QFont& font);

    ScreenFlow& flow_;
    AppContext& context_;
    MatchKind kind_;
    MatchState state_;

    PitchWidget* pitch_ = nullptr;
    QWidget* red_ = nullptr;
    QWidget* blue_ = nullptr;
    QWidget* ball_ = nullptr;
    QLabel* redGoals_ = nullptr;
    QLabel* blueGoals_ = nullptr;
    QLabel* lblTime_ = nullptr;
    QLabel* lblPause_ = nullptr;
    QLabel* lblOpponent_ = nullptr;
    QLabel* opponentPortrait_ = nullptr;
    QLabel* lblDirection_ = nullptr;
    std::array<QLabel*, 8> flagLabels_{};  // Blue's up, down, left, right, then Red's
    std::array<QLabel*, 5> portraits_{};
    int blueGoalsRight_ = 0;  // right-aligned labels keep their right edge as their text changes
    int lblTimeRight_ = 0;

    QAction* mnuNewGame_ = nullptr;
    QAction* mnuPause_ = nullptr;
    QAction* mnuExit_ = nullptr;

    platform::Scheduler::TimerId tmrMovePlayers_ = 0;
    platform::Scheduler::TimerId tmrMoveBall_ = 0;
    platform::Scheduler::TimerId tmrBallTap_ = 0;
    platform::Scheduler::TimerId tmrCountdown_ = 0;
    platform::Scheduler::TimerId computerBrain_ = 0;
};

// The virtual key code of a Qt key (27 Esc, 17 Ctrl, 37-40 arrows, 65 A ...), or 0.
int virtualKeyCode(int qtKey);

}  // namespace kestrova::app
