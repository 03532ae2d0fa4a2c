/*
 * Flattens the canvases of a world into one vertex array, with commands and passes that refer to
 * it by position. build_ui_draw_list runs the layout first, then walks each canvas; the builder
 * gathers a graphic's triangles in a scratch list, and emit clips them and appends them as one
 * command. Because the links are plain indices, the three arrays must be filled and cleared
 * together.
 */
#include "platform/ui/ui_draw_list.h"

#include "platform/render/font_atlas.h"
#include "platform/ui/image.h"
#include "platform/ui/image_geometry.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_walk.h"

namespace engine::ui {
namespace {

struct builder {
    explicit builder(ui_draw_list& list) : out(list) {}
    ui_draw_list& out;
    const font_atlas* font = nullptr;
    bool font_looked_up = false;
    triangle_list tris;

    // Keeps the result of the first lookup for the whole build, a null one included, so a missing
    // font costs one lookup and not one per label.
    const font_atlas* text_font() {
        if (!font_looked_up) {
            font = font_atlas::shared_default();
            font_looked_up = true;
        }
        return font;
    }

    void emit(const graphic& g, ui_texture texture, sprite_ptr s, const walk_state& state, vec4 color, int glyphs) {
        // Clipping comes before the empty test, so a graphic wholly outside its mask leaves no
        // command. The glyph count is taken before clipping.
        if (state.clipped) clip_triangles(tris, 0, state.clip);
        if (tris.empty()) return;
        ui_draw_command cmd;
        cmd.owner = &g;
        cmd.texture = texture;
        cmd.sprite = std::move(s);
        cmd.first_vertex = static_cast<std::uint32_t>(out.vertices.size());
        cmd.vertex_count = static_cast<std::uint32_t>(tris.size());
        cmd.glyphs = glyphs;
        cmd.area = state.place.area;
        for (const geometry_point& p : tris) out.vertices.push_back({p.position, p.uv, color});
        out.commands.push_back(std::move(cmd));
    }

    void draw(const object& o, const walk_state& s) {
        const rect& area = s.place.area;
        // The negated comparisons also reject a NaN size, which `<= 0` would let through.
        if (!(area.width() > 0) || !(area.height() > 0)) return;
        for (const graphic* g : o.get_components<graphic>()) {
            if (!g->enabled()) continue;
            vec4 color = g->drawn_color();
            color.a *= s.alpha;
            if (!(color.a > 0)) continue;
            tris.clear();
            if (const auto* img = dynamic_cast<const image*>(g)) {
                add_image(*img, area, tris);
                const bool textured = img->sprite() != nullptr;
                emit(*g, textured ? ui_texture::sprite : ui_texture::white, img->sprite(), s, color, 0);
            } else if (const auto* label = dynamic_cast<const text*>(g)) {
                const font_atlas* f = text_font();
                if (!f) continue;
                std::vector<glyph_box> glyphs = label->glyphs(*f, s.place);
                for (const glyph_box& b : glyphs) add_quad(b.area, b.uv, tris);
                emit(*g, ui_texture::font, nullptr, s, color, static_cast<int>(glyphs.size()));
            }
        }
    }
};

}  // namespace

void ui_draw_list::clear() {
    width = height = 0;
    passes.clear();
    commands.clear();
    vertices.clear();
}

const ui_draw_command* ui_draw_list::find(const component& owner) const {
    for (const ui_draw_command& c : commands)
        if (c.owner == &owner) return &c;
    return nullptr;
}

int ui_draw_list::glyph_count() const {
    int n = 0;
    for (const ui_draw_command& c : commands) n += c.glyphs;
    return n;
}

void build_ui_draw_list(world& w, int width, int height, ui_draw_list& out) {
    out.clear();
    if (width <= 0 || height <= 0) return;
    out.width = width;
    out.height = height;
    update_layout(w, vec2{static_cast<float>(width), static_cast<float>(height)});
    builder b(out);
    for (const canvas* c : canvases_in_draw_order(w)) {
        ui_canvas_pass pass;
        pass.canvas = c;
        pass.world_space = c->world_space();
        pass.canvas_to_target = c->canvas_to_target();
        pass.first_command = out.commands.size();
        walk_canvas(*c, [&](const object& o, const walk_state& s) { b.draw(o, s); });
        // Taken as a difference because a graphic may add no command: with 5 commands before the
        // walk and 8 after, the pass covers indices 5 to 7.
        pass.command_count = out.commands.size() - pass.first_command;
        out.passes.push_back(pass);
    }
}

}  // namespace engine::ui
