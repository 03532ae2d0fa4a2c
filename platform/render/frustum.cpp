/*
 * Turns a matrix into six inward-facing planes, then rejects a box once any one plane has it
 * wholly outside.
 */
#include "platform/render/frustum.h"

namespace engine {

frustum::frustum(const mat4& m) {
    // Rows of the matrix (glm is column-major: m[col][row]).
    auto row = [&](int r) { return vec4{m[0][r], m[1][r], m[2][r], m[3][r]}; };
    vec4 x = row(0), y = row(1), z = row(2), w = row(3);
    planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (vec4& p : planes_) {
        float l = glm::length(vec3(p));
        if (l > 0)
            p /= l;
    }
}

bool frustum::intersects(const bounds& b) const {
    for (const vec4& p : planes_) {
        vec3 n{p};
        // The box's half-size along n: extents (1, 2, 0) with n (0.6, -0.8, 0) give 0.6 + 1.6 =
        // 2.2.
        float r = glm::dot(glm::abs(n), b.extents);
        if (glm::dot(n, b.center) + p.w < -r)
            return false;
    }
    return true;
}

bool frustum::meets_sweep(const bounds& b, vec3 direction) const {
    for (const vec4& p : planes_) {
        vec3 n{p};
        float r = glm::dot(glm::abs(n), b.extents);
        // Swept inward, an outside box eventually crosses this plane, so only a parallel or
        // outward sweep is rejected.
        if (glm::dot(n, b.center) + p.w < -r && glm::dot(n, direction) <= 0)
            return false;
    }
    return true;
}

}  // namespace engine
