/*
 * Every late update starts afresh: it collects the screen rectangles of the visible labels and of
 * the texts in `over`, then compares each sign's projected rectangle with them. Both sides are
 * brought to pixels of the same screen size, so they can be intersected directly. The only thing
 * carried to the next frame is each sign's enabled flag, and a disabled sign is still measured,
 * which is how it comes back once its place is free.
 */
#include "challenge/cycle_tests/SignsClearOfScreenTexts.h"

#include <optional>

#include "platform/input/input_state.h"
#include "platform/render/camera.h"
#include "platform/render/font_atlas.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using engine::ui::rect;

// The sign's text block on screen, as the renderer lays it out; none when a corner lies behind
// the camera.
std::optional<rect> OnScreen(const engine::world_text& sign, const engine::camera& cam, engine::vec2 screen) {
    const engine::font_atlas* font = engine::font_atlas::shared_default();
    // Without a font or any text there is no block to measure, and the caller then treats the sign
    // as clear.
    if (!font || sign.text().empty()) return std::nullopt;
    const auto& tr = sign.object().transform();
    const engine::mat4 model = sign.face_camera()
                                   ? glm::translate(engine::mat4(1.0f), tr.position()) *
                                         glm::mat4_cast(cam.object().transform().rotation()) *
                                         glm::scale(engine::mat4(1.0f), tr.lossy_scale())
                                   : tr.local_to_world();
    // Half extents around the object's origin: a layout of 4 by 1 at size 0.5 gives 1 by 0.25, so
    // the corners run from -1 to 1 and -0.25 to 0.25.
    const engine::vec2 half = sign.layout(*font).size * 0.5f * sign.size();
    // Starts inside out, so that the first corner replaces both limits.
    rect r{engine::vec2{1e9f}, engine::vec2{-1e9f}};
    for (engine::vec2 corner : {engine::vec2{-half.x, -half.y}, engine::vec2{half.x, -half.y}, half,
                                engine::vec2{-half.x, half.y}}) {
        const engine::vec3 p = cam.world_to_screen_point(engine::vec3(model * engine::vec4(corner, 0, 1)),
                                                         static_cast<int>(screen.x), static_cast<int>(screen.y));
        // One corner at or before the near plane discards the whole rectangle, since its
        // projection would not bound the text.
        if (p.z <= cam.near_clip()) return std::nullopt;
        r = {glm::min(r.min, engine::vec2(p)), glm::max(r.max, engine::vec2(p))};
    }
    return r;
}

// Edges that merely touch do not count: spans 0 to 10 and 10 to 20 share a width of 0.
bool Meets(const rect& a, const rect& b) {
    const rect both = a.intersect(b);
    return both.width() > 0 && both.height() > 0;
}

}  // namespace

void SignsClearOfScreenTexts::late_update() {
    const engine::camera* cam = engine::camera::current(world());
    const engine::vec2 screen = engine::input_state::of(world()).screen_size();
    const engine::font_atlas* font = engine::font_atlas::shared_default();
    std::vector<rect> texts;
    if (cam) {
        // The layout is brought up to date first because the boxes read below depend on it.
        engine::ui::update_layout(world(), screen);
        for (const engine::ui::text* t : world().find_components<engine::ui::text>()) {
            const engine::ui::canvas* c = engine::ui::canvas::of(t->object());
            const auto* box = t->object().get_component<engine::ui::rect_transform>();
            if (!c || c->world_space() || !box || !t->is_active_and_enabled() || t->get().empty() ||
                t->drawn_color().a <= 0)
                continue;
            // The box, and the glyphs where they stand out of it (text is never clipped).
            rect r = box->canvas_rect();
            if (font)
                for (const engine::ui::glyph_box& g : t->glyphs(*font, box->resolve()))
                    r = {glm::min(r.min, g.area.min), glm::max(r.max, g.area.max)};
            // Canvas units become pixels here: a box from 100 to 200 at a scale factor of 1.5
            // covers 150 to 300.
            texts.push_back({r.min * c->scale_factor(), r.max * c->scale_factor()});
        }
        for (const auto& h : over)
            if (const engine::world_text* t = h.get(); t && t->is_active_and_enabled())
                if (const std::optional<rect> at = OnScreen(*t, *cam, screen)) texts.push_back(*at);
    }
    for (const auto& h : signs) {
        engine::world_text* sign = h.get();
        if (!sign) continue;
        // Stays true when there is no camera or no rectangle, so such a sign is enabled.
        bool clear = true;
        if (cam)
            if (const std::optional<rect> at = OnScreen(*sign, *cam, screen))
                for (const rect& t : texts) clear = clear && !Meets(*at, t);
        if (sign->enabled() != clear) sign->set_enabled(clear);
    }
}
