/*
 * Scrambles a copy of a stepping 64-bit counter, which alone fixes the draws that follow.
 */
#include "clock_random.h"

namespace kestrova::timing {

double ClockRandom::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;  // 53 random bits: 0 <= r < 1
}

// Reseeds at the same instant repeat the same draws.
void ClockRandom::reseedFromClock() { state_ = static_cast<std::uint64_t>(clock_.nowMs()); }

}  // namespace kestrova::timing
