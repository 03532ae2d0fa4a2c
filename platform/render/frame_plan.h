#pragma once
// What one frame draws, worked out from the world the same way for every backend: the
// rendering camera and its matrices, the light and its shadow box, and the draw lists in the
// order they are drawn:
//   shadow casters (depth only, when the light casts shadows),
//   opaque surfaces front to back, outlines, blob shadows,
//   transparent surfaces, particles and labels back to front (by distance from the camera to
//   each item's centre; equal distances keep hierarchy order).
// Mesh renderers, particle systems and labels outside the camera's view are culled, as are
// shadow casters whose shadow cannot fall on anything the view shows. Particles, labels and blob shadows are expanded into
// world-space triangles (`sprites`) here, so backends only upload and draw them.

#include <cstdint>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shadow_region.h"

namespace engine {

class camera;

struct sprite_vertex {
    vec3 position{0};
    vec2 uv{0};
    vec4 color{1};
};

enum class draw_source { mesh, particles, text, blob_shadow };

struct draw_item {
    draw_source source = draw_source::mesh;
    const component* owner = nullptr;  // the renderer, particle system, label or blob shadow
    mesh_ptr mesh;
    int submesh = -1;  // -1: every submesh (shadow casters, outlines)
    const engine::material* material = nullptr;
    mat4 model{1.0f};
    vec4 color{1};  // outline colour
    float outline_width = 0;
    std::uint32_t first_vertex = 0, vertex_count = 0;  // sprite items: a range of `sprites`
    float sort_distance = 0;                           // squared distance from the camera

    std::size_t triangles() const;
};

struct frame_plan {
    static constexpr int shadow_map_size = 2048;

    int width = 0, height = 0;
    const engine::camera* camera = nullptr;  // nullptr: no camera, only a black clear
    mat4 view{1.0f}, projection{1.0f}, view_projection{1.0f};
    vec3 camera_position{0};
    vec4 clear_color{0, 0, 0, 1};

    vec3 light_direction{0, -1, 0};  // direction the light travels
    vec3 light_color{0};             // colour times intensity; zero without a light
    vec3 ambient{0};
    bool shadows = false;
    mat4 shadow_view_projection{1.0f};  // the shadow box, which follows the camera
    /// The shadow map keeps what it holds from frame to frame: the light's texel grid is fixed in
    /// the world, world cell (i, j) of it lives at texel (i mod size, j mod size), and depth runs
    /// along the light on a scale anchored to the world. The box covers the size x size cells
    /// from `shadow_origin_x/y`, so its texel (x, y) is world cell (x + origin_x, y + origin_y).
    struct shadow_layout {
        float texel = 0;  // a cell's width, in metres
        float depth_near = 0, depth_length = 0;  // the map's depth range along the light
        vec3 light{0, -1, 0};
        bool operator==(const shadow_layout&) const = default;
    };
    shadow_layout shadow_grid;
    int shadow_origin_x = 0, shadow_origin_y = 0;
    /// For the lit shader: the box's uv plus xy is the map's (which wraps); the box's depth times
    /// z plus w is the map's.
    vec4 shadow_lookup{0, 0, 1, 0};
    /// Every opaque caster in the box's columns within the map's depth range, wherever the view
    /// looks, with the world cells each can cover: what the map's kept texels are drawn from.
    std::vector<draw_item> shadow_cache_casters;
    std::vector<texel_rect> shadow_cache_cells;
    std::vector<char> shadow_cache_reach;  // whether its shadow can fall inside the view this frame
    /// Whether this plan's shadow pass may keep texels from earlier frames (not a warm-up's).
    bool shadow_cache = false;
    /// Maps the size x size world cells from (first_x, first_y) onto the whole map, with the
    /// map's depth scale: the shadow pass draws a piece of the map whose cells start there.
    mat4 shadow_grid_matrix(int first_x, int first_y) const;
    /// The texels of the shadow map this frame's lit surfaces can read: the shadow pass clears
    /// and draws only these, and casters wholly outside them are left out of `shadow_casters`.
    std::vector<texel_rect> shadow_region;
    std::vector<texel_rect> shadow_footprints;  // each caster's texels, in `shadow_casters` order

    std::vector<draw_item> shadow_casters, opaque, outlines, blob_shadows, transparent;
    std::vector<sprite_vertex> sprites;
    int visible_renderers = 0, culled_renderers = 0;

    void clear();
    /// How many texels of the shadow map `shadow_region` holds.
    long shadow_texels() const;
};

/// Fills `out` for a width x height view of `w`.
void build_frame(world& w, int width, int height, frame_plan& out);

struct frame_stats {
    bool has_camera = false;
    int draw_calls = 0;  // every pass, shadows included
    int shadow_draw_calls = 0;
    std::size_t triangles = 0;  // every pass, shadows included
    int visible_renderers = 0;
    int culled_renderers = 0;
};

frame_stats count_frame(const frame_plan& plan);

}  // namespace engine
