#include "window_system.h"

namespace kestrova::launch {

// Windows has one window system: Qt's windows platform plugin, which the program carries.
void chooseWindowSystem(int, char*[]) {}

void quietWaylandLog(bool) {}

}  // namespace kestrova::launch
