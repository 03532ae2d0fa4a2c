/*
 * Builds the UI draw list and the frame plan for one view size, turns drawn vertices into pixel
 * boxes and keeps the texts a player could see. UI commands are walked in drawing order, images
 * becoming panels and labels becoming texts numbered on the same scale; world texts follow, each
 * tested with a ray from the camera. Covering is judged last, since a panel drawn later can hide a
 * text found earlier.
 */
#include "tests/content/screen_texts.h"

#include <algorithm>
#include <limits>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/font_atlas.h"
#include "platform/render/frame_plan.h"
#include "platform/render/world_text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_walk.h"

namespace content_test {
namespace {

using engine::ui::rect;

constexpr float kSolid = 0.85f;  // an image at least this opaque hides what is under it

// Starts inside out, with lo at the largest float and hi at the lowest, so the first point sets
// both corners and a box without points counts as empty.
struct Bounds {
    engine::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    bool behind = false;  // a point behind the camera: not a usable screen box
    void add(engine::vec2 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bool empty() const { return behind || !(hi.x > lo.x) || !(hi.y > lo.y); }
    rect box() const { return {lo, hi}; }
};

// World space to pixels through the frame's camera.
struct Projector {
    // Only a reference: the plan has to outlive the projector.
    const engine::frame_plan& plan;
    void add(Bounds& b, engine::vec3 p) const {
        engine::vec4 clip = plan.view_projection * engine::vec4(p, 1);
        // At or behind the camera plane the division by w would mirror the point or blow it up.
        // One such point makes the whole box unusable, even if the others lie in front.
        if (!(clip.w > 1e-4f)) {
            b.behind = true;
            return;
        }
        engine::vec2 ndc{clip.x / clip.w, clip.y / clip.w};
        // Maps -1..1 to pixels: an ndc x of 0 in a view 800 wide lands on 400.
        b.add({(ndc.x + 1) * 0.5f * plan.width, (ndc.y + 1) * 0.5f * plan.height});
    }
};

// Climbs to the root, so a collider and a label anywhere in one hierarchy count as the same thing.
const engine::object* Top(const engine::object& o) {
    const engine::object* top = &o;
    while (top->parent()) top = top->parent();
    return top;
}

rect ClipToScreen(rect r, int width, int height) {
    return r.intersect({engine::vec2{0}, engine::vec2{static_cast<float>(width), static_cast<float>(height)}});
}

}  // namespace

// One panel has to hold both corners; two panels that hide half of the text each do not count.
// World texts have order -1, below any panel's command index, so each panel is drawn over them.
bool ScreenView::Covered(const rect& r, int order, bool large_only) const {
    for (const SolidPanel& p : panels)
        if (p.order > order && (p.large || !large_only) && p.area.contains(r.min) && p.area.contains(r.max))
            return true;
    return false;
}

ScreenView LookAtScreen(engine::world& w, int width, int height) {
    ScreenView view;
    std::vector<ScreenText>& out = view.texts;
    engine::ui::ui_draw_list ui;
    engine::ui::build_ui_draw_list(w, width, height, ui);
    engine::frame_plan plan;
    engine::build_frame(w, width, height, plan);
    const Projector project{plan};
    engine::physics_world& physics = engine::physics_world::of(w);
    // Brings colliders up to the current transforms; without it the rays below could hit bodies
    // where they stood earlier.
    physics.sync_transforms();
    const engine::font_atlas* font = engine::font_atlas::shared_default();
    std::vector<const engine::object*> backdrops;
    // The search starts at the parent, so an image is not on itself; a backdrop is large by its
    // own share anyway.
    auto OnBackdrop = [&](const engine::object& o) {
        for (const engine::object* p = o.parent(); p; p = p->parent())
            if (std::find(backdrops.begin(), backdrops.end(), p) != backdrops.end()) return true;
        return false;
    };

    for (const engine::ui::ui_canvas_pass& pass : ui.passes) {
        if (pass.world_space && !plan.camera) continue;
        for (std::size_t i = pass.first_command; i < pass.first_command + pass.command_count; ++i) {
            const engine::ui::ui_draw_command& cmd = ui.commands[i];
            // The index runs on across passes, so a later canvas ranks above an earlier one.
            const int order = static_cast<int>(i);
            if (const auto* img = dynamic_cast<const engine::ui::image*>(cmd.owner); img && !pass.world_space) {
                if (cmd.vertex_count == 0 || img->type == engine::ui::image_type::filled) continue;
                Bounds b;
                for (std::uint32_t v = cmd.first_vertex; v < cmd.first_vertex + cmd.vertex_count; ++v)
                    b.add(engine::vec2(pass.canvas_to_target * engine::vec4(ui.vertices[v].position, 0, 1)));
                if (b.empty()) continue;
                // A 400 x 300 image in an 800 x 600 view has a share of 0.25 and just counts as
                // large.
                const float share = b.box().width() * b.box().height() / (static_cast<float>(width) * height);
                // Noted before the opacity test: a half-transparent dimmer hides nothing itself,
                // but it still makes the solid images under it in the hierarchy large. This relies
                // on a parent being drawn before its children.
                if (share >= 0.9f) backdrops.push_back(&img->object());  // a modal's dimmed screen
                // The first vertex's alpha stands for the whole image.
                if (!(ui.vertices[cmd.first_vertex].color.a >= kSolid)) continue;
                view.panels.push_back(
                    {img->object().path(), b.box(), order, share >= 0.25f || OnBackdrop(img->object())});
                continue;
            }
            const auto* label = dynamic_cast<const engine::ui::text*>(cmd.owner);
            if (!label || cmd.glyphs == 0) continue;
            Bounds drawn;
            for (std::uint32_t v = cmd.first_vertex; v < cmd.first_vertex + cmd.vertex_count; ++v) {
                // For a world-space canvas this gives a world position, which still has to go
                // through the camera; for a screen canvas it gives pixels.
                engine::vec4 p = pass.canvas_to_target * engine::vec4(ui.vertices[v].position, 0, 1);
                if (pass.world_space) project.add(drawn, engine::vec3(p));
                else drawn.add(engine::vec2(p));
            }
            if (drawn.empty()) continue;
            ScreenText t{label->object().path(), label->get(), pass.world_space, drawn.box()};
            t.order = pass.world_space ? -1 : order;
            // The glyphs as laid out, before any mask, against the label's own rectangle.
            Bounds laid;
            for (const engine::ui::glyph_box& g : label->glyphs(*font, engine::ui::placement_of(label->object()))) {
                laid.add(g.area.min);
                laid.add(g.area.max);
            }
            if (!laid.empty()) {
                const rect& own = cmd.area;
                // The largest overshoot of the four sides, or 0 when the glyphs fit: glyphs
                // starting at x -3 in a rectangle starting at 0 give 3.
                t.overrun = std::max(
                    {own.min.x - laid.lo.x, laid.hi.x - own.max.x, own.min.y - laid.lo.y, laid.hi.y - own.max.y, 0.0f});
            }
            // Drawn vertices in canvas space smaller than the laid-out glyphs: a mask cut them.
            Bounds drawn_canvas;
            for (std::uint32_t v = cmd.first_vertex; v < cmd.first_vertex + cmd.vertex_count; ++v)
                drawn_canvas.add(ui.vertices[v].position);
            // A cut on one side is enough; the half unit of slack keeps rounding from counting as
            // a mask.
            t.masked = !laid.empty() && (drawn_canvas.lo.x > laid.lo.x + 0.5f || drawn_canvas.lo.y > laid.lo.y + 0.5f ||
                                         drawn_canvas.hi.x < laid.hi.x - 0.5f || drawn_canvas.hi.y < laid.hi.y - 0.5f);
            if (t.world) t.ink = ClipToScreen(t.ink, width, height);
            out.push_back(std::move(t));
        }
    }

    for (const engine::draw_item& item : plan.transparent) {
        if (item.source != engine::draw_source::text) continue;
        const auto* label = dynamic_cast<const engine::world_text*>(item.owner);
        if (!label || !(label->color().a > 0)) continue;
        Bounds b;
        for (std::uint32_t v = item.first_vertex; v < item.first_vertex + item.vertex_count; ++v)
            project.add(b, plan.sprites[v].position);
        if (b.empty()) continue;
        rect on_screen = ClipToScreen(b.box(), width, height);
        if (!(on_screen.width() > 0) || !(on_screen.height() > 0)) continue;
        // Hidden behind a wall or a body: a solid collider on the way to the label. Its own
        // object's collider (a bot's body, a sign's board) hides it only from behind.
        const auto& tr = label->object().transform();
        const engine::vec3 to = tr.position() - plan.camera_position;
        const float far = glm::length(to);
        if (far > 1e-3f) {
            auto hit = physics.raycast(plan.camera_position, to / far, far, engine::default_raycast_layers, false);
            // A hit less than 0.05 short of the label is taken for the surface it sits on.
            if (hit && hit->distance < far - 0.05f) {
                const bool own = Top(hit->collider->object()) == Top(label->object());
                // The view ray running against the label's forward means the camera is behind it.
                // A label that turns to the camera has no back.
                const bool from_behind = !label->face_camera() && glm::dot(to, tr.forward()) < 0;
                if (!own || from_behind) continue;
            }
        }
        out.push_back({label->object().path(), label->text(), true, on_screen});
    }
    std::vector<ScreenText> shown;
    // Any solid panel hides a world text, but only a large one hides a screen label, so a small
    // image drawn over a label does not remove it.
    for (ScreenText& t : out)
        if (!view.Covered(t.ink, t.order, !t.world)) shown.push_back(std::move(t));
    // `out` is view.texts itself, so this assignment fills the view that is returned.
    out = std::move(shown);
    return view;
}

}  // namespace content_test
