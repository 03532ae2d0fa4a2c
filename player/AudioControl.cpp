/*
 * Turns the character's movement into one-shot sounds on a source it borrows rather than owns. The
 * source is looked up on enable; the walker, animator and mover are looked up on start, where the
 * three event callbacks are also attached. From then on the frame update passes the speed along
 * the ground to the footstep logic, while the callbacks handle jumps, landings and checkpoints.
 * Playback goes through PlayOnce, which drops the request when the source or the clip is empty.
 */
#include "player/AudioControl.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/mover.h"
#include "player/Controller.h"
#include "shell/MusicManager.h"

namespace {
constexpr float kMinStepSpeed = 0.05f;
}

void AudioControl::on_enable() {
    const engine::object* service = world().find_with_tag("SoundStepTag");
    const MusicManager* music = service ? service->get_component<MusicManager>() : nullptr;
    if (!music) return;
    for (const auto& s : music->Sounds) {
        engine::audio_source* source = s.get();
        if (source && source->object().name() == "StepsSound") {
            audioSource = source;
            return;
        }
    }
}

void AudioControl::start() {
    controller = object().get_component<Controller>();
    animator = object().get_component_in_children<engine::animator>();
    mover = object().get_component<engine::mover>();
    if (Controller* c = controller.get()) {
        c->OnLand.add(*this, [this](engine::vec3 v) { OnLand(v); });
        c->OnJump.add(*this, [this](engine::vec3 v) { OnJump(v); });
        c->OnCheckPoint.add(*this, [this](engine::vec3 v) { OnCheckPoint(v); });
    }
    if (!animator) useAnimationBasedFootsteps = false;
}

void AudioControl::update() {
    const Controller* c = controller.get();
    if (!c) return;
    const engine::vec3 up = engine::normalized(transform().up());
    FootStepUpdate(engine::magnitude(engine::project_on_plane(c->GetVelocity(), up)));
}

bool AudioControl::CanStep(float movementSpeed) const {
    const engine::mover* m = mover.get();
    return movementSpeed > kMinStepSpeed && m && m->is_grounded();
}

void AudioControl::FootStepUpdate(float movementSpeed) {
    if (useAnimationBasedFootsteps) {
        const engine::animator* a = animator.get();
        if (!a) return;
        const float f = a->get_float("FootStep");
        // Zero belongs to both sides, so a curve reading 0.3, 0, 0.3 gives a step on the way back
        // up.
        const bool crossed = (f > 0 && currentFootStepValue <= 0) || (f < 0 && currentFootStepValue >= 0);
        if (crossed && CanStep(movementSpeed)) PlayFootstepSound(movementSpeed);
        // Stored even when CanStep refuses, so a crossing in mid-air is used up and not replayed
        // on landing.
        currentFootStepValue = f;
        return;
    }
    currentFootstepDistance += time().delta_time() * movementSpeed;
    if (currentFootstepDistance > footstepDistance) {
        if (CanStep(movementSpeed)) PlayFootstepSound(movementSpeed);
        // The excess is dropped: at 0.06 units a frame the fourth frame reaches 0.24, and counting
        // restarts from 0.
        currentFootstepDistance = 0;
    }
}

void AudioControl::PlayFootstepSound(float) {
    engine::audio_source* source = audioSource.get();
    if (!source || footStepClips.empty()) return;
    const int index = random().range(0, static_cast<int>(footStepClips.size()));
    source->set_pitch(random().range(0.9f, 1.2f));
    // With the default 0.1 volume and 0.2 range the step plays between 0.08 and 0.12.
    const float spread = random().range(-relativeRandomizedVolumeRange, relativeRandomizedVolumeRange);
    PlayOnce(footStepClips[static_cast<std::size_t>(index)], audioClipVolume * (1 + spread));
}

void AudioControl::PlayOnce(const engine::audio_clip_ptr& clip, float volume) {
    engine::audio_source* source = audioSource.get();
    if (source && clip) source->play_one_shot(clip, volume);
}

void AudioControl::OnLand(engine::vec3 v) {
    // The speed along up is negative when falling: -3 is too soft for the default threshold of 5,
    // -7 plays.
    if (engine::dot(v, engine::normalized(transform().up())) > -landVelocityThreshold) return;
    PlayOnce(landClip, audioClipVolume);
}

void AudioControl::OnJump(engine::vec3) { PlayOnce(jumpClip, audioClipVolume); }

void AudioControl::OnCheckPoint(engine::vec3) {
    // Footsteps leave their random pitch on the source, so it is reset before this clip.
    if (engine::audio_source* source = audioSource.get()) source->set_pitch(1);
    PlayOnce(checkPointClip, audioClipVolume);
}
