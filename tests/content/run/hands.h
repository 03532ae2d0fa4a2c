#pragma once
// A player's hands on the real input: keys held and released, clicks on screen elements and on
// things in the 3D view (through the camera that renders), and mouse motion for the look. A click
// presses the left button in one frame and releases it in the next, as a finger would.

#include <string>

#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"

namespace run_test {

class Hands {
public:
    explicit Hands(engine::world& w) : w_(w), in_(engine::input_state::of(w)) {}

    /// Call once at the start of every frame's input: lets go of last frame's click.
    void BeginFrame();
    /// Holds or releases a key; only a change reaches the input.
    void Hold(engine::key_code k, bool held);
    void ReleaseAll();
    /// Presses the left button at a pixel (origin bottom-left); false while the last click is
    /// still held (one click per two frames).
    bool ClickAt(engine::vec2 px);
    /// Clicks the centre of a screen element; false when it is not on screen.
    bool ClickElement(const std::string& name);
    bool ClickElement(const engine::object& element);
    /// Clicks where a world point appears in the view that renders; false when it is off screen.
    bool ClickWorld(engine::vec3 p);
    /// Where a world point appears on screen (z: its distance in front of the camera; negative
    /// when behind).
    engine::vec3 OnScreen(engine::vec3 p) const;
    /// Moves the mouse by `pixels` this frame (the look axes read it).
    void Look(engine::vec2 pixels) { in_.add_mouse_delta(pixels); }
    engine::vec2 ScreenSize() const { return in_.screen_size(); }
    bool Clicking() const { return clicking_; }

private:
    engine::world& w_;
    engine::input_state& in_;
    bool clicking_ = false;
};

}  // namespace run_test
