#pragma once
// Which window system the game asks Qt for. Qt takes Wayland on a Wayland desktop; but where the
// compositor draws no frames around Wayland windows (GNOME's mutter, weston), a Wayland window
// wears Qt's own makeshift frame, with boxes the game does not ask for and a title cut short, and
// the desktop neither centres it nor keeps a modal screen above the one it blocks. There the game
// goes through the desktop's X server (Xwayland), whose windows the compositor frames and places
// as it does any other program's. A player's own choice (-platform, QT_QPA_PLATFORM) stands.

namespace kestrova::launch {

// What the choice rests on.
struct WindowSystemFacts {
    bool chosenByPlayer = false;     // -platform on the command line, or QT_QPA_PLATFORM set
    bool waylandSession = false;     // WAYLAND_DISPLAY, or XDG_SESSION_TYPE=wayland
    bool xServer = false;            // DISPLAY: the desktop's X server
    bool compositorFrames = true;    // the compositor offers to draw Wayland windows' frames
};

// The platform plugin to ask Qt for ("xcb"), or null for Qt's own choice.
const char* platformFor(const WindowSystemFacts& facts);

// Reads the facts of the session the program starts in (asking the Wayland compositor only
// where the answer matters) and sets QT_QPA_PLATFORM when the game goes through X. Before any
// thread starts: it changes the environment.
void chooseWindowSystem(int argc, char* argv[]);

}  // namespace kestrova::launch
