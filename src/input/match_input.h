#pragma once
// What the input sources that are not the window system's own key events (game controllers) can
// do to the screens, and where they find them. A match window offers MatchInput; the screen flow
// offers InputTargets. Keys from the window system go to the focused window as usual.
#include <vector>

#include "match/match_state.h"

namespace kestrova::input {

class MatchInput {
public:
    virtual ~MatchInput() = default;
    virtual bool onePlayer() const = 0;
    // A direction key (a virtual key code of match/match.h) pressed or let go of by `source`.
    virtual void inputKey(int keyCode, bool down, InputSource source) = 0;
    // That source went away: the flags it held go "Up" unless another source holds them.
    virtual void releaseInput(InputSource source) = 0;
    // Pause and Continue, as the menu's command.
    virtual void pause() = 0;
};

class InputTargets {
public:
    virtual ~InputTargets() = default;
    // The match on the screen if the active window is one, else none.
    virtual MatchInput* activeMatch() = 0;
    // Every match window that exists, shown or not.
    virtual std::vector<MatchInput*> matches() = 0;
};

}  // namespace kestrova::input
