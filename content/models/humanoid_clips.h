#pragma once
// The humanoid rig's keyframed clips, one per motion. What a clip is called, and which events
// it carries, are tables handed in by the caller, so the player and every kind of bot build
// the same motions under the names their animators expect.
//
// Looping: idle, walk, run, fall, dance. The others play once and hold their last pose (die
// ends lying on the back). Walk and run carry a foot-step curve that changes sign at every
// footfall (positive from the left foot's, negative from the right's).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"

namespace content::models {

enum class humanoid_motion { idle, walk, run, jump, fall, land, die, climb, shoot, aim, dance, attack, hit };
inline constexpr std::size_t humanoid_motion_count = 13;

struct humanoid_clip_names {
    std::array<std::string, humanoid_motion_count> clip{"idle",  "walk",  "run",       "jump",  "fall",
                                                        "land",  "die",   "climb",     "shoot", "shoot-aim",
                                                        "dance", "attack", "hit"};
    /// The float parameter the foot-step curve drives.
    std::string foot_step_parameter = "FootStep";

    const std::string& operator[](humanoid_motion m) const { return clip[static_cast<std::size_t>(m)]; }
    std::string& operator[](humanoid_motion m) { return clip[static_cast<std::size_t>(m)]; }
};

/// An event to put on a motion's clip, at a fraction of its length.
struct clip_event_spec {
    humanoid_motion motion = humanoid_motion::shoot;
    float normalized_time = 0;
    std::string function;
};

/// A guard's shot: the muzzle flash, then the end of the shot.
inline const std::vector<clip_event_spec> guard_shot_events{
    {humanoid_motion::shoot, 0.25f, "ShowShootEffect"},
    {humanoid_motion::shoot, 0.95f, "ShootEnd"},
};
/// A melee swing: its sound, and the window in which the hit volumes hurt.
inline const std::vector<clip_event_spec> melee_attack_events{
    {humanoid_motion::attack, 0.2f, "PlayAttackSound"},
    {humanoid_motion::attack, 0.35f, "SetCanDamageTrue"},
    {humanoid_motion::attack, 0.7f, "SetCanDamageFalse"},
};

struct humanoid_clip_set {
    std::array<engine::clip_ptr, humanoid_motion_count> clips;

    const engine::clip_ptr& operator[](humanoid_motion m) const { return clips[static_cast<std::size_t>(m)]; }
    /// The clip with this name, or nullptr.
    engine::clip_ptr find(std::string_view name) const;
};

/// Builds every motion's clip. Event times outside [0, 1] are clamped.
humanoid_clip_set make_humanoid_clips(const humanoid_clip_names& names = {},
                                      const std::vector<clip_event_spec>& events = {});

/// One motion's clip, without events (tests, previews).
engine::animation_clip make_humanoid_clip(humanoid_motion m, const humanoid_clip_names& names = {});

}  // namespace content::models
