#include "platform/render/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/render/gl_font_texture.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/render_warmup.h"
#include "platform/render/shadow_cache.h"
#include "platform/render/shadow_triangles.h"

namespace engine {
namespace {

struct gpu_mesh {
    std::weak_ptr<const mesh> source;
    GLuint vao = 0, vbo = 0, ibo = 0;
};
// A mesh vertex in its buffer: position, normal, texture coordinates, smoothed normal.
constexpr GLsizei mesh_stride = 11 * sizeof(float);

// The shadow pass's own vertex array for a mesh: its positions, with the frame's index list.
struct shadow_mesh {
    std::weak_ptr<const mesh> source;
    GLuint vbo = 0, vao = 0;
};

// One caster's triangles that reach one rectangle of the shadow map: a range of the frame's list.
struct shadow_draw {
    std::size_t caster = 0;
    std::uint32_t first = 0, count = 0;
};

// A rectangle of the shadow map the frame draws: its texels, the matrix placing the world in the
// map for it (times each caster's model matrix), and its range of the frame's shadow_draws.
struct shadow_rect {
    texel_rect texels;
    mat4 to_map{1.0f};
    std::size_t first = 0, last = 0;
};

struct quantised_hash {
    std::size_t operator()(const std::array<int, 3>& k) const {
        return static_cast<std::size_t>(k[0]) * 73856093u ^ static_cast<std::size_t>(k[1]) * 19349663u ^
               static_cast<std::size_t>(k[2]) * 83492791u;
    }
};

// Normals averaged over every vertex at the same place, so a pushed-out hull has no cracks
// at hard edges.
std::vector<vec3> smooth_normals(const mesh& m) {
    std::unordered_map<std::array<int, 3>, vec3, quantised_hash> sums;
    std::vector<std::array<int, 3>> keys(m.positions.size());
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        vec3 q = glm::round(m.positions[i] * 1e4f);
        keys[i] = {static_cast<int>(q.x), static_cast<int>(q.y), static_cast<int>(q.z)};
        sums[keys[i]] += m.normals[i];
    }
    std::vector<vec3> out(m.positions.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = normalized(sums[keys[i]]);
        if (out[i] == vec3{0})
            out[i] = m.normals[i];
    }
    return out;
}

// Picks the candidates for a mesh's buffers made ahead: the lengths and a few samples of what
// the buffers are made of (the full comparison decides).
std::uint64_t mesh_key(const mesh& m) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001b3ull; };
    auto sample = [&](const void* data, std::size_t bytes) {
        mix(bytes);
        const auto* p = static_cast<const unsigned char*>(data);
        const std::size_t words = bytes / sizeof(std::uint32_t);
        const std::size_t step = std::max<std::size_t>(1, words / 16);
        for (std::size_t i = 0; i < words; i += step) {
            std::uint32_t w;
            std::memcpy(&w, p + i * sizeof w, sizeof w);
            mix(w);
        }
    };
    sample(m.positions.data(), m.positions.size() * sizeof(vec3));
    sample(m.normals.data(), m.normals.size() * sizeof(vec3));
    sample(m.uvs.data(), m.uvs.size() * sizeof(vec2));
    sample(m.indices.data(), m.indices.size() * sizeof(std::uint32_t));
    return h;
}

// Whether two meshes' buffers would come out the same: their vertices and indices, bit for bit.
bool same_buffer_contents(const mesh& a, const mesh& b) {
    auto same = [](const auto& x, const auto& y) {
        return x.size() == y.size() &&
               (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(x[0])) == 0);
    };
    return same(a.positions, b.positions) && same(a.normals, b.normals) && same(a.uvs, b.uvs) &&
           same(a.indices, b.indices);
}

// Buffers made ahead and not taken within this many frames are let go (a fade is about 30).
constexpr long kept_ahead_frames = 240;
// A fade frame's share of uploading ahead.
constexpr std::chrono::milliseconds upload_ahead_budget{4};

// The shadow pass's constant depth offset: four steps of 24-bit depth, in the 16-bit map's steps.
constexpr float shadow_offset_units = 4.0f / 256;

GLint uniform(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

struct lit_program {
    GLuint id = 0;
    GLint model, normal_matrix, view_projection, shadow_view_projection, color, emission, to_light, light_color,
        ambient, shadows, shadow_texel, shadow_lookup, shadow_map;
    void locate() {
        model = uniform(id, "u_model");
        normal_matrix = uniform(id, "u_normal_matrix");
        view_projection = uniform(id, "u_view_projection");
        shadow_view_projection = uniform(id, "u_shadow_view_projection");
        color = uniform(id, "u_color");
        emission = uniform(id, "u_emission");
        to_light = uniform(id, "u_to_light");
        light_color = uniform(id, "u_light_color");
        ambient = uniform(id, "u_ambient");
        shadows = uniform(id, "u_shadows");
        shadow_texel = uniform(id, "u_shadow_texel");
        shadow_lookup = uniform(id, "u_shadow_lookup");
        shadow_map = uniform(id, "u_shadow_map");
    }
};

struct depth_program {
    GLuint id = 0;
    GLint model, shadow_view_projection;
    void locate() {
        model = uniform(id, "u_model");
        shadow_view_projection = uniform(id, "u_shadow_view_projection");
    }
};

struct outline_program {
    GLuint id = 0;
    GLint model, normal_matrix, view_projection, viewport, width, color;
    void locate() {
        model = uniform(id, "u_model");
        normal_matrix = uniform(id, "u_normal_matrix");
        view_projection = uniform(id, "u_view_projection");
        viewport = uniform(id, "u_viewport");
        width = uniform(id, "u_width");
        color = uniform(id, "u_color");
    }
};

struct sprite_program {
    GLuint id = 0;
    GLint view_projection, mode, atlas;
    void locate() {
        view_projection = uniform(id, "u_view_projection");
        mode = uniform(id, "u_mode");
        atlas = uniform(id, "u_atlas");
    }
};

glm::mat3 normal_matrix(const mat4& model) {
    return glm::transpose(glm::inverse(glm::mat3(model)));
}

}  // namespace

struct gl_renderer::state {
    lit_program lit;
    depth_program depth;
    outline_program outline;
    sprite_program sprite;
    std::unordered_map<const mesh*, gpu_mesh> meshes;
    // Buffers uploaded ahead of a switch, by mesh_key, each holding the sketch's mesh it was
    // made from until a scene mesh built the same takes it over.
    struct made_ahead {
        mesh_ptr source;
        gpu_mesh buffers;
        long frame = 0;
    };
    std::unordered_multimap<std::uint64_t, made_ahead> ahead;
    std::vector<mesh_ptr> to_upload;
    std::size_t uploads_in_frames = 0;
    GLuint shadow_fbo = 0, shadow_map = 0;
    bool shadow_map_failed = false;
    bool software = false;  // a rasterizer on the processor (see draw)
    std::unordered_map<const mesh*, shadow_mesh> shadow_meshes;
    GLuint shadow_ibo = 0;
    std::size_t shadow_ibo_capacity = 0;
    std::vector<std::uint32_t> shadow_indices;
    std::vector<shadow_draw> shadow_draws;  // rectangle after rectangle
    std::vector<shadow_rect> shadow_rects;
    std::vector<std::uint32_t> rect_casters;  // the casters one band is picked from
    std::vector<vec2> shadow_texels;
    shadow_cache kept_shadows;
    shadow_cache::work shadow_work;
    GLuint sprite_vao = 0, sprite_vbo = 0;
    std::size_t sprite_capacity = 0;
    std::shared_ptr<const gl_font_texture> font;  // shared with the UI
    long frame = 0;
    GLuint bound_vao = 0;
    GLenum front_face = GL_CW;

    ~state() {
        for (auto& [key, m] : meshes)
            release(m);
        for (auto& [key, m] : ahead)
            release(m.buffers);
        for (auto& [key, m] : shadow_meshes)
            glDeleteVertexArrays(1, &m.vao);
        if (shadow_ibo)
            glDeleteBuffers(1, &shadow_ibo);
        for (GLuint p : {lit.id, depth.id, outline.id, sprite.id})
            if (p)
                glDeleteProgram(p);
        if (shadow_fbo)
            glDeleteFramebuffers(1, &shadow_fbo);
        if (shadow_map)
            glDeleteTextures(1, &shadow_map);
        if (sprite_vbo)
            glDeleteBuffers(1, &sprite_vbo);
        if (sprite_vao)
            glDeleteVertexArrays(1, &sprite_vao);
    }

    static void release(gpu_mesh& m) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
    }

    bool build(std::string& error) {
        lit.id = gl::build_program("lit", gl::lit_vertex, gl::lit_fragment, error);
        depth.id = lit.id ? gl::build_program("depth", gl::depth_vertex, gl::depth_fragment, error) : 0;
        outline.id = depth.id ? gl::build_program("outline", gl::outline_vertex, gl::outline_fragment, error) : 0;
        sprite.id = outline.id ? gl::build_program("sprite", gl::sprite_vertex, gl::sprite_fragment, error) : 0;
        if (!sprite.id)
            return false;
        lit.locate();
        depth.locate();
        outline.locate();
        sprite.locate();

        glGenVertexArrays(1, &sprite_vao);
        glGenBuffers(1, &sprite_vbo);
        glBindVertexArray(sprite_vao);
        glBindBuffer(GL_ARRAY_BUFFER, sprite_vbo);
        const GLsizei stride = sizeof(sprite_vertex);
        glEnableVertexAttribArray(gl::attr_position);
        glVertexAttribPointer(gl::attr_position, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(sprite_vertex, position)));
        glEnableVertexAttribArray(gl::attr_uv);
        glVertexAttribPointer(gl::attr_uv, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(sprite_vertex, uv)));
        glEnableVertexAttribArray(gl::attr_color);
        glVertexAttribPointer(gl::attr_color, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(sprite_vertex, color)));
        glBindVertexArray(0);
        return true;
    }

    const gpu_mesh& buffers(const mesh_ptr& m) {
        auto it = meshes.find(m.get());
        if (it != meshes.end()) {
            if (it->second.source.lock() == m)
                return it->second;
            release(it->second);  // a new mesh at the address of one that is gone
            meshes.erase(it);
        }
        std::optional<gpu_mesh> g = ahead.empty() ? std::nullopt : take_made_ahead(m);
        if (!g) {
            g = upload(*m);
            ++uploads_in_frames;
        }
        g->source = m;
        return meshes.emplace(m.get(), *g).first->second;
    }

    gpu_mesh upload(const mesh& m) {
        gpu_mesh g;
        std::vector<vec3> smooth = smooth_normals(m);
        std::vector<float> data;
        data.reserve(m.positions.size() * 11);
        for (std::size_t i = 0; i < m.positions.size(); ++i) {
            const vec3 &p = m.positions[i], &n = m.normals[i], &s = smooth[i];
            const vec2& uv = m.uvs[i];
            data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, s.x, s.y, s.z});
        }
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        bound_vao = g.vao;
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                     m.indices.data(), GL_STATIC_DRAW);
        auto attrib = [&](GLuint loc, int size, int offset) {
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(loc, size, GL_FLOAT, GL_FALSE, mesh_stride,
                                  reinterpret_cast<void*>(static_cast<std::size_t>(offset) * sizeof(float)));
        };
        attrib(gl::attr_position, 3, 0);
        attrib(gl::attr_normal, 3, 3);
        attrib(gl::attr_uv, 2, 6);
        attrib(gl::attr_smooth_normal, 3, 8);
        return g;
    }

    // While a fade hides a switch, the coming scene's meshes (from its sketch) are uploaded a
    // few milliseconds' worth a frame. Meshes this renderer already holds are left to be found
    // as they are.
    void upload_ahead(std::vector<mesh_ptr> next) {
        if (next.empty() && to_upload.empty())
            return;
        for (mesh_ptr& m : next)
            to_upload.push_back(std::move(m));
        const auto t0 = std::chrono::steady_clock::now();
        while (!to_upload.empty() && std::chrono::steady_clock::now() - t0 < upload_ahead_budget) {
            const mesh_ptr m = std::move(to_upload.back());
            to_upload.pop_back();
            auto held = meshes.find(m.get());
            if (held != meshes.end() && held->second.source.lock() == m)
                continue;
            ahead.emplace(mesh_key(*m), made_ahead{m, upload(*m), frame});
        }
    }

    // Buffers made ahead for a mesh with the same vertices and indices as `m`, bit for bit.
    std::optional<gpu_mesh> take_made_ahead(const mesh_ptr& m) {
        auto [from, to] = ahead.equal_range(mesh_key(*m));
        for (auto it = from; it != to; ++it)
            if (it->second.source == m || same_buffer_contents(*it->second.source, *m)) {
                gpu_mesh g = it->second.buffers;
                ahead.erase(it);
                return g;
            }
        return std::nullopt;
    }

    void sweep() {
        // What was made ahead and not taken by now belongs to a switch that went elsewhere, or to
        // a mesh the scene shares with the sketch but has not drawn yet (out of view): that one
        // keeps its buffers for when it is.
        for (auto it = ahead.begin(); it != ahead.end();)
            if (it->second.frame + kept_ahead_frames <= frame) {
                made_ahead& made = it->second;
                const bool in_use = made.source.use_count() > 1 && !meshes.count(made.source.get());
                if (in_use) {
                    made.buffers.source = made.source;
                    meshes.emplace(made.source.get(), made.buffers);
                } else {
                    release(made.buffers);
                }
                it = ahead.erase(it);
            } else {
                ++it;
            }
        for (auto it = meshes.begin(); it != meshes.end();)
            if (it->second.source.expired()) {
                release(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        for (auto it = shadow_meshes.begin(); it != shadow_meshes.end();)
            if (it->second.source.expired()) {
                glDeleteVertexArrays(1, &it->second.vao);
                it = shadow_meshes.erase(it);
            } else {
                ++it;
            }
    }

    // The mesh's positions with the shadow pass's index list, made on first use.
    void bind_shadow_mesh(const mesh_ptr& m) {
        const GLuint vbo = buffers(m).vbo;
        shadow_mesh& s = shadow_meshes[m.get()];
        if (!s.vao || s.vbo != vbo || s.source.lock() != m) {
            if (s.vao)
                glDeleteVertexArrays(1, &s.vao);
            s = {m, vbo, 0};
            glGenVertexArrays(1, &s.vao);
            glBindVertexArray(s.vao);
            glBindBuffer(GL_ARRAY_BUFFER, vbo);
            glEnableVertexAttribArray(gl::attr_position);
            glVertexAttribPointer(gl::attr_position, 3, GL_FLOAT, GL_FALSE, mesh_stride, nullptr);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shadow_ibo);
            bound_vao = s.vao;
        }
        if (bound_vao != s.vao)
            glBindVertexArray(s.vao);
        bound_vao = s.vao;
    }

    void bind_mesh(const gpu_mesh& g) {
        if (bound_vao != g.vao)
            glBindVertexArray(g.vao);
        bound_vao = g.vao;
    }

    void set_front_face(const mat4& model) {
        GLenum want = glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW;
        if (want != front_face)
            glFrontFace(want);
        front_face = want;
    }

    static void draw_elements(const draw_item& item) {
        std::uint32_t first = 0, count = static_cast<std::uint32_t>(item.mesh->indices.size());
        if (item.submesh >= 0) {
            const submesh& s = item.mesh->submeshes[static_cast<std::size_t>(item.submesh)];
            first = s.first_index;
            count = s.index_count;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
    }

    void draw_lit(const draw_item& item) {
        bind_mesh(buffers(item.mesh));
        set_front_face(item.model);
        glm::mat3 nm = normal_matrix(item.model);
        vec4 c = item.material->color();
        vec3 e = item.material->emission();
        glUniformMatrix4fv(lit.model, 1, GL_FALSE, &item.model[0][0]);
        glUniformMatrix3fv(lit.normal_matrix, 1, GL_FALSE, &nm[0][0]);
        glUniform4f(lit.color, c.r, c.g, c.b, c.a);
        glUniform3f(lit.emission, e.r, e.g, e.b);
        draw_elements(item);
    }

    void draw_sprites(const draw_item& item) {
        glUniform1i(sprite.mode, item.source == draw_source::text ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(item.first_vertex), static_cast<GLsizei>(item.vertex_count));
    }

    void upload_sprites(const frame_plan& plan) {
        if (plan.sprites.empty())
            return;
        std::size_t bytes = plan.sprites.size() * sizeof(sprite_vertex);
        glBindBuffer(GL_ARRAY_BUFFER, sprite_vbo);
        if (bytes > sprite_capacity) {
            sprite_capacity = std::max(bytes, sprite_capacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprite_capacity), nullptr, GL_STREAM_DRAW);
        } else {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprite_capacity), nullptr, GL_STREAM_DRAW);  // orphan
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), plan.sprites.data());
    }

    void ensure_font_texture() {
        if (font)
            return;
        glActiveTexture(GL_TEXTURE1);
        font = gl_font_texture::acquire();
        glActiveTexture(GL_TEXTURE0);
    }

    // The shadow map is made on the first frame that casts shadows: scenes without (the menus)
    // never hold its 16 MB.
    bool ensure_shadow_map() {
        if (shadow_fbo || shadow_map_failed)
            return shadow_fbo != 0;
        // A depth texture compared in the shader, filtered for soft edges. Sixteen bits step a few
        // millimetres over the map's depth range, far finer than the lookups' bias, at half the
        // memory and reading of twenty-four.
        glGenTextures(1, &shadow_map);
        glBindTexture(GL_TEXTURE_2D, shadow_map);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, frame_plan::shadow_map_size, frame_plan::shadow_map_size,
                     0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // It wraps: each world cell of the light's grid keeps its texel as the box moves.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadow_fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadow_fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow_map, 0);
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        glGenBuffers(1, &shadow_ibo);
        GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            logf("gl_renderer: the shadow framebuffer is incomplete; drawing without shadows");
            glDeleteFramebuffers(1, &shadow_fbo);
            glDeleteTextures(1, &shadow_map);
            shadow_fbo = shadow_map = 0;
            shadow_map_failed = true;
        }
        return shadow_fbo != 0;
    }

    // Starts a frame's picking: no triangles, no rectangles.
    void clear_shadow_picks() {
        shadow_indices.clear();
        shadow_draws.clear();
        shadow_rects.clear();
    }

    // Appends the listed casters' triangles that can write a texel of `texels`, into one index
    // list: of a closed caster only the side facing the light (see shadow_triangles.h), so small,
    // finely built casters cost a fraction. Then the rectangle itself, with its range.
    void pick_rect(const std::vector<draw_item>& casters, const std::vector<std::uint32_t>& listed,
                   const mat4& to_map, const texel_rect& texels) {
        const std::size_t first = shadow_draws.size();
        for (std::uint32_t i : listed) {
            const draw_item& item = casters[i];
            const mat4 local_to_map = to_map * item.model;
            shadow_texel_positions(*item.mesh, local_to_map, frame_plan::shadow_map_size, shadow_texels);
            const auto start = static_cast<std::uint32_t>(shadow_indices.size());
            const auto count = static_cast<std::uint32_t>(shadow_triangles_reaching(
                *item.mesh, shadow_texels, texels, shadow_indices, light_facing_winding(*item.mesh, local_to_map)));
            if (count > 0)
                shadow_draws.push_back({i, start, count});
        }
        shadow_rects.push_back({texels, to_map, first, shadow_draws.size()});
    }

    void upload_shadow_indices() {
        if (shadow_indices.empty())
            return;
        const std::size_t bytes = shadow_indices.size() * sizeof(std::uint32_t);
        if (bytes > shadow_ibo_capacity)
            shadow_ibo_capacity = std::max(bytes, shadow_ibo_capacity * 2);
        glBindBuffer(GL_COPY_WRITE_BUFFER, shadow_ibo);
        glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(shadow_ibo_capacity), nullptr, GL_STREAM_DRAW);  // a fresh store
        glBufferSubData(GL_COPY_WRITE_BUFFER, 0, static_cast<GLsizeiptr>(bytes), shadow_indices.data());
        glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    }

    // Draws every picked rectangle into the map, the first `cleared` of them cleared first, with
    // `units` the polygon offset's constant part.
    void draw_shadow_rects(const std::vector<draw_item>& casters, std::size_t cleared, float units) {
        upload_shadow_indices();
        glBindFramebuffer(GL_FRAMEBUFFER, shadow_fbo);
        glViewport(0, 0, frame_plan::shadow_map_size, frame_plan::shadow_map_size);
        glDisable(GL_CULL_FACE);  // thin and one-sided surfaces cast too
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(2.0f, units);
        glUseProgram(depth.id);
        glEnable(GL_SCISSOR_TEST);
        for (std::size_t r = 0; r < shadow_rects.size(); ++r) {
            const shadow_rect& rect = shadow_rects[r];
            const bool clear = r < cleared;
            if (!clear && rect.first == rect.last)
                continue;
            glUniformMatrix4fv(depth.shadow_view_projection, 1, GL_FALSE, &rect.to_map[0][0]);
            const texel_rect& t = rect.texels;
            glScissor(t.x0, t.y0, t.x1 - t.x0, t.y1 - t.y0);
            if (clear)
                glClear(GL_DEPTH_BUFFER_BIT);
            for (std::size_t k = rect.first; k < rect.last; ++k) {
                const shadow_draw& d = shadow_draws[k];
                const draw_item& item = casters[d.caster];
                bind_shadow_mesh(item.mesh);
                glUniformMatrix4fv(depth.model, 1, GL_FALSE, &item.model[0][0]);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.count), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(static_cast<std::size_t>(d.first) * sizeof(std::uint32_t)));
            }
        }
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // The kept map: only the pieces the cache names are drawn, each through the grid's matrix
    // for the world cells it holds, with the triangles that reach it: first the pieces cleared
    // and drawn again with the still casters, then the moving casters over what is there.
    void kept_shadow_pass(const frame_plan& plan) {
        kept_shadows.plan(plan, shadow_work);
        clear_shadow_picks();
        for (const auto* pieces : {&shadow_work.refresh, &shadow_work.moving})
            for (const auto& pc : *pieces)
                pick_rect(plan.shadow_cache_casters, pc.casters, plan.shadow_grid_matrix(pc.first_x, pc.first_y),
                          pc.texels);
        // The constant part of the offset in the map's depth scale, the same distance as in the box's.
        draw_shadow_rects(plan.shadow_cache_casters, shadow_work.refresh.size(),
                          shadow_offset_units * plan.shadow_lookup.z);
    }

    void shadow_pass(const frame_plan& plan) {
        if (plan.shadow_cache)
            return kept_shadow_pass(plan);
        // A plan of its own (a warm-up): drawn in the box's terms, over whatever the map kept.
        // Only the texels the view can read are cleared and drawn, band by band, each with the
        // casters that reach it; the rest keep older depth that nothing samples.
        kept_shadows.forget();
        clear_shadow_picks();
        for (const texel_rect& band : plan.shadow_region) {
            rect_casters.clear();
            for (std::size_t i = 0; i < plan.shadow_casters.size(); ++i)
                if (plan.shadow_footprints[i].overlaps(band))
                    rect_casters.push_back(static_cast<std::uint32_t>(i));
            pick_rect(plan.shadow_casters, rect_casters, plan.shadow_view_projection, band);
        }
        draw_shadow_rects(plan.shadow_casters, shadow_rects.size(), shadow_offset_units);
    }

    void frame_uniforms(const frame_plan& plan, bool shadows) {
        const mat4& vp = plan.view_projection;
        vec3 to_light = -plan.light_direction;
        glUseProgram(lit.id);
        glUniformMatrix4fv(lit.view_projection, 1, GL_FALSE, &vp[0][0]);
        glUniformMatrix4fv(lit.shadow_view_projection, 1, GL_FALSE, &plan.shadow_view_projection[0][0]);
        glUniform3f(lit.to_light, to_light.x, to_light.y, to_light.z);
        glUniform3f(lit.light_color, plan.light_color.r, plan.light_color.g, plan.light_color.b);
        glUniform3f(lit.ambient, plan.ambient.r, plan.ambient.g, plan.ambient.b);
        glUniform1i(lit.shadows, shadows ? 1 : 0);
        glUniform1f(lit.shadow_texel, 1.0f / static_cast<float>(frame_plan::shadow_map_size));
        const vec4& lookup = plan.shadow_lookup;
        glUniform4f(lit.shadow_lookup, lookup.x, lookup.y, lookup.z, lookup.w);
        glUniform1i(lit.shadow_map, 0);
        glUseProgram(outline.id);
        glUniformMatrix4fv(outline.view_projection, 1, GL_FALSE, &vp[0][0]);
        glUniform2f(outline.viewport, static_cast<float>(plan.width), static_cast<float>(plan.height));
        glUseProgram(sprite.id);
        glUniformMatrix4fv(sprite.view_projection, 1, GL_FALSE, &vp[0][0]);
        glUniform1i(sprite.atlas, 1);
    }
};

gl_renderer::gl_renderer() : gl_(std::make_unique<state>()) {}
gl_renderer::~gl_renderer() = default;

std::unique_ptr<gl_renderer> gl_renderer::create(std::string* error) {
    std::string why;
    bool desktop = epoxy_is_desktop_gl();
    int version = epoxy_gl_version();
    if (version < (desktop ? 33 : 30)) {
        why = "OpenGL " + std::string(desktop ? "3.3" : "ES 3.0") + " is needed, the context offers " +
              std::to_string(version / 10) + "." + std::to_string(version % 10);
    } else {
        std::unique_ptr<gl_renderer> r(new gl_renderer());
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string renderer = name ? name : "";
        for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader"})
            r->gl_->software = r->gl_->software || renderer.find(soft) != std::string::npos;
        if (r->gl_->build(why))
            return r;
    }
    logf("gl_renderer: ", why);
    if (error)
        *error = why;
    return nullptr;
}

void gl_renderer::render(world& w, int width, int height) {
    draw_ahead(w, width, height);
    build_frame(w, width, height, plan_);
    stats_ = count_frame(plan_);
    draw(plan_, plan_.camera != nullptr, width, height);
    if (++gl_->frame % 120 == 0)
        gl_->sweep();
}

std::size_t gl_renderer::meshes_uploaded_in_frames() const {
    return gl_->uploads_in_frames;
}

// While a fade hides a switch: the next scene's meshes, a few milliseconds' worth a frame, and
// one drawing state it will use, before the frame (whose clear covers it).
void gl_renderer::draw_ahead(world& w, int width, int height) {
    render_warmup* ahead = w.service<render_warmup>();
    bool shadows = false;
    std::optional<draw_state> next = ahead ? ahead->take(w.time().frame_count(), shadows) : std::nullopt;
    // Taken after the state, so not in the frame of the first (which makes the shadow map).
    gl_->upload_ahead(ahead ? ahead->take_meshes(w.time().frame_count()) : std::vector<mesh_ptr>{});
    if (!next)
        return;
    frame_plan warm;
    build_warmup_plan(*next, shadows, width, height, warm);
    draw(warm, true, width, height);
}

void gl_renderer::draw(const frame_plan& plan, bool view, int width, int height) {
    state& s = *gl_;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, std::max(width, 0), std::max(height, 0));
    if (!view) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    s.front_face = GL_CW;
    s.bound_vao = 0;
    glBindVertexArray(0);

    const bool shadows = plan.shadows && s.ensure_shadow_map();
    if (shadows) {
        s.shadow_pass(plan);
        // A rasterizer on the processor must finish the map before the first draw that reads
        // it; waiting there, after the frame's clear, it draws that clear as a pass of its own and
        // the frame then loads what it cleared. Waiting before the clear spares both.
        if (s.software)
            glFinish();
    }
    glViewport(0, 0, width, height);
    glClearColor(plan.clear_color.r, plan.clear_color.g, plan.clear_color.b, plan.clear_color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Without shadows the map is not bound: a processor-side rasterizer runs the lookups behind
    // a branch for every fragment all the same, and with no texture they cost next to nothing.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? s.shadow_map : 0);
    s.upload_sprites(plan);
    bool any_text = false;
    for (const draw_item& item : plan.transparent)
        any_text |= item.source == draw_source::text;
    if (any_text)
        s.ensure_font_texture();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, s.font ? s.font->id() : 0);
    glActiveTexture(GL_TEXTURE0);
    s.frame_uniforms(plan, shadows);

    // Opaque surfaces, nearest first.
    glUseProgram(s.lit.id);
    for (const draw_item& item : plan.opaque)
        s.draw_lit(item);

    // Outlines: the back faces of each mesh pushed out, behind the surface drawn above.
    if (!plan.outlines.empty()) {
        glUseProgram(s.outline.id);
        glCullFace(GL_FRONT);
        for (const draw_item& item : plan.outlines) {
            s.bind_mesh(s.buffers(item.mesh));
            s.set_front_face(item.model);
            glm::mat3 nm = normal_matrix(item.model);
            glUniformMatrix4fv(s.outline.model, 1, GL_FALSE, &item.model[0][0]);
            glUniformMatrix3fv(s.outline.normal_matrix, 1, GL_FALSE, &nm[0][0]);
            glUniform1f(s.outline.width, item.outline_width);
            glUniform4f(s.outline.color, item.color.r, item.color.g, item.color.b, item.color.a);
            state::draw_elements(item);
        }
        glCullFace(GL_BACK);
    }

    // Everything blended: blob shadows on the ground, then the transparent list back to front.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (!plan.blob_shadows.empty()) {
        glUseProgram(s.sprite.id);
        glBindVertexArray(s.sprite_vao);
        s.bound_vao = s.sprite_vao;
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -2.0f);
        for (const draw_item& item : plan.blob_shadows)
            s.draw_sprites(item);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
    }
    GLuint current = 0;
    for (const draw_item& item : plan.transparent) {
        bool sprite = item.source != draw_source::mesh;
        GLuint want = sprite ? s.sprite.id : s.lit.id;
        if (want != current) {
            glUseProgram(want);
            current = want;
            if (sprite)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
        }
        if (sprite) {
            if (s.bound_vao != s.sprite_vao)
                glBindVertexArray(s.sprite_vao);
            s.bound_vao = s.sprite_vao;
            s.draw_sprites(item);
        } else {
            s.draw_lit(item);
        }
    }

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace engine
