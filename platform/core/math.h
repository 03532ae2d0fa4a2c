#pragma once
// Vectors, rotations and the small helpers the game uses, on GLM.
// Coordinates: Y up, +Z forward, +X right (left-handed). Angles are degrees at this API.
// Euler angles apply Z, then X, then Y. Every helper is safe on zero or degenerate input:
// it returns zero or the identity, never NaN.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace engine {

using vec2 = glm::vec2;
using vec3 = glm::vec3;
using vec4 = glm::vec4;
using quat = glm::quat;
using mat4 = glm::mat4;
// Every translation unit must see the same packed layout (no alignment switch may change it).
static_assert(sizeof(vec3) == 3 * sizeof(float) && sizeof(quat) == 4 * sizeof(float));

inline constexpr vec3 vec3_up{0, 1, 0};
inline constexpr vec3 vec3_forward{0, 0, 1};
inline constexpr vec3 vec3_right{1, 0, 0};
inline const quat quat_identity{1, 0, 0, 0};

/// Rotation from Euler angles in degrees (Z, then X, then Y).
quat euler(vec3 degrees);
inline quat euler(float x, float y, float z) { return euler(vec3{x, y, z}); }
/// Euler angles in degrees, each in [0, 360).
vec3 euler_angles(quat q);
/// Rotation of `degrees` around `axis` (a zero axis gives the identity).
quat angle_axis(float degrees, vec3 axis);
/// Rotation that turns +Z to `forward` with +Y as close to `up` as possible.
/// A zero `forward` gives the identity; `forward` parallel to `up` keeps world +X as the right
/// vector (the limit of looking almost straight up or down from a level forward).
quat look_rotation(vec3 forward, vec3 up = vec3_up);
/// Shortest rotation taking direction `from` to direction `to`.
quat from_to_rotation(vec3 from, vec3 to);

/// Unit vector, or zero for vectors shorter than 1e-5.
vec3 normalized(vec3 v);
vec2 normalized(vec2 v);
float magnitude(vec3 v);
float distance(vec3 a, vec3 b);
float dot(vec3 a, vec3 b);
vec3 cross(vec3 a, vec3 b);
/// Unsigned angle in degrees between two directions, 0 when either is zero.
float angle(vec3 from, vec3 to);
/// Angle in degrees from `from` to `to`, signed by the direction of `axis`.
float signed_angle(vec3 from, vec3 to, vec3 axis);
/// Angle in degrees between two rotations.
float angle(quat a, quat b);
vec3 project(vec3 v, vec3 on_normal);
vec3 project_on_plane(vec3 v, vec3 plane_normal);
vec3 move_towards(vec3 current, vec3 target, float max_delta);
float move_towards(float current, float target, float max_delta);
quat rotate_towards(quat from, quat to, float max_degrees);
/// Interpolations with `t` clamped to [0, 1].
float lerp(float a, float b, float t);
vec3 lerp(vec3 a, vec3 b, float t);
quat nlerp(quat a, quat b, float t);
quat slerp(quat a, quat b, float t);
/// Interpolation with `t` not clamped.
vec3 lerp_unclamped(vec3 a, vec3 b, float t);
float clamp01(float v);
/// Angle difference in degrees, in (-180, 180].
float delta_angle(float current, float target);
float move_towards_angle(float current, float target, float max_delta);

/// Invariant-locale number formats used by labels and log lines.
std::string format_fixed(float v, int decimals);             // "12.5" with decimals = 1
std::string format_padded(float v, int int_digits, int decimals);  // "05.20" for ("00.00")
std::string format_vec3(vec3 v);                              // "(x.xx, y.yy, z.zz)"

}  // namespace engine
