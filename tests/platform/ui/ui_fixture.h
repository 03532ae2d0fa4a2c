#pragma once
// A world with one screen-space canvas where one canvas unit is one pixel (800 x 600), helpers
// to add rectangles and images, and frames stepped with fed-in pointer input.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input/input_state.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ui_test {

using namespace engine;
using namespace engine::ui;

struct UiFixture : ::testing::Test {
    world w;
    input_state& in = input_state::of(w);
    ui::canvas* root = nullptr;

    UiFixture() {
        in.set_screen_size({800, 600});
        object& o = w.create_object("Canvas");
        root = &o.add_component<ui::canvas>();
        root->scaling = scale_mode::constant_pixel_size;
    }

    /// A rectangle anchored at its parent's bottom-left corner: min corner at `at`, size `size`.
    rect_transform& Rect(const std::string& name, vec2 at, vec2 size, object* parent = nullptr) {
        object& o = w.create_object(name, parent ? parent : &root->object());
        auto& rt = o.add_component<rect_transform>();
        rt.anchor_min = rt.anchor_max = vec2{0};
        rt.pivot = vec2{0};
        rt.size_delta = size;
        rt.anchored_position = at;
        return rt;
    }
    image& Image(const std::string& name, vec2 at, vec2 size, object* parent = nullptr) {
        return Rect(name, at, size, parent).object().add_component<image>();
    }

    /// One frame: a fresh input frame, `feed` fills it, then the world steps.
    void Frame(const std::function<void(input_state&)>& feed = {}, float dt = 1.0f / 30) {
        in.begin_frame();
        if (feed) feed(in);
        w.step(dt);
    }
    void MouseDown(vec2 p) {
        Frame([&](input_state& i) {
            i.set_mouse_position(p);
            i.mouse_button_down(0);
        });
    }
    void MouseMove(vec2 p) {
        Frame([&](input_state& i) { i.set_mouse_position(p); });
    }
    void MouseUp(vec2 p) {
        Frame([&](input_state& i) {
            i.set_mouse_position(p);
            i.mouse_button_up(0);
        });
    }
    void Click(vec2 p) {
        MouseDown(p);
        MouseUp(p);
    }
};

}  // namespace ui_test
