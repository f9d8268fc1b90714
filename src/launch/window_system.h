#pragma once
// Which window system the game asks Qt for. On a Wayland desktop Qt takes Wayland, where a match
// wakes the game six to eleven times as often as on X (Qt's Wayland client reads and hands on the
// compositor's events on threads of its own, and waits for the compositor at every picture), and
// where a compositor that draws no frames around Wayland windows (GNOME's mutter, weston) leaves
// them in Qt's own makeshift frame, neither centred nor kept in order. Where the desktop has an X
// server beside it (Xwayland) and draws its screens at scale 1, the game goes through that
// instead: framed, placed and woken as on X. At another scale it stays on Wayland, where Qt draws
// it crisp (an X window there would be drawn at scale 1, and enlarged). A player's own choice
// (-platform, QT_QPA_PLATFORM) stands. A Wayland session whose compositor cannot be reached (a
// WAYLAND_DISPLAY or XDG_SESSION_TYPE left over beside a working X display) goes through X too,
// rather than have Qt try Wayland first and say it failed.

namespace kestrova::launch {

// What the choice rests on.
struct WindowSystemFacts {
    bool chosenByPlayer = false;    // -platform on the command line, or QT_QPA_PLATFORM set
    bool waylandSession = false;    // WAYLAND_DISPLAY, or XDG_SESSION_TYPE=wayland
    bool xServer = false;           // DISPLAY: the desktop's X server
    bool scaled = false;            // the compositor draws a screen at a scale other than 1
    bool compositorReached = true;  // the compositor answered (a stale WAYLAND_DISPLAY does not)
};

// The platform plugin to ask Qt for ("xcb"), or null for Qt's own choice.
const char* platformFor(const WindowSystemFacts& facts);

// Reads the facts of the session the program starts in (asking the Wayland compositor only where
// the answer matters) and sets QT_QPA_PLATFORM when the game goes through X. Before any thread
// starts: it changes the environment.
void chooseWindowSystem(int argc, char* argv[]);

// Whether libwayland's own lines on stderr (a runtime folder it cannot use, a compositor it cannot
// reach) are held back: while the game looks for a window system, its one line says what failed.
void quietWaylandLog(bool quiet);

}  // namespace kestrova::launch
