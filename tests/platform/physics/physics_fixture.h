/*
 * Sets up a world for the physics tests and records what its contact callbacks report. Objects
 * come from make, then box, body and listen add components to them, and step advances the world by
 * whole physics steps. The probes added by listen write into one events list, so its order is the
 * order of the callbacks across all objects, and count looks up whole lines in it.
 */
#pragma once
// A world with helpers to place colliders and bodies, and a probe that records contact events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"

namespace physics_test {

using namespace engine;

/// Records "<own object> <event> <other object>" lines into a shared list.
struct probe : component, contact_listener {
    // Must point at a list before the first event arrives, since note dereferences it unchecked;
    // listen sets it right after adding the probe.
    std::vector<std::string>* out = nullptr;
    // Filled on enter alone, so its size is the number of collisions begun, not of steps in
    // contact.
    std::vector<collision> collisions;
    void note(const char* what, collider& other) {
        out->push_back(object().name() + " " + what + " " + other.object().name());
    }
    void on_trigger_enter(collider& o) override { note("trigger_enter", o); }
    void on_trigger_stay(collider& o) override { note("trigger_stay", o); }
    void on_trigger_exit(collider& o) override { note("trigger_exit", o); }
    void on_collision_enter(const collision& c) override { note("collision_enter", *c.other), collisions.push_back(c); }
    void on_collision_stay(const collision& c) override { note("collision_stay", *c.other); }
    void on_collision_exit(const collision& c) override { note("collision_exit", *c.other); }
};

class physics_fixture : public ::testing::Test {
protected:
    world w;
    std::vector<std::string> events;

    physics_world& physics() { return physics_world::of(w); }

    object& make(const std::string& name, vec3 position, object* parent = nullptr) {
        object& o = w.create_object(name, parent);
        // Set after the parent is attached and in world space, so a child's position is not an
        // offset from its parent.
        o.transform().set_position(position);
        return o;
    }
    box_collider& box(object& o, vec3 size = vec3{1}, bool trigger = false) {
        // Adds a collider on each call, so calling twice gives one object two boxes.
        auto& c = o.add_component<box_collider>();
        c.size = size;
        c.is_trigger = trigger;
        return c;
    }
    rigid_body& body(object& o, bool kinematic = false, bool gravity = true) {
        auto& b = o.add_component<rigid_body>();
        b.is_kinematic = kinematic;
        b.use_gravity = gravity;
        return b;
    }
    probe& listen(object& o) {
        auto& p = o.add_component<probe>();
        p.out = &events;
        return p;
    }
    /// One frame of exactly one physics step.
    void step(int n = 1) {
        // A count of 0 leaves the world untouched, which lets a parameterized test begin before
        // the first step.
        for (int i = 0; i < n; ++i) w.step(time_state::fixed_step);
    }
    int count(const std::string& line) const {
        int n = 0;
        // The comparison yields 0 or 1, and the whole line has to match, not a part of it.
        for (auto& e : events) n += e == line;
        return n;
    }
    /// Floor: a static 20 x 1 x 20 box whose top is at y = 0.
    object& floor() {
        object& f = make("Floor", {0, -0.5f, 0});
        box(f, {20, 1, 20});
        return f;
    }
};

}  // namespace physics_test
