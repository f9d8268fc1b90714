#pragma once
// The one place that decides which window is created, shown (ordinary or modal), hidden or
// destroyed, and what follows a match's end; a match window hides itself only when the flow has
// it leave its match. Each window is a single program-wide instance, created on first reference.
// The windows announce with signals what the player asked, which the flow connects as it creates
// them; it calls the windows, they never call it.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "input/held_key_filter.h"
#include "input/match_input.h"
#include "match/match_state.h"
#include "platform/program_context.h"

class QWidget;

namespace kestrova::match_window {
class MatchWindow;
}

namespace kestrova::screens {

class StartUpWindow;
class ControlsWindow;
class SelectPlayerWindow;
using match_window::MatchWindow;

class ScreenFlow : public QObject, public input::InputTargets {
    Q_OBJECT
public:
    // `quit` ends the event loop; it is called once, when the program ends.
    ScreenFlow(platform::ProgramContext& context, std::function<void()> quit);
    ~ScreenFlow() override;

    platform::ProgramContext& context() { return context_; }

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
    // Exit: the start-up screen comes back, then the match is left.
    void exitMatch(MatchWindow* window);
    // A match's end: its result, then the start-up screen, then the match is left.
    void showResult(MatchWindow* window, const QString& text);
    void windowClosed(QWidget* window);

    void showStartUp();
    template <typename W>
    void present(W* window);
    void keepShownWindowsWhole();
    void renewStartUpCaption();
    void leaveUnseenMatch();
    template <typename W>
    void destroy(QPointer<W>& window);

    static constexpr int kCaptionRenewalMs = 300;

    platform::ProgramContext& context_;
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

}  // namespace kestrova::screens
