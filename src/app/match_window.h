#pragma once
#include <QMainWindow>
#include <array>
#include <optional>

#include "app_context.h"
#include "match/match_state.h"
#include "platform/scheduler.h"

class QAction;
class QLabel;

namespace kestrova::app {

class ScreenFlow;
class PitchWidget;

// A match window: frmPlayer1 (one human as Blue against the computer) or frmPlayer2 (two humans).
// It maps keys, menu commands and timer ticks onto the match rules and shows the state, once
// after each advance of the scheduler.
//
// It tells the scheduler which of its ticks can be seen, and sleeps while its ticks provably
// change nothing: hidden and paused (after Exit), once each of its timers has ticked without
// changing the state or drawing a random number since the state last changed. A sleeping
// window's ticks are skipped; showing it, a command or a write into it wakes it.
class MatchWindow : public QMainWindow {
    Q_OBJECT
public:
    // Runs the creation step and starts the window's timers; the window stays hidden.
    MatchWindow(ScreenFlow& flow, MatchKind kind);
    ~MatchWindow() override;

    const MatchState& state() const { return state_; }
    // For writing into the state: wakes the window first.
    MatchState& state() {
        wake();
        return state_;
    }

    // Commands.
    void newGame();
    void pause();
    void exitMatch();
    // The window became the active one among the program's windows.
    void activated();

    // A direction key (virtual key code) pressed or released by an input source other than the
    // keyboard: a game controller, which reads its own pad at a tick of its own.
    void inputKey(int keyCode, bool down, InputSource source);
    // That source went away: the flags it held go "Up" unless another source holds them.
    void releaseInput(InputSource source);

    // Removes the window's timers for good, as the window is let go: none of them ticks while it
    // waits to be deleted.
    void retire();

    // Shows the chosen opponent's name and small portrait (one-player window).
    void setOpponent(int index);

    // Paints the state into the widgets (only what changed since the last paint) and tells the
    // scheduler which ticks can be seen now.
    void render();

    // Wakes a sleeping window: its skipped timers tick again. Anything that writes into the
    // window, or into what its ticks read (the opponent index), calls this first.
    void wake();
    bool asleep() const { return asleep_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The shared random source, counting the numbers drawn through it: a tick that draws one is
    // not idle, whatever it leaves in the state.
    class CountingRandom : public RandomSource {
    public:
        explicit CountingRandom(RandomSource& source) : source_(source) {}
        double next() override {
            ++draws;
            return source_.next();
        }
        void reseedFromClock() override { source_.reseedFromClock(); }
        long draws = 0;

    private:
        RandomSource& source_;
    };

    // The window's timers in their same-instant order, and a bit for each.
    enum Slot { kBrainSlot, kMoveSlot, kTapSlot, kBallSlot, kClockSlot, kSlotCount };

    void buildMenu();
    void buildLabels();
    void startTimers();
    platform::Scheduler::Tick tick(Slot slot, void (MatchWindow::*body)());
    void brainTick();
    void movementTick();
    void ballTapTick();
    void ballTick();
    void noteIdleTick(Slot slot, bool idle);
    void sleep();
    void updateSeen();
    bool nextMoveCanShow() const;
    void restartCountdown();
    void onCountdown();
    void releaseHumanKeys();
    void answerPromptly(const KeyFlags& redBefore, const KeyFlags& blueBefore);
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
    int lblDirectionRight_ = 0;

    QAction* mnuNewGame_ = nullptr;
    QAction* mnuPause_ = nullptr;
    QAction* mnuExit_ = nullptr;

    CountingRandom random_;
    std::array<platform::Scheduler::TimerId, kSlotCount> timers_{};  // by Slot; no brain in frmPlayer2
    platform::Scheduler::TimerId& tmrMovePlayers_ = timers_[kMoveSlot];
    platform::Scheduler::TimerId& tmrMoveBall_ = timers_[kBallSlot];
    platform::Scheduler::TimerId& tmrBallTap_ = timers_[kTapSlot];
    platform::Scheduler::TimerId& tmrCountdown_ = timers_[kClockSlot];
    platform::Scheduler::TimerId& computerBrain_ = timers_[kBrainSlot];
    platform::Scheduler::HookId paintHook_ = 0;

    // Hidden and paused: the only state in which the window may sleep.
    bool quiet() const { return isHidden() && state_.paused; }
    unsigned idleSlots_ = 0;  // timers whose last quiet tick was idle, since the state last changed
    bool asleep_ = false;
    bool waking_ = false;

    std::optional<MatchState> painted_;  // what the widgets show, to paint only what changed
};

}  // namespace kestrova::app
