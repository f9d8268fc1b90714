#pragma once
// A scripted random source for tests: returns the given numbers in turn (the last one repeats)
// and counts reseeds.
#include <utility>
#include <vector>

#include "match/random_source.h"

namespace kestrova::test {

class FixedRandom : public RandomSource {
public:
    explicit FixedRandom(std::vector<double> values = {0.0}) : values_(std::move(values)) {}
    double next() override {
        ++draws;
        const double v = values_[index_];
        if (index_ + 1 < values_.size()) ++index_;
        return v;
    }
    void reseedFromClock() override { ++reseeds; }

    int draws = 0;
    int reseeds = 0;

private:
    std::vector<double> values_;
    std::size_t index_ = 0;
};

}  // namespace kestrova::test
