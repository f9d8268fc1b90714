#pragma once

namespace kestrova {

// The program's pseudo-random source, as the rules see it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number r with 0 <= r < 1.
    virtual double next() = 0;
    // Reseed from the clock. Which clock is the owner's business: the rules never read one.
    virtual void reseedFromClock() = 0;
};

}  // namespace kestrova
