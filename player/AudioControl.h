#pragma once
// Plays the character's footsteps, jump, landing and checkpoint sounds from the walker. Each time
// it is switched on it borrows the shared source "StepsSound" of the sound service (the music
// manager on the object tagged "SoundStepTag"), when there is one. Footsteps follow the
// animator's "FootStep" curve (a step at each change of sign) or, without an animator, the
// distance walked; either way only while moving faster than 0.05 units/s on the ground.
//
// Expects a `Controller` on its object; without it, or without a source, nothing plays. A
// footstep needs at least one clip in `footStepClips`.

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"

namespace engine {
class animator;
class audio_source;
class mover;
}  // namespace engine
class Controller;

class AudioControl : public engine::component {
public:
    engine::handle<Controller> controller;
    engine::handle<engine::animator> animator;
    engine::handle<engine::mover> mover;
    engine::handle<engine::audio_source> audioSource;
    bool useAnimationBasedFootsteps = true;
    float landVelocityThreshold = 5;
    float footstepDistance = 0.2f;
    float currentFootstepDistance = 0;
    float currentFootStepValue = 0;
    float audioClipVolume = 0.1f;
    float relativeRandomizedVolumeRange = 0.2f;
    std::vector<engine::audio_clip_ptr> footStepClips;
    engine::audio_clip_ptr jumpClip;
    engine::audio_clip_ptr landClip;
    engine::audio_clip_ptr checkPointClip;

    void OnLand(engine::vec3 v);
    void OnJump(engine::vec3 v);
    void OnCheckPoint(engine::vec3 v);
    void FootStepUpdate(float movementSpeed);
    void PlayFootstepSound(float movementSpeed);

    void on_enable() override;
    void start() override;
    void update() override;

private:
    bool CanStep(float movementSpeed) const;
    void PlayOnce(const engine::audio_clip_ptr& clip, float volume);
};
