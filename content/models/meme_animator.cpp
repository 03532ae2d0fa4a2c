/*
 * Builds a state machine of Idle, Walk, Run, Jump and Attack over the humanoid clips and hands it
 * out as one shared controller, next to a player controller whose clips carry the melee attack
 * events. Transitions out of a state are tried in the order they were added, so the order of the
 * calls in the builder is part of its behaviour. Each controller is built on first use and kept in
 * a function-local static.
 */
#include "content/models/meme_animator.h"

#include <memory>

#include "content/models/bot_animator.h"
#include "content/models/humanoid_clips.h"
#include "content/models/player_animator.h"

namespace content::models {
namespace {
using engine::when_false;
using engine::when_greater;
using engine::when_less;
using engine::when_trigger;
using engine::when_true;
using hm = humanoid_motion;
using pt = engine::parameter_type;

constexpr float kFade = 0.15f;
constexpr float kWalkSpeed = 0.1f, kRunSpeed = 4.0f, kJumpSpeed = 0.5f;

engine::controller_ptr MakeMemeController() {
    humanoid_clip_names names;
    names[hm::idle] = bot_clips::idle;
    names[hm::walk] = bot_clips::walk;
    names[hm::run] = bot_clips::run;
    names[hm::jump] = bot_clips::jump;
    const humanoid_clip_set clips = make_humanoid_clips(names, melee_attack_events);

    auto ctl = std::make_shared<engine::animator_controller>();
    for (const char* t : {"walk", "idle", "jump", "attack", "DiePlayer", "OnLand"}) ctl->add_parameter(t, pt::trigger);
    for (const char* f : {"HorizontalSpeed", "VerticalSpeed", "ForwardSpeed", "StrafeSpeed", "FootStep"})
        ctl->add_parameter(f, pt::floating);
    ctl->add_parameter("IsGrounded", pt::boolean, 0);
    ctl->add_parameter("IsStrafing", pt::boolean, 0);
    ctl->add_state("Idle", clips[hm::idle]);
    ctl->add_state("Walk", clips[hm::walk]);
    ctl->add_state("Run", clips[hm::run]);
    ctl->add_state("Jump", clips[hm::jump]);
    ctl->add_state("Attack", clips[hm::attack]);
    ctl->default_state = "Idle";

    auto to = [&](const char* from, const char* dest, std::vector<engine::transition_condition> when,
                  float fade = kFade) {
        ctl->add_transition(from, dest, std::move(when)).duration = fade;
    };
    // No condition here: the exit time alone releases the state.
    auto at_end = [&](const char* from, const char* dest) {
        auto& t = ctl->add_transition(from, dest);
        t.has_exit_time = true;
        t.exit_time = 0.95f;
        t.duration = kFade;
    };

    // Added before the other transitions out of these states, so an attack pending together with a
    // walk, idle or jump is taken first.
    for (const char* from : {"Idle", "Walk", "Run"}) to(from, "Attack", {when_trigger("attack")}, 0.05f);
    // The bots' triggers; an "idle" comes first so a fresh one wins over a stale "walk".
    to("Walk", "Idle", {when_trigger("idle")});
    to("Run", "Idle", {when_trigger("idle")});
    // Uses up an "idle" fired while already idle; left pending, it would end the next walk as soon
    // as it began.
    to("Idle", "Idle", {when_trigger("idle")});
    for (const char* from : {"Idle", "Run"}) to(from, "Walk", {when_trigger("walk")});
    to("Walk", "Walk", {when_trigger("walk")});
    for (const char* from : {"Idle", "Walk", "Run"}) to(from, "Jump", {when_trigger("jump")}, 0.1f);
    // The player's movement.
    to("Idle", "Walk", {when_true("IsGrounded"), when_greater("HorizontalSpeed", kWalkSpeed)}, 0.2f);
    to("Walk", "Idle", {when_true("IsGrounded"), when_less("HorizontalSpeed", kWalkSpeed)}, 0.2f);
    // Run is entered only here, from Walk: a figure in Idle at speed 5 first passes 0.1 into Walk,
    // then 4 into Run.
    to("Walk", "Run", {when_true("IsGrounded"), when_greater("HorizontalSpeed", kRunSpeed)}, 0.2f);
    to("Run", "Walk", {when_true("IsGrounded"), when_less("HorizontalSpeed", kRunSpeed)}, 0.2f);
    for (const char* from : {"Idle", "Walk", "Run"})
        to(from, "Jump", {when_false("IsGrounded"), when_greater("VerticalSpeed", kJumpSpeed)}, 0.1f);
    to("Jump", "Idle", {when_true("IsGrounded"), when_less("VerticalSpeed", 0.0f)}, 0.15f);
    // The way out for a figure whose "IsGrounded" stays 0, since the transition above needs it
    // set.
    at_end("Jump", "Walk");
    at_end("Attack", "Idle");
    return ctl;
}

}  // namespace

const engine::controller_ptr& meme_controller() {
    static const engine::controller_ptr ctl = MakeMemeController();
    return ctl;
}

const engine::controller_ptr& melee_player_controller() {
    // The empty name table keeps the default names of humanoid_clip_names.
    static const engine::controller_ptr ctl = make_player_controller(make_humanoid_clips({}, melee_attack_events));
    return ctl;
}

// add_rig_animator keeps an existing event table but adds an animator on every call, so call this
// once per rig root.
engine::animator& add_meme_animator(engine::object& rig_root) { return add_rig_animator(rig_root, meme_controller()); }

}  // namespace content::models
