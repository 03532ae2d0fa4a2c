#pragma once
// Inside the clip builders: one function per motion, and the few helpers they share. Angles are
// Euler degrees on the joints (math.h): on a hanging limb -X swings it forward, +X back; on a
// knee +X bends the shin back; on an elbow -X brings the forearm forward; on the left arm -Z
// lifts it out sideways (+Z on the right); on the spine +X leans forward.

#include <vector>

#include "content/models/humanoid_clips.h"

namespace content::models::motions {

using engine::animation_clip;
using engine::vec3;
using key_list = std::vector<engine::keyframe<vec3>>;

/// The same pose on the other side of the body.
inline vec3 mirror(vec3 euler) { return {euler.x, -euler.y, -euler.z}; }

void rotate(animation_clip& c, const char* path, const key_list& keys);
void move(animation_clip& c, const char* path, const key_list& keys);
/// `keys` on the left joint, mirrored on the right one.
void rotate_both(animation_clip& c, const char* left, const char* right, const key_list& keys);
/// A looping track: `values` spread evenly over `length` and back to the first. The right
/// side of a gait is the left one mirrored and `shift` steps later.
void cycle(animation_clip& c, const char* path, const std::vector<vec3>& values, int shift = 0,
           bool mirrored = false);
void cycle_position(animation_clip& c, const char* path, const std::vector<vec3>& values);

void idle(animation_clip& c);
void walk(animation_clip& c, const std::string& foot_step);
void run(animation_clip& c, const std::string& foot_step);
void jump(animation_clip& c);
void fall(animation_clip& c);
void land(animation_clip& c);
void climb(animation_clip& c);
void die(animation_clip& c);
void shoot(animation_clip& c);
void aim(animation_clip& c);
void dance(animation_clip& c);
void attack(animation_clip& c);
void hit(animation_clip& c);

}  // namespace content::models::motions
