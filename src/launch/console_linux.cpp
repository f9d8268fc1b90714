#include "console.h"

namespace kestrova::launch {

void reachConsole() {}

}  // namespace kestrova::launch
