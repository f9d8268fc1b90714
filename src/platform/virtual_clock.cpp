/*
 * Steps the clock from one due tick to the next until none is left up to the target, looking
 * through the timers afresh after each tick because a tick may change them.
 */
#include "virtual_clock.h"

#include <algorithm>
#include <tuple>

namespace kestrova::platform {

void VirtualClock::advance(std::int64_t ms) {
    const std::int64_t target = now_ + std::max<std::int64_t>(0, ms);
    while (!isShutDown()) {
        TimerId next = 0;
        const Timer* best = nullptr;
        for (const auto& [id, t] : timers_) {
            if (!t.active || t.running || t.due > target) continue;
            if (!best || std::tie(t.due, t.order, id) < std::tie(best->due, best->order, next)) {
                best = &t;
                next = id;
            }
        }
        if (!best) break;
        // A nested advance may already have passed this instant.
        now_ = std::max(now_, best->due);
        fire(next);
    }
    now_ = std::max(now_, target);
}

}  // namespace kestrova::platform
