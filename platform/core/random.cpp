#include "platform/core/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

int random::range(int lo, int hi) {
    if (lo == hi) return lo;
    if (lo < hi) return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
    return std::uniform_int_distribution<int>(hi + 1, lo)(gen_);
}

float random::range(float lo, float hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return std::isfinite(lo) ? lo : 0.0f;
    if (lo > hi) std::swap(lo, hi);
    // 24 random bits over [0, 2^24] so that both ends can come up. Worked in double so that a
    // span wider than the float range stays finite, and clamped so rounding never leaves it.
    auto bits = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(gen_);
    double t = static_cast<double>(bits) / static_cast<double>(1u << 24);
    double v = static_cast<double>(lo) + (static_cast<double>(hi) - static_cast<double>(lo)) * t;
    return std::clamp(static_cast<float>(v), lo, hi);
}

vec3 random::inside_unit_sphere() {
    for (;;) {
        vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine
