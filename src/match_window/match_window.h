#pragma once
// A match window: frmPlayer1 (one human as Blue against the computer) or frmPlayer2 (two humans).
// It maps keys, menu commands and activation onto the match rules, runs the match's timers
// (timing::MatchTicks) and paints the state (MatchView) after each advance of the scheduler that
// ran a tick and after each command. It announces what the flow decides: Exit, and the end of
// the match with its result; the flow then has it leave.
#include <QMainWindow>
#include <memory>

#include "input/match_input.h"
#include "match/match_state.h"
#include "platform/program_context.h"
#include "timing/scheduler.h"
#include "widgets/zoom.h"

class QAction;

namespace kestrova::timing {
class MatchTicks;
}

namespace kestrova::match_window {

class MatchView;
class PitchWidget;

class MatchWindow : public QMainWindow, public input::MatchInput, public widgets::Zoomable {
    Q_OBJECT
public:
    // Runs the creation step and starts the window's timers; the window stays hidden.
    MatchWindow(platform::ProgramContext& context, MatchKind kind);
    ~MatchWindow() override;

    const MatchState& state() const { return state_; }
    // The state, to be written into from outside the window's own commands (tests, tools): the
    // window wakes first, as for a command.
    MatchState& stateForWriting();

    // Commands.
    void newGame();
    void pause() override;
    // The window became the active one among the program's windows: New Game.
    void activated();
    // Leaves the match, as Exit and the end of a match do once the start-up screen is shown:
    // New Game, paused, and the window hidden.
    void leave();

    // Game controllers.
    bool onePlayer() const override { return state_.onePlayer(); }
    void inputKey(int keyCode, bool down, InputSource source) override;
    void releaseInput(InputSource source) override;

    // The chosen opponent (one-player window): the program-wide value the brain reads, the name
    // and the small portrait shown.
    void setOpponent(int index);

    void setZoom(double zoom) override;

    // Paints the state into the widgets: only what changed since the last paint.
    void paint();

    // Removes the window's timers for good, as the window is let go: none of them ticks while it
    // waits to be deleted.
    void retire();

    bool asleep() const;

signals:
    // Esc, or Exit in the File menu: the flow shows the start-up screen, then has the match leave.
    void exitAsked();
    // The clock ran out: the flow shows the result, then the start-up screen, then has the match
    // leave. Announced inside the clock's tick, which stays open while the result is shown.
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
    // Wakes the window, applies the change, updates the seen ticks and paints. The ticks stand
    // at the present already: the input event that brought the command caught them up.
    template <typename Change>
    void command(Change&& change);
    // A key or pad changed Red's or Blue's flags: the next movement tick shows it at once.
    void answerPromptly(const KeyFlags& redBefore, const KeyFlags& blueBefore);
    void announceMatchOver();
    void showBearing(bool shown);
    void releaseHumanKeys();
    // Tells the ticks whether the window is shown, and minimised.
    void noteVisibility();

    platform::ProgramContext& context_;
    MatchState state_;

    PitchWidget* pitch_ = nullptr;
    QAction* mnuNewGame_ = nullptr;
    QAction* mnuPause_ = nullptr;
    QAction* mnuExit_ = nullptr;

    std::unique_ptr<MatchView> view_;
    std::unique_ptr<timing::MatchTicks> ticks_;
    timing::Scheduler::HookId paintHook_ = 0;
};

}  // namespace kestrova::match_window
