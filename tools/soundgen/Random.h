#pragma once
// The synthesiser's only source of chance: a seeded generator with a fixed algorithm,
// so a recipe renders to the same samples on every machine and library.
#include <cstdint>

#include "engine/time/SplitMix.h"

namespace soundgen {

class Rng {
public:
    explicit Rng(uint64_t seed) : mix_(seed) {}

    uint64_t next() { return mix_.Next(); }
    // Uniform in [0, 1).
    double unit() { return mix_.UnitDouble(); }
    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // Uniform in [-1, 1).
    double bipolar() { return 2.0 * unit() - 1.0; }

private:
    engine::SplitMix mix_;
};

}  // namespace soundgen
