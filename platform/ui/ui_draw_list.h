#pragma once
// What the UI draws in one frame, worked out the same way for every backend: one pass per
// canvas in drawing order (canvases_in_draw_order), and in each pass one command per graphic in
// hierarchy order, each a range of triangles in canvas space. A pass's `canvas_to_target` takes
// canvas space to pixels (screen space, origin bottom-left) or to world space (world-space
// canvases, drawn with the 3D camera and tested against the scene's depth).
// Vertex colours carry the graphic's colour, its widget tint and the canvas-group opacity.
// Graphics that are fully transparent or have an empty rectangle are left out.

#include <cstdint>
#include <vector>

#include "platform/core/world.h"
#include "platform/ui/rect.h"
#include "platform/ui/sprite.h"

namespace engine::ui {

class canvas;

struct ui_vertex {
    vec2 position{0};
    vec2 uv{0};
    vec4 color{1};
};

enum class ui_texture { white, sprite, font };

struct ui_draw_command {
    const component* owner = nullptr;  // the image or text
    ui_texture texture = ui_texture::white;
    sprite_ptr sprite;  // when texture == sprite
    std::uint32_t first_vertex = 0, vertex_count = 0;
    int glyphs = 0;  // text: glyph quads
    rect area;       // the graphic's rectangle, canvas space
};

struct ui_canvas_pass {
    const ui::canvas* canvas = nullptr;
    bool world_space = false;
    mat4 canvas_to_target{1.0f};
    std::size_t first_command = 0, command_count = 0;
};

struct ui_draw_list {
    int width = 0, height = 0;
    std::vector<ui_canvas_pass> passes;
    std::vector<ui_draw_command> commands;
    std::vector<ui_vertex> vertices;  // triangles

    void clear();
    /// The command drawn for `owner`, or nullptr.
    const ui_draw_command* find(const component& owner) const;
    int glyph_count() const;
};

/// Lays the UI out for a width x height view and fills `out` (empty for an empty view).
void build_ui_draw_list(world& w, int width, int height, ui_draw_list& out);

}  // namespace engine::ui
