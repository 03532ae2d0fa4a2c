/*
 * Draws the UI's vertex list with one shader program, one vertex array and one streamed vertex
 * buffer, all held in `state`. `create` builds these once; `render` then uploads the frame's
 * vertices in one go and draws each pass as ranges of that buffer. Textures are looked up while
 * drawing, and sprites are cached by address. A GL context must be current for every step,
 * including destruction, which deletes the GL objects.
 */
#include "platform/ui/gl_ui_renderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <unordered_map>

#include "platform/render/camera.h"
#include "platform/render/gl_font_texture.h"
#include "platform/render/gl_shaders.h"

namespace engine::ui {
namespace {

// Vertices lie in the canvas plane (z = 0) and the matrix alone places them. The attribute
// locations here have to agree with the `gl::attr_` constants used in `build`.
const std::string_view ui_vertex_shader = R"(
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 4) in vec4 a_color;
uniform mat4 u_matrix;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_matrix * vec4(a_position, 0.0, 1.0);
}
)";

// Mode 0: the texture's colour times the vertex colour; mode 1: font coverage in red.
const std::string_view ui_fragment_shader = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_mode;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    o_color = u_mode == 1 ? vec4(v_color.rgb, v_color.a * t.r) : v_color * t;
    if (o_color.a <= 0.0) discard;
}
)";

// The weak pointer lets the cache notice a dead sprite without keeping it alive.
struct gpu_sprite {
    std::weak_ptr<const sprite> source;
    GLuint texture = 0;
};

GLuint make_texture(GLint internal, GLenum format, int w, int h, const void* pixels) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are read as tightly packed; 4 is GL's default and is put back after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // No mipmaps are uploaded, and GL's default minifying filter needs them: without this the
    // texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps filtering at an edge from blending in texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

}  // namespace

struct gl_ui_renderer::state {
    GLuint program = 0, vao = 0, vbo = 0;
    GLint matrix = -1, mode = -1, texture_unit = -1;
    std::size_t capacity = 0;
    GLuint white = 0;
    std::shared_ptr<const gl_font_texture> font;  // shared with the 3D pass's world text
    bool font_tried = false;
    std::unordered_map<const sprite*, gpu_sprite> sprites;
    long frame = 0;

    // Also runs when `build` failed part way, so names still at 0 are skipped.
    ~state() {
        for (auto& [key, s] : sprites) glDeleteTextures(1, &s.texture);
        if (white) glDeleteTextures(1, &white);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (vao) glDeleteVertexArrays(1, &vao);
        if (program) glDeleteProgram(program);
    }

    bool build(std::string& error) {
        program = gl::build_program("ui", ui_vertex_shader, ui_fragment_shader, error);
        if (!program) return false;
        matrix = glGetUniformLocation(program, "u_matrix");
        mode = glGetUniformLocation(program, "u_mode");
        texture_unit = glGetUniformLocation(program, "u_texture");
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        // The vertex array records the attribute setup, and each pointer call captures the buffer
        // bound at that moment, so both binds have to come first.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        const GLsizei stride = sizeof(ui_vertex);
        glEnableVertexAttribArray(gl::attr_position);
        glVertexAttribPointer(gl::attr_position, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(ui_vertex, position)));
        glEnableVertexAttribArray(gl::attr_uv);
        glVertexAttribPointer(gl::attr_uv, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(ui_vertex, uv)));
        glEnableVertexAttribArray(gl::attr_color);
        glVertexAttribPointer(gl::attr_color, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(ui_vertex, color)));
        glBindVertexArray(0);
        // Commands without a sprite sample this texel; multiplying by white leaves the plain
        // vertex colour, so they need no shader mode of their own.
        const std::uint8_t opaque_white[4] = {255, 255, 255, 255};
        white = make_texture(GL_RGBA8, GL_RGBA, 1, 1, opaque_white);
        return true;
    }

    GLuint font_texture() {
        // Tried once only: after a failure the font stays null and the id 0, rather than being
        // acquired again for every text command.
        if (!font_tried) {
            font_tried = true;
            font = gl_font_texture::acquire();
        }
        return font ? font->id() : 0;
    }

    GLuint sprite_texture(const sprite_ptr& s) {
        auto it = sprites.find(s.get());
        if (it != sprites.end()) {
            // The key is a bare address, which a new sprite can reuse, so a hit counts only if the
            // entry's owner is this very sprite.
            if (it->second.source.lock() == s) return it->second.texture;
            glDeleteTextures(1, &it->second.texture);  // a new sprite at the address of one that is gone
            sprites.erase(it);
        }
        GLuint t = make_texture(GL_RGBA8, GL_RGBA, s->width(), s->height(), s->pixels().data());
        sprites.emplace(s.get(), gpu_sprite{s, t});
        return t;
    }

    // Frees textures whose sprite has gone and whose address was not asked for again.
    void sweep() {
        for (auto it = sprites.begin(); it != sprites.end();)
            if (it->second.source.expired()) {
                glDeleteTextures(1, &it->second.texture);
                it = sprites.erase(it);
            } else {
                ++it;
            }
    }

    void upload(const std::vector<ui_vertex>& vertices) {
        std::size_t bytes = vertices.size() * sizeof(ui_vertex);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // Grows at least twofold: from 1000 bytes, a need of 1200 gives 2000, while a need of 5000
        // gives 5000. It never shrinks.
        if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
        // Fresh storage spares the driver waiting for draws that still read the old contents. The
        // buffer name stays the same, so the vertex array's setup remains valid.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);  // orphan
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    }

    GLuint texture_of(const ui_draw_command& c, int& draw_mode) {
        draw_mode = c.texture == ui_texture::font ? 1 : 0;
        if (c.texture == ui_texture::font) return font_texture();
        if (c.texture == ui_texture::sprite && c.sprite) return sprite_texture(c.sprite);
        return white;
    }

    /// Draws a pass, joining neighbouring commands that share a texture into one call.
    void draw_pass(const ui_draw_list& list, const ui_canvas_pass& pass, const mat4& to_clip) {
        // Canvas units go to pixels or world space first, then to clip space.
        mat4 m = to_clip * pass.canvas_to_target;
        glUniformMatrix4fv(matrix, 1, GL_FALSE, &m[0][0]);
        std::size_t i = pass.first_command, end = pass.first_command + pass.command_count;
        while (i < end) {
            int draw_mode = 0;
            GLuint tex = texture_of(list.commands[i], draw_mode);
            std::uint32_t first = list.commands[i].first_vertex, count = list.commands[i].vertex_count;
            std::size_t j = i + 1;
            // Commands join only if their vertices follow on directly: ranges 0-5, 6-11 and 12-17
            // with one texture become a single draw of 18 vertices from 0. Drawing order is kept,
            // as only neighbours are joined.
            for (; j < end; ++j) {
                int next_mode = 0;
                if (texture_of(list.commands[j], next_mode) != tex || next_mode != draw_mode ||
                    list.commands[j].first_vertex != first + count)
                    break;
                count += list.commands[j].vertex_count;
            }
            // Texture 0 means there is no font; the batch is skipped and the rest of the pass
            // still draws.
            if (tex) {
                // Bound only after the look-ahead, which may have uploaded a sprite and left that
                // one bound.
                glBindTexture(GL_TEXTURE_2D, tex);
                glUniform1i(mode, draw_mode);
                glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
            }
            i = j;
        }
    }
};

gl_ui_renderer::gl_ui_renderer() : gl_(std::make_unique<state>()) {}
// Defined here because destroying the `unique_ptr` needs the complete `state` type.
gl_ui_renderer::~gl_ui_renderer() = default;

std::unique_ptr<gl_ui_renderer> gl_ui_renderer::create(std::string* error) {
    std::string why;
    std::unique_ptr<gl_ui_renderer> r(new gl_ui_renderer());
    if (r->gl_->build(why)) return r;
    logf("gl_ui_renderer: ", why);
    if (error) *error = why;
    return nullptr;
}

void gl_ui_renderer::render(world& w, int width, int height) {
    build_ui_draw_list(w, width, height, list_);
    // Returns before any GL state is touched; such frames do not count towards the sweep below.
    if (list_.passes.empty() || list_.vertices.empty()) return;
    state& s = *gl_;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // With culling off, a canvas shows whichever way its triangles wind, for example when mirrored
    // or seen from behind.
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage adds up: drawing 0.5 over an opaque
    // 1 gives 0.5 + 0.5 = 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Elements of a canvas share a plane and overlap by drawing order, so they must not write
    // depth against each other.
    glDepthMask(GL_FALSE);
    glUseProgram(s.program);
    glUniform1i(s.texture_unit, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.vao);
    s.upload(list_.vertices);

    const camera* cam = camera::current(w);
    // The identity is never drawn with: without a camera the world-space passes are skipped.
    mat4 view_projection{1.0f};
    if (cam)
        view_projection = cam->projection_matrix(static_cast<float>(width) / static_cast<float>(height)) *
                          cam->view_matrix();
    // Maps pixels from the bottom-left to clip space: in a 1280 pixel wide view, x = 640 lands at
    // 0.
    const mat4 screen = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (const ui_canvas_pass& pass : list_.passes)
        if (pass.world_space && cam) s.draw_pass(list_, pass, view_projection);
    glDisable(GL_DEPTH_TEST);
    for (const ui_canvas_pass& pass : list_.passes)
        if (!pass.world_space) s.draw_pass(list_, pass, screen);

    glBindVertexArray(0);
    glUseProgram(0);
    // Clearing the depth buffer obeys this mask, so leaving it off would keep old depth in the
    // next frame.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // Checking the cache every 120th drawn frame is enough, since `sprite_texture` already catches
    // reused addresses.
    if (++s.frame % 120 == 0) s.sweep();
}

}  // namespace engine::ui
