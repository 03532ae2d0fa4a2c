#pragma once
// A world with a floor, boxes and a character: a capsule with the mover, a ceiling detector and
// a minimal walker that drives the mover the way a game controller does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/kit/ceiling_detector.h"
#include "platform/kit/mover.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"

namespace kit_test {

using namespace engine;

/// Each physics step: probe the ground, move at `walk` (world units/s, horizontal), fall under
/// `gravity` when not grounded, extend the probe while grounded; record what it saw.
struct walker : component {
    vec3 walk{0};
    float gravity = 30;
    float vertical_speed = 0;
    float jump_speed = 0;  // set to jump at the next step
    bool saw_ceiling = false;
    std::vector<bool> grounded;  // per step
    std::vector<vec3> feet;      // position at the start of each step

    void fixed_update() override {
        mover& m = *object().get_component<mover>();
        feet.push_back(transform().position());
        m.check_for_ground();
        grounded.push_back(m.is_grounded());
        if (jump_speed > 0) {
            vertical_speed = jump_speed;
            jump_speed = 0;
        } else if (m.is_grounded() && vertical_speed <= 0) {
            vertical_speed = 0;
        } else {
            vertical_speed -= gravity * time().fixed_delta_time();
        }
        if (auto* c = object().get_component<ceiling_detector>()) {
            if (c->hit_ceiling()) {
                saw_ceiling = true;
                vertical_speed = std::min(vertical_speed, 0.0f);
            }
            c->reset_flags();
        }
        const bool on_ground = m.is_grounded() && vertical_speed <= 0;
        m.set_extend_sensor_range(on_ground);
        m.set_velocity(walk + vec3_up * vertical_speed);
    }
};

class kit_fixture : public ::testing::Test {
protected:
    world w;

    physics_world& physics() { return physics_world::of(w); }

    /// A static box; `euler_deg` turns it.
    object& box(const std::string& name, vec3 center, vec3 size, vec3 euler_deg = vec3{0}) {
        object& o = w.create_object(name);
        o.transform().set_position(center);
        o.transform().set_rotation(euler(euler_deg));
        o.add_component<box_collider>().size = size;
        return o;
    }
    /// 40 x 40 floor with its top at y = 0.
    object& floor() { return box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }

    /// A character 2 high with its feet at `feet` (the mover's default offset puts the origin there).
    object& character(vec3 feet) {
        object& o = w.create_object("Player");
        o.transform().set_position(feet);
        o.add_component<mover>();
        o.add_component<ceiling_detector>();
        o.add_component<walker>();
        return o;
    }
    walker& walker_of(object& o) { return *o.get_component<walker>(); }
    mover& mover_of(object& o) { return *o.get_component<mover>(); }

    /// Frames of one physics step each.
    void steps(int n) {
        for (int i = 0; i < n; ++i) w.step(time_state::fixed_step);
    }
    void seconds(float s) { steps(static_cast<int>(s / time_state::fixed_step + 0.5f)); }
};

}  // namespace kit_test
