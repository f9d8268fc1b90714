#pragma once
// The one place that decides which window is created, shown (ordinary or modal), hidden or
// destroyed; only a match window hides itself, as its match is left. Each window is a single
// program-wide instance, created on first reference. The windows announce with signals what the
// player asked, which the flow connects as it creates them; it calls the windows, they never
// call it.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "app_context.h"
#include "input/held_key_filter.h"
#include "input/match_input.h"
#include "match/match_state.h"

class QWidget;

namespace kestrova::app {

class StartUpWindow;
class ControlsWindow;
class SelectPlayerWindow;
class MatchWindow;

class ScreenFlow : public QObject, public input::InputTargets {
    Q_OBJECT
public:
    // `quit` ends the event loop; it is called once, when the program ends.
    ScreenFlow(AppContext& context, std::function<void()> quit);
    ~ScreenFlow() override;

    AppContext& context() { return context_; }

    // Program start: create and show the start-up screen.
    void start();

    // The windows, each created on first reference (a match window runs its creation step then).
    StartUpWindow* startUp();
    ControlsWindow* controls(MatchKind kind);
    SelectPlayerWindow* selectPlayer();
    MatchWindow* matchWindow(MatchKind kind);

    // The windows if they exist, without creating them.
    StartUpWindow* existingStartUp() const;
    ControlsWindow* existingControls(MatchKind kind) const;
    SelectPlayerWindow* existingSelectPlayer() const;
    MatchWindow* existingMatchWindow(MatchKind kind) const;

    // Ends the program at once: every window and timer, and the event loop.
    void endProgram();
    bool ended() const { return ended_; }

    // Where game controllers find the matches.
    input::MatchInput* activeMatch() override;
    std::vector<input::MatchInput*> matches() override;

signals:
    // A screen came up: input held from before acts on it only once let go and pressed again.
    void screenShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the screens ask.
    void onePlayerGame();
    void twoPlayerGame();
    void startGame(MatchKind kind);
    void leaveControls(MatchKind kind);
    void chooseOpponent(int index);
    void leaveSelection();
    void showStartUpForExit();
    void showResult(MatchWindow* window, const QString& text);
    void windowClosed(QWidget* window);

    void showStartUp();
    template <typename W>
    void present(W* window);
    void leaveUnseenMatch();
    template <typename W>
    void destroy(QPointer<W>& window);

    AppContext& context_;
    std::function<void()> quit_;
    bool ended_ = false;

    QPointer<StartUpWindow> startUp_;
    QPointer<ControlsWindow> controls_;
    QPointer<ControlsWindow> controls2_;
    QPointer<SelectPlayerWindow> selectPlayer_;
    QPointer<MatchWindow> player1_;
    QPointer<MatchWindow> player2_;

    // Keys held from one screen do not act on the next.
    input::HeldKeyFilter heldKeys_;

    // The last of the program's own windows that was active, to tell an activation (from
    // another of our windows, or a first show) from focus coming back from another program.
    QPointer<QWidget> lastActive_;
};

}  // namespace kestrova::app
