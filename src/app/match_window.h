#pragma once
// A match window: frmPlayer1 (one human as Blue against the computer) or frmPlayer2 (two humans).
// It maps keys, menu commands and activation onto the match rules, runs the match's timers
// (MatchTicks) and shows the state (MatchView), once after each advance of the scheduler and
// after each command. It announces what the flow must decide: Exit shows the start-up screen,
// and a match's end shows its result.
#include <QMainWindow>
#include <array>
#include <memory>

#include "app_context.h"
#include "input/match_input.h"
#include "match/match_state.h"
#include "match_view.h"
#include "platform/scheduler.h"
#include "zoom.h"

class QAction;
class QLabel;

namespace kestrova::app {

class MatchTicks;
class PitchWidget;

class MatchWindow : public QMainWindow, public input::MatchInput, public Zoomable {
    Q_OBJECT
public:
    // Runs the creation step and starts the window's timers; the window stays hidden.
    MatchWindow(AppContext& context, MatchKind kind);
    ~MatchWindow() override;

    const MatchState& state() const { return state_; }
    // The state, to be written into from outside the window's own commands (tests, tools): the
    // window wakes first, as for a command.
    MatchState& stateForWriting();

    // Commands.
    void newGame();
    void pause() override;
    void exitMatch();
    // The window became the active one among the program's windows: New Game.
    void activated();
    // The result of the match has been shown: the match is left as by Exit.
    void finishMatch();

    // Game controllers.
    bool onePlayer() const override { return state_.onePlayer(); }
    void inputKey(int keyCode, bool down, InputSource source) override;
    void releaseInput(InputSource source) override;

    // The chosen opponent (one-player window): the program-wide value the brain reads, the name
    // and the small portrait shown.
    void setOpponent(int index);

    void setZoom(double zoom) override;

    // Paints the state into the widgets (only what changed since the last paint) and tells the
    // scheduler which ticks can be seen now.
    void render();

    // Removes the window's timers for good, as the window is let go: none of them ticks while it
    // waits to be deleted.
    void retire();

    bool asleep() const;

signals:
    // Exit began: the start-up screen is to be shown (before the match is reset and the window
    // hidden).
    void exiting();
    // The clock ran out: the result is to be shown, then finishMatch() called.
    void matchOver(const QString& result);
    // The title bar's close box was used.
    void closeAsked();

protected:
#if defined(KESTROVA_TRACE)
    bool event(QEvent* event) override;  // marks each repaint for the benchmarks' timeline
#endif
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildPitch();
    MatchView::Widgets buildLabels();
    void showOpponent(int index);
    QLabel* hiddenLabel(const QString& name, const QString& text, int x, int y, int w, int h, const QFont& font);
    // Brings the ticks up to now, wakes the window, applies the change and paints.
    template <typename Change>
    void command(Change&& change);
    // A key or pad changed Red's or Blue's flags: the next movement tick shows it at once.
    void answerPromptly(const KeyFlags& redBefore, const KeyFlags& blueBefore);
    void countdown(ClockTick tick);
    void releaseHumanKeys();

    AppContext& context_;
    MatchState state_;

    PitchWidget* pitch_ = nullptr;
    QLabel* lblOpponent_ = nullptr;
    QLabel* opponentPortrait_ = nullptr;
    std::array<QLabel*, 5> portraits_{};
    QAction* mnuNewGame_ = nullptr;
    QAction* mnuPause_ = nullptr;
    QAction* mnuExit_ = nullptr;

    std::unique_ptr<MatchView> view_;
    std::unique_ptr<MatchTicks> ticks_;
    platform::Scheduler::HookId paintHook_ = 0;
};

}  // namespace kestrova::app
