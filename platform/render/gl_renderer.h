#pragma once
// The OpenGL 3.3 core backend (shaders portable to OpenGL ES 3). Lighting: the directional
// light's colour and intensity plus the ambient colour, with a shadow map while the light
// casts shadows. Draws the frame plan in its order into the current framebuffer, cleared to
// the camera's colour. Mesh buffers are uploaded on first use, or while a fade hides a scene
// switch from the coming scene's sketch, and released once their mesh is gone.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/render/renderer.h"

namespace engine {

class gl_renderer : public renderer {
public:
    /// Needs a current OpenGL 3.3 core (or ES 3) context, e.g. from sdl_gl_window.
    /// nullptr with the reason in `error` when the context is too old or a shader fails.
    static std::unique_ptr<gl_renderer> create(std::string* error = nullptr);
    ~gl_renderer() override;

    void render(world& w, int width, int height) override;
    /// Meshes uploaded as frames drew them, since creation; those uploaded ahead of a scene
    /// switch (render_warmup) and taken over by the scene's own meshes are not counted.
    std::size_t meshes_uploaded_in_frames() const;

private:
    gl_renderer();
    void draw_ahead(world& w, int width, int height);
    /// Draws `plan` into the current framebuffer; without a view only a black clear.
    void draw(const frame_plan& plan, bool view, int width, int height);
    struct state;
    std::unique_ptr<state> gl_;
};

}  // namespace engine
