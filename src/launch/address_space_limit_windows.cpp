#include "launch.h"

namespace kestrova::launch {

// Windows sets no address-space limit on a program that a player starts (ulimit -v has no
// counterpart there short of a job object, which nothing puts the game in).
std::optional<unsigned long long> addressSpaceLimitKiB() { return std::nullopt; }

}  // namespace kestrova::launch
