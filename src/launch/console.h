#pragma once
// Where the program's few lines of text go (--help, --version, the one-line reasons it cannot
// start). On Linux to the standard streams as they are. A Windows program of the desktop starts
// with none: started from a command prompt, it writes to that prompt's console, unless its output
// is sent elsewhere (a file, a pipe), which it keeps.

namespace kestrova::launch {

// Called first thing in main(), before anything is written.
void reachConsole();

}  // namespace kestrova::launch
