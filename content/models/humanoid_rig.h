#pragma once
// The humanoid character rig: a doll of primitive parts (pelvis, torso, head with hair and eyes,
// two-part arms, hands, two-part legs, feet) built as engine objects under a rig root. Every
// part hangs on its joint, so turning a joint swings the part and all below it; the clips in
// humanoid_clips.h animate these joints by their paths. The figure stands with its feet at
// the root's origin, faces +Z and is about 1.9 units tall. "CapPoint" (top of the head) and
// "WingsPoint" (upper back) are empty objects for cosmetic items to be parented to.

#include "platform/core/world.h"

namespace content::models {

/// Joint paths from the rig root: the names clips animate. Left is -X.
namespace joints {
inline constexpr const char* hips = "Hips";
inline constexpr const char* spine = "Hips/Spine";
inline constexpr const char* head = "Hips/Spine/Head";
inline constexpr const char* upper_arm_l = "Hips/Spine/UpperArm.L";
inline constexpr const char* lower_arm_l = "Hips/Spine/UpperArm.L/LowerArm.L";
inline constexpr const char* hand_l = "Hips/Spine/UpperArm.L/LowerArm.L/Hand.L";
inline constexpr const char* upper_arm_r = "Hips/Spine/UpperArm.R";
inline constexpr const char* lower_arm_r = "Hips/Spine/UpperArm.R/LowerArm.R";
inline constexpr const char* hand_r = "Hips/Spine/UpperArm.R/LowerArm.R/Hand.R";
inline constexpr const char* upper_leg_l = "Hips/UpperLeg.L";
inline constexpr const char* lower_leg_l = "Hips/UpperLeg.L/LowerLeg.L";
inline constexpr const char* foot_l = "Hips/UpperLeg.L/LowerLeg.L/Foot.L";
inline constexpr const char* upper_leg_r = "Hips/UpperLeg.R";
inline constexpr const char* lower_leg_r = "Hips/UpperLeg.R/LowerLeg.R";
inline constexpr const char* foot_r = "Hips/UpperLeg.R/LowerLeg.R/Foot.R";
inline constexpr const char* cap_point = "Hips/Spine/Head/CapPoint";
inline constexpr const char* wings_point = "Hips/Spine/WingsPoint";
}  // namespace joints

/// Height of the hip joint above the feet in the rest pose.
inline constexpr float hip_height = 1.0f;

/// The colours of one figure (RGBA, 0..1), so that every bot can look different.
struct humanoid_look {
    engine::vec4 skin{0.95f, 0.77f, 0.62f, 1};
    engine::vec4 hair{0.18f, 0.12f, 0.08f, 1};
    engine::vec4 shirt{0.11f, 0.52f, 0.42f, 1};
    engine::vec4 shorts{0.09f, 0.36f, 0.30f, 1};
    engine::vec4 boots{0.92f, 0.92f, 0.9f, 1};
    engine::vec4 eyes{0.06f, 0.06f, 0.08f, 1};
};

struct humanoid_rig {
    engine::handle<engine::object> root;
    engine::handle<engine::object> hips;
    engine::handle<engine::object> head;
    engine::handle<engine::object> cap_point;
    engine::handle<engine::object> wings_point;
};

/// Builds the joints, parts (each with a mesh renderer) and attachment points under `root`.
/// Meshes are shared by every rig; each rig gets its own materials, named "Skin", "Hair",
/// "Shirt", "Shorts", "Boots" and "Eyes". Building twice on one root adds a second figure.
humanoid_rig build_humanoid(engine::object& root, const humanoid_look& look = {});

}  // namespace content::models
