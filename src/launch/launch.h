#pragma once
// Launching the program: its identity, its command line and its connection to the window system.
#include <QApplication>
#include <QStringList>
#include <memory>
#include <optional>

namespace kestrova::launch {

class SessionForQt;

// Names the program to Qt: name, organisation, version and the desktop entry's id, by which a
// Wayland compositor finds the window's icon. Called first, before anything asks for them.
void setIdentity();

// Where memory runs out (an allocation or a thread refused, as under a tight `ulimit -v`), the
// program ends with one line saying so and status 1, not an abort and a core dump. From the
// start, for what is thrown; from openApplication() on, for Qt's threads too.
void endCleanlyWhenOutOfMemory();

// Answers --help and --version, which need no window system: packaging tools run them on build
// machines; and refuses, with the usage and status 2, any argument the game does not take (it
// takes none but Qt's own options: -platform, -display, -style, ...), before any window system
// is asked for, so that a wrong argument is named as such with or without one. Returns the exit
// status where the program ends here.
std::optional<int> answerCommandLine(int& argc, char* argv[]);

// Connects to the window system. Where no graphical session can be reached, says so in one line
// on stderr and ends the program with status 1 instead of Qt's abort.
std::unique_ptr<QApplication> openApplication(int& argc, char* argv[], const SessionForQt& session);

}  // namespace kestrova::launch
