/*
 * Builds two animator controllers, one for contestants and one for guards, and puts them on rigs.
 * Each is assembled once, as clips, parameters, states and then transitions, and is shared from
 * then on. Game code steers a bot only through the parameters, so their names and those of the
 * states must match on both sides. The order in which transitions are added matters, because an
 * earlier one wins when several could be taken.
 */
#include "content/models/bot_animator.h"

#include <memory>

#include "content/models/humanoid_clips.h"
#include "content/models/player_animator.h"

namespace content::models {
namespace {
using engine::when_false;
using engine::when_trigger;
using engine::when_true;
using hm = humanoid_motion;
using pt = engine::parameter_type;

constexpr float kFade = 0.15f;

// Only five motions are renamed. The hit and attack motions, which the contestant's states also
// use, keep their default names.
humanoid_clip_names ContestantClipNames() {
    humanoid_clip_names names;
    names[hm::idle] = bot_clips::idle;
    names[hm::walk] = bot_clips::walk;
    names[hm::jump] = bot_clips::jump;
    names[hm::run] = bot_clips::run;
    names[hm::die] = bot_clips::die;
    return names;
}

engine::controller_ptr MakeContestantController() {
    const humanoid_clip_set clips = make_humanoid_clips(ContestantClipNames());
    auto ctl = std::make_shared<engine::animator_controller>();
    for (const char* t : {"walk", "idle", "jump", "die", "DieBot", "DropTrigger", "BatTrigger"})
        ctl->add_parameter(t, pt::trigger);
    // Starts false, so a fresh bot stays in Idle until a level sets it.
    ctl->add_parameter("RunBot", pt::boolean, 0);
    ctl->add_parameter("FootStep", pt::floating);

    ctl->add_state("Idle", clips[hm::idle]);
    ctl->add_state("Walk", clips[hm::walk]);
    ctl->add_state("Run", clips[hm::run]);
    ctl->add_state("Jump", clips[hm::jump]);
    ctl->add_state("Die", clips[hm::die]);
    ctl->add_state("Hit", clips[hm::hit]);
    ctl->add_state("Swing", clips[hm::attack]);
    ctl->default_state = "Idle";

    auto to = [&](const char* from, const char* dest, std::vector<engine::transition_condition> when,
                  float fade = kFade) -> auto& {
        auto& t = ctl->add_transition(from, dest, std::move(when));
        t.duration = fade;
        return t;
    };
    // These transitions have no condition: the exit time alone ends the state, and no trigger is
    // needed to leave it.
    auto at_end = [&](const char* from, const char* dest, float exit) {
        auto& t = ctl->add_transition(from, dest);
        t.has_exit_time = true;
        t.exit_time = exit;
        t.duration = kFade;
    };

    // Any state includes Hit and Swing, so a bot can die in the middle of either. No transition
    // leads from Die to another state, so a dead bot cannot be brought back with "idle" or "walk".
    for (const char* trigger : {"die", "DieBot"}) ctl->add_any_state_transition("Die", {when_trigger(trigger)}).duration = 0.1f;

    for (const char* from : {"Idle", "Walk", "Run", "Jump"}) {
        to(from, "Hit", {when_trigger("DropTrigger")}, 0.05f);
        to(from, "Swing", {when_trigger("BatTrigger")}, 0.05f);
    }
    // Being knocked over interrupts a swing, but nothing leads from Hit to Swing, so a falling bot
    // cannot strike.
    to("Swing", "Hit", {when_trigger("DropTrigger")}, 0.05f);

    // Red light: running while "RunBot" holds.
    to("Idle", "Run", {when_true("RunBot")}, 0.2f);
    to("Walk", "Run", {when_true("RunBot")}, 0.2f);
    to("Run", "Idle", {when_false("RunBot")}, 0.2f);

    // Glass bridge: the level names the state it wants. The "idle" transitions come first, so
    // that a fresh "idle" wins over a "walk" left from the fade into Walk.
    to("Walk", "Idle", {when_trigger("idle")});
    // While "RunBot" still holds, Idle leads straight back to Run, so this trigger alone does not
    // stop a red light runner; the flag must be cleared.
    to("Run", "Idle", {when_trigger("idle")});
    to("Idle", "Idle", {when_trigger("idle")});
    for (const char* from : {"Idle", "Run"}) to(from, "Walk", {when_trigger("walk")});
    to("Walk", "Walk", {when_trigger("walk")});
    for (const char* from : {"Idle", "Walk", "Run"}) to(from, "Jump", {when_trigger("jump")}, 0.1f);

    // A jump ends in Walk, not Idle. An "idle" fired in mid-jump has no transition from Jump; it
    // waits and is taken from Walk.
    at_end("Jump", "Walk", 0.95f);
    at_end("Hit", "Idle", 0.95f);
    at_end("Swing", "Idle", 0.95f);
    return ctl;
}

engine::controller_ptr MakeGuardController() {
    // The empty name set keeps every default clip name; the second argument attaches the shot's
    // events to the clips.
    const humanoid_clip_set clips = make_humanoid_clips({}, guard_shot_events);
    auto ctl = std::make_shared<engine::animator_controller>();
    ctl->add_parameter("shoot", pt::trigger);
    ctl->add_parameter("idle", pt::trigger);
    ctl->add_state("Idle", clips[hm::idle]);
    ctl->add_state("Shoot", clips[hm::shoot]);
    ctl->default_state = "Idle";
    ctl->add_transition("Idle", "Shoot", {when_trigger("shoot")}).duration = 0.05f;
    ctl->add_transition("Shoot", "Shoot", {when_trigger("shoot")}).duration = 0.05f;
    // There is no exit time here, so whoever starts a shot must also fire "idle" to end it.
    ctl->add_transition("Shoot", "Idle", {when_trigger("idle")}).duration = 0.2f;
    // An "idle" with no shot to end is used up rather than cutting the next shot short.
    ctl->add_transition("Idle", "Idle", {when_trigger("idle")}).duration = 0.2f;
    return ctl;
}

}  // namespace

// Built on the first call and kept until the program ends. Changing the controller would change it
// for every bot that uses it.
const engine::controller_ptr& contestant_bot_controller() {
    static const engine::controller_ptr ctl = MakeContestantController();
    return ctl;
}

const engine::controller_ptr& guard_bot_controller() {
    static const engine::controller_ptr ctl = MakeGuardController();
    return ctl;
}

engine::animator& add_contestant_bot_animator(engine::object& rig_root) {
    return add_rig_animator(rig_root, contestant_bot_controller());
}

engine::animator& add_guard_bot_animator(engine::object& rig_root) { return add_rig_animator(rig_root, guard_bot_controller()); }

}  // namespace content::models
