/*
 * Implements the vector, rotation, interpolation and number-format helpers on top of GLM. Angles
 * are degrees at the interface and radians inside the trigonometry. Several helpers pass
 * directions through normalized, which turns anything shorter than kEpsilon into an exact zero
 * vector, and test for that zero before building a rotation. The stepping helpers rest on the
 * measuring ones: rotate_towards on angle and slerp, move_towards_angle on delta_angle and
 * move_towards.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {
constexpr float kEpsilon = 1e-5f;
constexpr float kDeg = 57.29577951308232f;
constexpr float kRad = 0.017453292519943295f;

float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative remainder such as -1e-9 rounds to exactly 360 when 360 is added; this brings
    // it back to 0 and keeps the result below 360.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

quat euler(vec3 d) {
    quat qx = glm::angleAxis(d.x * kRad, vec3{1, 0, 0});
    quat qy = glm::angleAxis(d.y * kRad, vec3{0, 1, 0});
    quat qz = glm::angleAxis(d.z * kRad, vec3{0, 0, 1});
    return qy * qx * qz;
}

vec3 euler_angles(quat q) {
    // Decompose R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; element (row r, col c) = m[c][r].
    float r12 = m[2][1];  // row 1, col 2
    // In this decomposition r12 is -sin(x). Rounding can push it just past 1, where asin would
    // return NaN.
    float sx = std::clamp(-r12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Only at the pole itself are yaw and roll one axis; just short of it atan2 still resolves
    // both from the small cos(x) terms.
    if (std::abs(sx) < 1.0f - 1e-6f) {
        y = std::atan2(m[2][0], m[2][2]);  // r02, r22
        z = std::atan2(m[0][1], m[1][1]);  // r10, r11
    } else {
        // Gimbal lock: fold all yaw into y.
        z = 0;
        // With roll taken as 0 the first matrix column is (cos y, 0, -sin y), so these two
        // elements give the yaw.
        y = std::atan2(-m[0][2], m[0][0]);  // -r20, r00
    }
    return {wrap360(x * kDeg), wrap360(y * kDeg), wrap360(z * kDeg)};
}

quat angle_axis(float degrees, vec3 axis) {
    vec3 a = normalized(axis);
    if (a == vec3{0}) return quat_identity;
    return glm::angleAxis(degrees * kRad, a);
}

quat look_rotation(vec3 forward, vec3 up) {
    vec3 f = normalized(forward);
    if (f == vec3{0}) return quat_identity;
    vec3 r = glm::cross(normalized(up), f);
    // A zero `up` also ends here, because its cross product is zero too.
    if (glm::length(r) < kEpsilon) {
        // Looking straight along `up`: keep world +X (else +Z) as the right vector.
        r = vec3_right - f * glm::dot(vec3_right, f);
        // When `forward` itself lies along X, removing its X part leaves nothing, so Z takes over.
        if (glm::length(r) < kEpsilon) r = vec3_forward - f * glm::dot(vec3_forward, f);
    }
    r = glm::normalize(r);
    vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

quat from_to_rotation(vec3 from, vec3 to) {
    vec3 a = normalized(from), b = normalized(to);
    if (a == vec3{0} || b == vec3{0}) return quat_identity;
    float c = glm::dot(a, b);
    if (c > 1 - 1e-6f) return quat_identity;
    // Opposite directions have a zero cross product and would make s below zero or nearly so. Any
    // perpendicular axis gives a valid half turn; the second try covers `from` lying along X.
    if (c < -1 + 1e-6f) {
        vec3 axis = glm::cross(vec3{1, 0, 0}, a);
        if (glm::length(axis) < kEpsilon) axis = glm::cross(vec3{0, 1, 0}, a);
        return glm::angleAxis(3.14159265358979f, glm::normalize(axis));
    }
    vec3 axis = glm::cross(a, b);
    // By the half-angle identity s is 2cos(angle/2), so s/2 is w and dividing the cross product by
    // s leaves axis * sin(angle/2). At 90 degrees c = 0, s = 1.414 and w = 0.707.
    float s = std::sqrt((1 + c) * 2);
    return glm::normalize(quat{s * 0.5f, axis.x / s, axis.y / s, axis.z / s});
}

vec3 normalized(vec3 v) {
    float l = glm::length(v);
    return l < kEpsilon ? vec3{0} : v / l;
}
vec2 normalized(vec2 v) {
    float l = glm::length(v);
    return l < kEpsilon ? vec2{0} : v / l;
}
float magnitude(vec3 v) { return glm::length(v); }
float distance(vec3 a, vec3 b) { return glm::length(a - b); }
float dot(vec3 a, vec3 b) { return glm::dot(a, b); }
vec3 cross(vec3 a, vec3 b) { return glm::cross(a, b); }

float angle(vec3 from, vec3 to) {
    vec3 a = normalized(from), b = normalized(to);
    if (a == vec3{0} || b == vec3{0}) return 0;
    return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)) * kDeg;
}

float signed_angle(vec3 from, vec3 to, vec3 axis) {
    float a = angle(from, to);
    float s = glm::dot(axis, glm::cross(from, to));
    // An axis perpendicular to the turn, or a zero one, gives s = 0 and so a positive angle.
    return s < 0 ? -a : a;
}

float angle(quat a, quat b) {
    // q and -q are the same rotation, hence the absolute value; the cap at 1 keeps acos in its
    // domain.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // Differences below about 0.16 degrees read as 0, which also makes rotate_towards return its
    // target.
    return d > 1 - 1e-6f ? 0.0f : std::acos(d) * 2 * kDeg;
}

vec3 project(vec3 v, vec3 n) {
    float nn = glm::dot(n, n);
    // nn is a squared length, so it is compared with the squared epsilon. A zero normal yields
    // zero, and project_on_plane then returns v unchanged.
    if (nn < kEpsilon * kEpsilon) return vec3{0};
    return n * (glm::dot(v, n) / nn);
}
vec3 project_on_plane(vec3 v, vec3 n) { return v - project(v, n); }

vec3 move_towards(vec3 current, vec3 target, float max_delta) {
    vec3 d = target - current;
    float l = glm::length(d);
    // A negative max_delta steps away from the target; the epsilon test still prevents a division
    // by zero length.
    if (l <= max_delta || l < kEpsilon) return target;
    return current + d / l * max_delta;
}
float move_towards(float current, float target, float max_delta) {
    if (std::abs(target - current) <= max_delta) return target;
    return current + (target > current ? max_delta : -max_delta);
}
quat rotate_towards(quat from, quat to, float max_degrees) {
    float a = angle(from, to);
    if (a < 1e-4f) return to;
    return slerp(from, to, std::min(1.0f, max_degrees / a));
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
vec3 lerp(vec3 a, vec3 b, float t) { return a + (b - a) * clamp01(t); }
vec3 lerp_unclamped(vec3 a, vec3 b, float t) { return a + (b - a) * t; }
quat nlerp(quat a, quat b, float t) {
    t = clamp01(t);
    // Flipping the sign keeps the rotation but blends along the shorter arc.
    if (glm::dot(a, b) < 0) b = -b;
    quat r{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    float l = glm::length(r);
    return l < kEpsilon ? quat_identity : r / l;
}
quat slerp(quat a, quat b, float t) { return glm::normalize(glm::slerp(a, b, clamp01(t))); }

// From 350 to 10 the difference wraps from -340 to 20; from 10 to 350 it wraps to 340 and becomes
// -20.
float delta_angle(float current, float target) {
    float d = wrap360(target - current);
    return d > 180 ? d - 360 : d;
}
float move_towards_angle(float current, float target, float max_delta) {
    float d = delta_angle(current, target);
    if (-max_delta < d && d < max_delta) return target;
    // Steps along the unwrapped difference, so the result can leave [0, 360): 350 towards 10 by 15
    // gives 365.
    return move_towards(current, current + d, max_delta);
}

std::string format_fixed(float v, int decimals) {
    char buf[64];
    // The largest float has 39 integer digits; with sign, point and 9 decimals it still fits the
    // buffer.
    std::snprintf(buf, sizeof buf, "%.*f", std::clamp(decimals, 0, 9), std::isfinite(v) ? v : 0.0f);
    return buf;
}
std::string format_padded(float v, int int_digits, int decimals) {
    char buf[64];
    decimals = std::clamp(decimals, 0, 9);
    // The width covers the whole text, including the point and any minus sign: 2 and 2 digits give
    // width 5, so 5.2 prints as 05.20 and -5.2 as -5.20.
    int width = std::clamp(int_digits, 1, 20) + (decimals ? decimals + 1 : 0);
    std::snprintf(buf, sizeof buf, "%0*.*f", width, decimals, std::isfinite(v) ? v : 0.0f);
    return buf;
}
std::string format_vec3(vec3 v) {
    std::string s = "(";
    s += format_fixed(v.x, 2);
    s += ", ";
    s += format_fixed(v.y, 2);
    s += ", ";
    s += format_fixed(v.z, 2);
    s += ")";
    return s;
}

}  // namespace engine
