#pragma once
// A root object with one child "Arm", and quick builders for clips and controllers.

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/world.h"

namespace anim_test {

/// Frame time that adds up exactly in binary floating point.
inline constexpr float dt = 0.125f;

/// A clip that moves "Arm" from x = 0 to x = `to_x` over its length, linearly.
inline engine::clip_ptr slide(std::string name, float length, bool loop, float to_x = 1) {
    auto c = std::make_shared<engine::animation_clip>(std::move(name), length, loop);
    c->position("Arm", {{0, {0, 0, 0}}, {length, {to_x, 0, 0}}}, engine::interpolation::linear);
    return c;
}

inline engine::clip_ptr empty_clip(std::string name, float length, bool loop) {
    return std::make_shared<engine::animation_clip>(std::move(name), length, loop);
}

struct rig {
    engine::world w;
    engine::object& root = w.create_object("Rig");
    engine::object& arm = w.create_object("Arm", &root);
    engine::animator& anim = root.add_component<engine::animator>();
    engine::animation_events& events = root.add_component<engine::animation_events>();

    void use(std::shared_ptr<engine::animator_controller> c) { anim.set_controller(std::move(c)); }
    void frames(int n, float step = dt) {
        for (int i = 0; i < n; ++i) w.step(step);
    }
    std::string state() const { return std::string(anim.current_state_name()); }
};

/// States "A" (default) and "B", each playing a 1 s clip "a" / "b" that loops.
inline std::shared_ptr<engine::animator_controller> two_states(float length = 1, bool loop = true) {
    auto c = std::make_shared<engine::animator_controller>();
    c->add_state("A", slide("a", length, loop, 1));
    c->add_state("B", slide("b", length, loop, -1));
    return c;
}

}  // namespace anim_test
