#include "platform/render/gl_font_texture.h"

#include <SDL.h>

#include "platform/render/font_atlas.h"

namespace engine {

std::shared_ptr<const gl_font_texture> gl_font_texture::acquire() {
    // Renderers come and go on the main thread, where the context is current.
    static std::weak_ptr<const gl_font_texture> held;
    const void* context = SDL_GL_GetCurrentContext();
    if (auto t = held.lock(); t && t->context_ == context)
        return t;
    const font_atlas* font = font_atlas::shared_default();
    if (!font)
        return nullptr;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The whole atlas, its glyph rows written: the driver's pages for the rows below, which no
    // glyph samples, are never touched.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font->width(), font->height(), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, font->width(), font->pixel_rows(), GL_RED, GL_UNSIGNED_BYTE,
                    font->pixels().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    std::shared_ptr<const gl_font_texture> t(new gl_font_texture(id, context));
    held = t;
    return t;
}

gl_font_texture::~gl_font_texture() {
    if (id_)
        glDeleteTextures(1, &id_);
}

}  // namespace engine
