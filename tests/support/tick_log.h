#pragma once
// What the timer tests share: the instants at which a timer ticked, and which timer ticked when.
#include <QMetaType>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "timing/scheduler.h"

namespace kestrova::test {

using Times = std::vector<std::int64_t>;

// The instants at which a timer ticked.
struct Recorder {
    Times times;
    timing::Scheduler::Tick at(const timing::Scheduler& clock) {
        return [this, &clock] { times.push_back(clock.nowMs()); };
    }
};

// Which timer ticked when, across several timers of one clock.
using Log = std::vector<std::pair<std::int64_t, std::string>>;

inline timing::Scheduler::Tick logTo(Log& log, const timing::Scheduler& clock, std::string name) {
    return [&log, &clock, name = std::move(name)] { log.emplace_back(clock.nowMs(), name); };
}

// from, from + step, ... up to `to`.
inline Times every(std::int64_t from, std::int64_t step, std::int64_t to) {
    Times t;
    for (std::int64_t v = from; v <= to; v += step) t.push_back(v);
    return t;
}

inline Times operator+(Times a, const Times& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace kestrova::test

Q_DECLARE_METATYPE(kestrova::test::Times)
