#include "resource_limits.h"

namespace kestrova::launch {

// Windows has no limits of this kind that a player sets on a program (ulimit has no counterpart
// there short of a job object, which nothing puts the game in): each thread's stack is the
// program's own choice, written into it by the linker, and memory runs out only where the
// machine's does.

void sizeThreadStacks() {}

std::optional<std::string> tooSmallStack() { return std::nullopt; }

std::optional<std::string> tooTightLimit() { return std::nullopt; }

bool memoryLimited() { return false; }

std::string notEnoughMemory() { return "not enough memory"; }

}  // namespace kestrova::launch
