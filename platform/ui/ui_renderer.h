#pragma once
// A UI drawing backend. `render` lays out and draws every canvas of the world into a
// width x height view, after the 3D scene of the same frame (it does not clear). Every backend
// works the frame out with build_ui_draw_list, so the headless list is what the GL one draws.

#include "platform/core/world.h"
#include "platform/ui/ui_draw_list.h"

namespace engine::ui {

class ui_renderer {
public:
    virtual ~ui_renderer() = default;
    virtual void render(world& w, int width, int height) = 0;
    /// What the last frame drew, in drawing order.
    const ui_draw_list& last_frame() const { return list_; }

protected:
    ui_draw_list list_;
};

/// Builds the draw list and draws nothing: tests, automation, benchmarks.
class headless_ui_renderer : public ui_renderer {
public:
    void render(world& w, int width, int height) override { build_ui_draw_list(w, width, height, list_); }
};

}  // namespace engine::ui
