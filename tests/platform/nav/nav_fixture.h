#pragma once
// A world with floors and agents built in code, stepped one fixed step per frame.

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_off_mesh_link.h"
#include "platform/nav/nav_world.h"

namespace nav_test {

using engine::vec2;
using engine::vec3;

inline constexpr float kStep = 0.02f;  // one fixed step per frame

struct nav_fixture {
    engine::world w;

    engine::nav_world& nav() { return engine::nav_world::of(w); }

    /// A walkable horizontal floor of `size` (x, z) centred on `center`.
    engine::nav_mesh_source& floor(vec3 center, vec2 size, std::string name = "floor") {
        engine::object& o = w.create_object(std::move(name));
        o.transform().set_position(center);
        auto& s = o.add_component<engine::nav_mesh_source>();
        s.add_plane(vec3{0}, size);
        return s;
    }
    /// A box standing on y = 0 (its top walkable unless `walkable` is false).
    engine::nav_mesh_source& block(vec3 base_center, vec3 size, bool walkable = true) {
        engine::object& o = w.create_object("block");
        o.transform().set_position(base_center + vec3{0, size.y * 0.5f, 0});
        auto& s = o.add_component<engine::nav_mesh_source>();
        s.add_box(vec3{0}, size);
        s.walkable = walkable;
        return s;
    }
    engine::nav_agent& agent(vec3 at, std::string name = "agent", engine::object* parent = nullptr) {
        engine::object& o = w.create_object(std::move(name), parent);
        o.transform().set_position(at);
        return o.add_component<engine::nav_agent>();
    }

    void run(float seconds) { w.run_for(seconds, kStep); }
    /// Steps until `done` holds (checked after every step) or `max_seconds` pass; true if it held.
    bool run_until(const std::function<bool()>& done, float max_seconds) {
        for (float t = 0; t < max_seconds; t += kStep) {
            w.step(kStep);
            if (done()) return true;
        }
        return false;
    }
};

inline float flat_distance(vec3 a, vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace nav_test
