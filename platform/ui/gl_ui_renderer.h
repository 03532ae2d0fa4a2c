#pragma once
// The OpenGL 3.3 core backend of the UI (shaders portable to OpenGL ES 3). Draws the frame's UI
// draw list over what is in the framebuffer, blended: world-space canvases first, with the
// current camera's matrices and the scene's depth (tested, not written), then screen-space
// canvases on top, without depth. Sprite textures are uploaded on first use and released once
// their sprite is gone. Without a camera, world-space canvases are skipped.

#include <memory>
#include <string>

#include "platform/ui/ui_renderer.h"

namespace engine::ui {

class gl_ui_renderer : public ui_renderer {
public:
    /// Needs a current OpenGL 3.3 core (or ES 3) context, e.g. from sdl_gl_window.
    /// nullptr with the reason in `error` (and a log line) when a shader fails.
    static std::unique_ptr<gl_ui_renderer> create(std::string* error = nullptr);
    ~gl_ui_renderer() override;

    void render(world& w, int width, int height) override;

private:
    gl_ui_renderer();
    struct state;
    std::unique_ptr<state> gl_;
};

}  // namespace engine::ui
