#pragma once
// The program's pseudo-random source: a 64-bit generator (SplitMix64) that draws uniform numbers
// in [0, 1) and reseeds from the scheduler's clock, so runs on the virtual clock repeat exactly.
#include <cstdint>

#include "match/random_source.h"
#include "scheduler.h"

namespace kestrova::timing {

class ClockRandom : public RandomSource {
public:
    explicit ClockRandom(const Scheduler& clock, std::uint64_t seed = 0x4b657374726f7661ULL)
        : clock_(clock), state_(seed) {}

    double next() override;
    void reseedFromClock() override;

private:
    const Scheduler& clock_;
    std::uint64_t state_;
};

}  // namespace kestrova::timing
