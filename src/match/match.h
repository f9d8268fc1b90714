#pragma once
// The rules of a match: one function per command and per timer tick. They change the
// state they are given and nothing else; timers, windows and the clock belong to the caller.
#include <cstdint>

#include "match_state.h"
#include "random_source.h"

namespace kestrova {

// A fresh match state for a window of the given kind, as its creation step leaves it.
// Also sets the shared seconds counter to 90. The caller starts the clock timer (2000 ms).
MatchState createMatch(MatchKind kind, std::int16_t& timeRemaining);

// New Game: pieces, speeds, counts, clock and flags back to the start, and the match runs.
// The caller restarts the clock timer with 2000 ms. A one-player match also reseeds the random
// source from the clock and rolls its tactic, 1-3. The Pause menu caption is left as it is.
void newGame(MatchState& s, std::int16_t& timeRemaining, RandomSource& random);

// Pause / Continue, decided by the menu caption alone.
void pauseCommand(MatchState& s);

// The match half of Exit: New Game, then paused. The caller shows the start-up screen first
// and hides the window after.
void exitMatch(MatchState& s, std::int16_t& timeRemaining, RandomSource& random);

// Movement tick (every 10 ms): step each piece 240 twips for every flag that reads "Down",
// Blue first (up, down, left, right), then Red, within the limits. Nothing while paused.
void movementTick(MatchState& s);

// Ball tick (every 40 ms): goal lines, side lines, then flight unless paused.
// Returns true when a goal was scored.
bool ballTick(MatchState& s, RandomSource& random);

// Ball tap (every 1 ms): a player on one of the eight cells around the ball sends it straight
// away from itself. Red's tests run first, then Blue's, so Blue wins a simultaneous touch.
void ballTapTick(MatchState& s);

struct ClockTick {
    bool counted = false;    // a second was counted: the caller re-times the clock to 1000 ms
    bool matchOver = false;  // the count reached 0 (or below): the match is paused, show the result
};

// Clock tick: counts the shared seconds down while the match runs.
ClockTick clockTick(MatchState& s, std::int16_t& timeRemaining);

// How a match ended, as its result message tells it: who won, and the two counts, the winner's
// first (in a tie, Red's first). The program words it.
struct MatchResult {
    enum class Outcome {
        Tie,
        ComputerWon,  // one-player: the opponent (Red) won
        PlayerWon,    // one-player: the human (Blue) won
        RedWon,       // two-player
        BlueWon,
    };
    Outcome outcome = Outcome::Tie;
    int first = 0;
    int second = 0;

    friend bool operator==(const MatchResult&, const MatchResult&) = default;
};

// The result for the current counts.
MatchResult matchResult(const MatchState& s);

// The three kick-off places and speed.
void resetToKickOff(MatchState& s);

// Virtual key codes the match windows handle.
namespace keycode {
inline constexpr int kEsc = 27;
inline constexpr int kCtrl = 17;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kA = 65;
inline constexpr int kD = 68;
inline constexpr int kS = 83;
inline constexpr int kW = 87;
}  // namespace keycode

// What a key asks of the window beyond the flags it writes.
enum class KeyAction { None, Exit, ShowDirection, HideDirection };

// Key down / key up: the arrow keys drive Blue in both windows, W A S D drive Red in the
// two-player window; in the one-player window releasing W A S D clears the computer's flag.
// `source` holds or lets go of the flag; the flag stays "Down" while another source holds it.
KeyAction keyDown(MatchState& s, int keyCode, InputSource source = input_source::kKeyboard);
KeyAction keyUp(MatchState& s, int keyCode, InputSource source = input_source::kKeyboard);

// A source went away (a controller was unplugged): the flags it held go "Up" unless another
// source still holds them.
void releaseInput(MatchState& s, InputSource source);

// The window lost the keyboard focus: no key-up will arrive for keys held now, and controllers
// are not read until it is back, so every flag that humans hold goes back to "Up" (the
// computer's flags in the one-player window stay).
void releaseHumanKeys(MatchState& s);

}  // namespace kestrova
