#pragma once
// The shared font atlas's texture, one for every renderer drawing in the same GL context (the
// 3D pass's world text and the UI): made on first use, deleted when its last holder lets go.
// Needs the context it is used in to be current at `acquire` and at that last release.

#include <epoxy/gl.h>

#include <memory>

namespace engine {

class gl_font_texture {
public:
    /// The texture held for the current context, made now if no one holds it; nullptr when the
    /// font cannot be read (logged once by the atlas).
    static std::shared_ptr<const gl_font_texture> acquire();

    GLuint id() const { return id_; }

    ~gl_font_texture();
    gl_font_texture(const gl_font_texture&) = delete;
    gl_font_texture& operator=(const gl_font_texture&) = delete;

private:
    gl_font_texture(GLuint id, const void* context) : id_(id), context_(context) {}
    GLuint id_ = 0;
    const void* context_ = nullptr;  // the GL context it was made in
};

}  // namespace engine
