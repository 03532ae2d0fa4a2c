/*
 * Keeps a bot's animation and sounds in step with its navigation agent. Late updates compare the
 * playing clip with what the agent is doing, far from its goal, near it or crossing an off-mesh
 * link, and set a trigger when they differ. The flag canPlayStepSound carries the result to
 * PlayStepSound, while jumpTimer holds back a new choice during a jump. OnDieOnGlassBridge ends
 * all this and can hand the body over to physics.
 */
#include "challenge/glass_bridge/BotGlassesLevel.h"

#include "challenge/glass_bridge/GlassesLevelController.h"
#include "challenge/glass_bridge/GlassesLevelPlatform.h"
#include "platform/physics/rigid_body.h"

namespace {
constexpr float kWalkFromDistance = 2.0f;
constexpr float kJumpSeconds = 1.0f;
constexpr float kStepInterval = 0.35f;
constexpr float kStepPitchMin = 0.5f, kStepPitchMax = 0.8f;
constexpr const char* kWalkClip = "walk.002";
constexpr const char* kIdleClip = "idle.001";
constexpr const char* kJumpClip = "jump.001";

engine::audio_source* ChildSource(const engine::object& o, const char* name) {
    const engine::object* child = o.find_child(name);
    return child ? child->get_component<engine::audio_source>() : nullptr;
}
}  // namespace

void BotGlassesLevel::start() {
    BotCommon::start();
    agent = object().get_component<engine::nav_agent>();
    _glassesLevelController = world().find_component<GlassesLevelController>();
    StepSound = ChildSource(object(), "stepSound");
    jumpSound = ChildSource(object(), "jumpSound");
}

engine::nav_agent* BotGlassesLevel::AgentInBot() const {
    // An agent on the bot's own object wins over one on a child.
    if (auto* a = object().get_component<engine::nav_agent>()) return a;
    return object().get_component_in_children<engine::nav_agent>();
}

void BotGlassesLevel::late_update() {
    const float dt = time().delta_time();
    // Runs before the early returns, so the time since the last step also grows during jumps.
    _timerStep += dt;
    engine::nav_agent* a = agent.get();
    if (!a || !a->is_active_and_enabled()) return;
    if (isJump) {
        jumpTimer += dt;
        if (jumpTimer < kJumpSeconds) return;
        isJump = false;
    }
    engine::animator* anim = _animator.get();
    if (!anim) return;
    const std::string clip = anim->current_clip_name();
    // Without a clip name there is nothing to compare, so no trigger is set in this frame.
    if (clip.empty()) return;

    if (!a->is_on_off_mesh_link()) {
        // At 2.5 from the goal the bot walks; at exactly 2 it idles. The trigger is set again each
        // frame until the clip name changes.
        if (a->remaining_distance() > kWalkFromDistance) {
            if (clip != kWalkClip) {
                anim->set_trigger("walk");
                canPlayStepSound = true;
            }
        } else if (clip != kIdleClip) {
            anim->set_trigger("idle");
            canPlayStepSound = false;
            StopStepSound();
        }
    } else if (clip != kJumpClip) {
        isJump = true;
        jumpTimer = 0;
        anim->set_trigger("jump");
        canPlayStepSound = false;
        if (engine::audio_source* s = jumpSound.get()) s->play();
    }
    if (canPlayStepSound) PlayStepSound();
}

void BotGlassesLevel::PlayStepSound() {
    engine::audio_source* s = StepSound.get();
    if (!s || _timerStep <= kStepInterval) return;
    _timerStep = 0;
    s->set_pitch(random().range(kStepPitchMin, kStepPitchMax));
    s->play_one_shot(s->clip());
}

void BotGlassesLevel::StopStepSound() {
    if (engine::audio_source* s = StepSound.get()) s->stop();
}

void BotGlassesLevel::OnDieOnGlassBridge() {
    // Disabled first, so that late_update stops choosing clips for a falling bot.
    set_enabled(false);
    if (GlassesLevelPlatform* pane = _glassesLevelPlatform.get()) {
        pane->DestroyFakePlatform();
        if (auto* body = object().get_component_in_children<engine::rigid_body>()) {
            // A kinematic body ignores forces, so this must come before add_force.
            body->is_kinematic = false;
            body->add_force(engine::vec3{0, 1, 0}, engine::force_mode::force);
        }
    }
    if (GlassesLevelController* level = _glassesLevelController.get()) level->CheckWinRoundSecurity();
}
