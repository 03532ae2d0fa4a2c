#include "content/models/player_animator.h"

#include <memory>

#include "content/models/humanoid_motions.h"
#include "content/models/humanoid_rig.h"

namespace content::models {
namespace {
using engine::when_false;
using engine::when_greater;
using engine::when_less;
using engine::when_trigger;
using engine::when_true;
using hm = humanoid_motion;
namespace j = joints;
namespace mo = motions;

/// A pose reached in a quarter second and then held: `build` keys the joints at 0 and 0.25 s.
engine::clip_ptr HeldPose(const std::string& name, void (*build)(engine::animation_clip&)) {
    engine::animation_clip c(name, 0.25f, false);
    build(c);
    return std::make_shared<const engine::animation_clip>(std::move(c));
}

// Crouched at the stone slider's bar, both hands reaching forward and down to it.
void StonePose(engine::animation_clip& c) {
    mo::move(c, j::hips, {{0, {0, 1, 0}}, {0.25f, {0, 0.8f, 0}}});
    mo::rotate(c, j::spine, {{0, {0, 0, 0}}, {0.25f, {28, 0, 0}}});
    mo::rotate(c, j::head, {{0, {0, 0, 0}}, {0.25f, {-18, 0, 0}}});
    mo::rotate_both(c, j::upper_arm_l, j::upper_arm_r, {{0, {0, 0, -6}}, {0.25f, {-55, 0, -8}}});
    mo::rotate_both(c, j::lower_arm_l, j::lower_arm_r, {{0, {-8, 0, 0}}, {0.25f, {-20, 0, 0}}});
    mo::rotate_both(c, j::upper_leg_l, j::upper_leg_r, {{0, {0, 0, -2}}, {0.25f, {-55, 0, -6}}});
    mo::rotate_both(c, j::lower_leg_l, j::lower_leg_r, {{0, {2, 0, 0}}, {0.25f, {80, 0, 0}}});
    mo::rotate_both(c, j::foot_l, j::foot_r, {{0, {0, 0, 0}}, {0.25f, {-25, 0, 0}}});
}

// Standing, an envelope held up in both hands in front of the chest.
void EnvelopePose(engine::animation_clip& c) {
    mo::rotate(c, j::spine, {{0, {0, 0, 0}}, {0.25f, {6, 0, 0}}});
    mo::rotate(c, j::head, {{0, {0, 0, 0}}, {0.25f, {15, 0, 0}}});
    mo::rotate_both(c, j::upper_arm_l, j::upper_arm_r, {{0, {0, 0, -6}}, {0.25f, {-35, 0, 12}}});
    mo::rotate_both(c, j::lower_arm_l, j::lower_arm_r, {{0, {-8, 0, 0}}, {0.25f, {-80, 0, 0}}});
}
}  // namespace

engine::controller_ptr make_player_controller(const humanoid_clip_set& clips, const player_animator_names& n,
                                              const player_animator_tuning& tune) {
    auto ctl = std::make_shared<engine::animator_controller>();
    using pt = engine::parameter_type;
    for (const auto* t : {&n.shoot, &n.aim, &n.idle, &n.die, &n.land, &n.knock, &n.climb, &n.attack, &n.dance,
                          &n.stone_pose, &n.envelope_pose})
        ctl->add_parameter(*t, pt::trigger);
    for (const auto* f : {&n.horizontal_speed, &n.vertical_speed, &n.forward_speed, &n.strafe_speed, &n.foot_step})
        ctl->add_parameter(*f, pt::floating);
    // Grounded until told otherwise, so a figure nobody moves stands still.
    ctl->add_parameter(n.grounded, pt::boolean, 1);
    ctl->add_parameter(n.strafing, pt::boolean, 0);

    for (std::size_t i = 0; i < humanoid_motion_count; ++i) ctl->add_state(n.state[i], clips.clips[i]);
    ctl->add_state(n.stone_state, HeldPose(n.stone_pose, StonePose));
    ctl->add_state(n.envelope_state, HeldPose(n.envelope_pose, EnvelopePose));
    ctl->default_state = n[hm::idle];

    auto to = [&](hm from, hm dest, std::vector<engine::transition_condition> when, float fade) -> auto& {
        auto& t = ctl->add_transition(n[from], n[dest], std::move(when));
        t.duration = fade;
        return t;
    };
    auto at_end = [&](hm from, hm dest, float exit, float fade) {
        auto& t = ctl->add_transition(n[from], n[dest]);
        t.has_exit_time = true;
        t.exit_time = exit;
        t.duration = fade;
    };

    // Dying overrides everything, even a cross-fade under way.
    ctl->add_any_state_transition(n[hm::die], {when_trigger(n.die)}).duration = 0.1f;

    const hm ground[] = {hm::idle, hm::walk, hm::run};
    const hm air[] = {hm::jump, hm::fall};
    // Actions start from standing, moving, a landing or a dance.
    for (hm from : {hm::idle, hm::walk, hm::run, hm::land, hm::dance}) {
        to(from, hm::shoot, {when_trigger(n.shoot)}, 0.05f);
        to(from, hm::aim, {when_trigger(n.aim)}, 0.1f);
        to(from, hm::attack, {when_trigger(n.attack)}, 0.05f);
    }
    for (hm from : {hm::idle, hm::walk, hm::run, hm::land, hm::dance, hm::jump, hm::fall, hm::shoot, hm::aim,
                    hm::attack}) {
        to(from, hm::hit, {when_trigger(n.knock)}, 0.05f);
        to(from, hm::climb, {when_trigger(n.climb)}, 0.1f);
    }
    for (hm from : ground) {
        // A hard landing reported after the figure is already back on its feet still plays.
        to(from, hm::land, {when_trigger(n.land)}, 0.05f);
        to(from, hm::jump, {when_false(n.grounded), when_greater(n.vertical_speed, tune.jump_speed)}, 0.1f);
        to(from, hm::fall, {when_false(n.grounded), when_less(n.vertical_speed, tune.fall_speed)}, 0.2f);
        to(from, hm::dance, {when_trigger(n.dance)}, 0.2f);
    }
    to(hm::idle, hm::walk, {when_greater(n.horizontal_speed, tune.walk_speed)}, 0.2f);
    to(hm::walk, hm::idle, {when_less(n.horizontal_speed, tune.walk_speed)}, 0.2f);
    to(hm::walk, hm::run, {when_greater(n.horizontal_speed, tune.run_speed)}, 0.2f);
    to(hm::run, hm::walk, {when_less(n.horizontal_speed, tune.run_speed)}, 0.2f);

    for (hm from : air) {
        to(from, hm::land, {when_trigger(n.land)}, 0.05f);
        to(from, hm::idle, {when_true(n.grounded)}, 0.15f);
    }
    to(hm::jump, hm::fall, {when_less(n.vertical_speed, 0.0f)}, 0.3f);

    at_end(hm::land, hm::idle, 0.9f, 0.1f);
    at_end(hm::shoot, hm::idle, 0.95f, 0.15f);
    at_end(hm::attack, hm::idle, 0.95f, 0.15f);
    at_end(hm::hit, hm::idle, 0.95f, 0.2f);
    at_end(hm::climb, hm::idle, 0.95f, 0.2f);

    // Aiming holds until "idle". A "pkm" fired while the fade into the aim ran is taken first,
    // at once and at the held pose, so it cannot pull the figure back into the aim later.
    auto& hold = to(hm::aim, hm::aim, {when_trigger(n.aim)}, 0);
    hold.offset = 1;
    to(hm::aim, hm::idle, {when_trigger(n.idle)}, 0.15f);
    to(hm::aim, hm::shoot, {when_trigger(n.shoot)}, 0.05f);
    to(hm::shoot, hm::aim, {when_trigger(n.aim)}, 0.1f);
    to(hm::shoot, hm::idle, {when_trigger(n.idle)}, 0.15f);
    // An "idle" with nothing to end is used up here rather than ending a later aim at once.
    to(hm::idle, hm::idle, {when_trigger(n.idle)}, 0.25f);

    to(hm::dance, hm::idle, {when_trigger(n.idle)}, 0.2f);

    // The station poses: taken from standing or moving, held until "idle".
    for (const auto& [trigger, state] : {std::pair{&n.stone_pose, &n.stone_state}, std::pair{&n.envelope_pose, &n.envelope_state}}) {
        for (hm from : {hm::idle, hm::walk, hm::run, hm::land, hm::dance})
            ctl->add_transition(n[from], *state, {when_trigger(*trigger)}).duration = 0.2f;
        ctl->add_transition(*state, n[hm::idle], {when_trigger(n.idle)}).duration = 0.2f;
    }
    to(hm::dance, hm::walk, {when_greater(n.horizontal_speed, tune.walk_speed)}, 0.2f);
    return ctl;
}

const engine::controller_ptr& player_controller() {
    static const engine::controller_ptr ctl = make_player_controller(make_humanoid_clips());
    return ctl;
}

engine::animator& add_rig_animator(engine::object& rig_root, const engine::controller_ptr& controller) {
    if (!rig_root.get_component<engine::animation_events>()) rig_root.add_component<engine::animation_events>();
    auto& a = rig_root.add_component<engine::animator>();
    a.set_controller(controller);
    return a;
}

engine::animator& add_player_animator(engine::object& rig_root) { return add_rig_animator(rig_root, player_controller()); }

}  // namespace content::models
