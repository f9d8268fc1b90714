#pragma once
// What starting the game takes of the limits the system sets on a process (ulimit): address
// space, data, stack, open files and threads. Where a limit is too tight for the start, the game
// says so in one line and ends with status 1 before anything fails halfway through: Qt waiting
// for a thread that never started, fontconfig reading on past an allocation that failed, or Qt
// aborting for a wake-up pipe it could not make.
#include <QString>
#include <optional>
#include <string>

namespace kestrova::launch {

// The stack every thread started from now on gets, whatever the main thread's limit (ulimit -s):
// the threads of the game, Qt (its X reader, its D-Bus connection) and SDL need far less, and
// one as large as the main thread's limit (8 MiB by default) would take address space that a
// tight `ulimit -v` leaves too little of; one as small as a tight `ulimit -s` would overflow in
// fontconfig's parsing of its configuration.
inline constexpr unsigned long kThreadStackBytes = 1024 * 1024;
void sizeThreadStacks();

// The one line that says the main thread's stack limit (ulimit -s) is too small for the start,
// or nothing. Called first thing: a limit of a few pages leaves no room to do much else.
std::optional<std::string> tooSmallStack();

// The one line that says why the limits set on the program are too tight for it to start, or
// nothing where they leave room enough. Called first thing, with nothing of the start made yet:
// the room it looks for is what the start takes from there.
std::optional<std::string> tooTightLimit();

// Whether a limit on memory is set: address space (ulimit -v) or data (ulimit -d).
bool memoryLimited();

// What a failed allocation or thread is put down to: "not enough memory", and the limit that is
// set (ulimit -v or -d), if one is.
std::string notEnoughMemory();

// Whether Qt's message says it could not start a thread; Qt would go on and wait for it forever.
bool isThreadRefused(const QString& message);

}  // namespace kestrova::launch
