#pragma once
// The one seedable random generator of a world. Same seed, same calls: same numbers.

#include <cstdint>
#include <random>

#include "platform/core/math.h"

namespace engine {

class random {
public:
    explicit random(std::uint64_t seed = 0) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }

    /// Integer in [lo, hi) ; lo when lo == hi; with lo > hi, in (hi, lo].
    int range(int lo, int hi);
    /// Float in [lo, hi], both ends included (either order).
    float range(float lo, float hi);
    /// Float in [0, 1].
    float value() { return range(0.0f, 1.0f); }
    /// Uniform point inside the unit sphere.
    vec3 inside_unit_sphere();

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
