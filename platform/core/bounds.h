#pragma once
// An axis-aligned box in world or local space, kept as centre and half-extents.

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/math.h"

namespace engine {

struct bounds {
    vec3 center{0};
    vec3 extents{0};

    vec3 min() const { return center - extents; }
    vec3 max() const { return center + extents; }
    vec3 size() const { return extents * 2.0f; }
    static bounds from_min_max(vec3 lo, vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }

    /// The box that holds this box after `m` (an affine matrix) is applied to it.
    bounds transformed(const mat4& m) const {
        vec3 c = vec3(m * vec4(center, 1.0f));
        vec3 e{0};
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row)
                e[row] += std::abs(m[col][row]) * extents[col];
        return {c, e};
    }
    /// Grows to hold `other`.
    void encapsulate(const bounds& other) {
        vec3 lo = glm::min(min(), other.min()), hi = glm::max(max(), other.max());
        *this = from_min_max(lo, hi);
    }
    bool contains(vec3 p) const {
        vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    /// How far along the unit ray from `origin` it leaves the box (0 or more), or -1 when the
    /// ray misses the box.
    float ray_exit_distance(vec3 origin, vec3 dir) const {
        const vec3 lo = min(), hi = max();
        float t0 = 0, t1 = std::numeric_limits<float>::infinity();
        for (int i = 0; i < 3; ++i) {
            if (std::abs(dir[i]) < 1e-12f) {
                if (origin[i] < lo[i] || origin[i] > hi[i]) return -1;
                continue;
            }
            float a = (lo[i] - origin[i]) / dir[i], b = (hi[i] - origin[i]) / dir[i];
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            if (t0 > t1) return -1;
        }
        return t1;
    }
};

}  // namespace engine
