/*
 * Reads the process's soft address-space limit, in whole KiB rounded down.
 */
#include "launch.h"

#include <sys/resource.h>

namespace kestrova::launch {

std::optional<unsigned long long> addressSpaceLimitKiB() {
    rlimit limit{};
    // A failed query counts as no limit.
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return static_cast<unsigned long long>(limit.rlim_cur / 1024);
}

}  // namespace kestrova::launch
