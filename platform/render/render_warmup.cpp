/*
 * Finds out which kinds of drawing a scene needs and plans a tiny draw for each. The survey yields
 * a list of states in a fixed order, plus the scene's distinct meshes if asked for. That list is
 * handed to expect(), after which take() releases one state per frame and take_meshes() gives the
 * meshes out once. Each state taken can be turned into a frame plan holding at most one small
 * triangle, built from a mesh and materials that live as long as the program.
 */
#include "platform/render/render_warmup.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "platform/render/blob_shadow.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/world_text.h"

namespace engine {
namespace {

// One triangle each way round on the unit square's corner, so that both the front-face pass
// and the outline pass (which draws back faces) draw one.
const mesh_ptr& warmup_mesh() {
    static const mesh_ptr m = [] {
        mesh t;
        t.name = "warm-up triangle";
        t.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
        t.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
        t.indices = {0, 1, 2, 0, 2, 1};
        return finish_mesh(std::move(t));
    }();
    return m;
}

// Plans store the address of the result, so it has to outlive them; the statics ensure that. Any
// mode other than alpha gets the opaque material.
const material& warmup_material(blend_mode mode) {
    static const material opaque("warm-up", vec4{1}, blend_mode::opaque);
    static const material blended("warm-up", vec4{1, 1, 1, 0.5f}, blend_mode::alpha);
    return mode == blend_mode::alpha ? blended : opaque;
}

}  // namespace

// Components count even when disabled, since they may be switched on later; the light alone is
// tested for being enabled and active. `meshes` may be null, and otherwise is appended to without
// being cleared.
scene_draws draws_of(const world& scene, const render_settings& settings, std::vector<mesh_ptr>* meshes) {
    bool light_shadows = false, opaque = false, transparent = false, outlines = false, blobs = false, particles = false,
         text = false;
    bool light_found = false;
    scene_draws out;
    std::unordered_set<const mesh*> listed;
    scene.visit(true, [&](const object& o) {
        for (const auto& owned : o.components()) {
            const component* c = owned.get();
            if (const auto* r = dynamic_cast<const mesh_renderer*>(c)) {
                // The set makes a mesh shared by several renderers appear once, in the order of
                // first encounter.
                if (meshes && r->mesh() && listed.insert(r->mesh().get()).second) meshes->push_back(r->mesh());
                for (const material_ptr& m : r->shared_materials())
                    (m && m->blend() == blend_mode::alpha ? transparent : opaque) = true;
                if (r->shared_materials().empty()) opaque = true;  // drawn grey
            } else if (dynamic_cast<const particle_system*>(c)) {
                particles = true;
            } else if (dynamic_cast<const world_text*>(c)) {
                text = true;
            } else if (dynamic_cast<const blob_shadow*>(c)) {
                blobs = true;
            } else if (dynamic_cast<const outline*>(c)) {
                outlines = true;
            } else if (const auto* l = dynamic_cast<const directional_light*>(c)) {
                // The first enabled, active light decides about shadows; a later one that casts
                // them changes nothing.
                if (!light_found && l->enabled() && o.active_in_hierarchy()) {
                    light_found = true;
                    light_shadows = l->shadows();
                }
            }
        }
        return false;
    });
    // Settings attached to the scene take precedence over those passed in. Looking the service up
    // directly, rather than through of(), leaves the scene unchanged.
    const render_settings* own = scene.service<render_settings>();
    out.shadows = light_shadows && (own ? own->shadow_distance : settings.shadow_distance) > 0;
    auto add = [&](bool used, draw_state s) {
        if (used) out.states.push_back(s);
    };
    add(out.shadows, draw_state::shadow_map);
    // A scene with shadows but nothing opaque gets the shadow map state without the casters.
    add(out.shadows && opaque, draw_state::shadow_casters);
    add(opaque, draw_state::opaque);
    add(outlines, draw_state::outlines);
    add(text, draw_state::text);
    add(blobs, draw_state::blob_shadows);
    add(transparent, draw_state::transparent);
    add(particles, draw_state::particles);
    return out;
}

render_warmup& render_warmup::of(world& w) {
    if (auto* s = w.service<render_warmup>()) return *s;
    return w.emplace_service<render_warmup>();
}

// Replaces whatever was still waiting. The first state is released in the frame after this one at
// the earliest: three states expected at frame 10 come out at 11, 12 and 13 if asked for every
// frame.
void render_warmup::expect(scene_draws next, long frame, std::vector<mesh_ptr> meshes) {
    queue_ = std::move(next.states);
    meshes_ = std::move(meshes);
    shadows_ = next.shadows;
    from_frame_ = frame + 1;
}

// When nothing is due, `shadows` is left as the caller set it.
std::optional<draw_state> render_warmup::take(long frame, bool& shadows) {
    if (queue_.empty() || frame < from_frame_) return std::nullopt;
    draw_state s = queue_.front();
    queue_.erase(queue_.begin());
    shadows = shadows_;
    // This also holds back take_meshes() for the rest of the frame, so a caller that wants both in
    // one frame must ask for the meshes first.
    from_frame_ = frame + 1;
    return s;
}

std::vector<mesh_ptr> render_warmup::take_meshes(long frame) {
    if (frame < from_frame_) return {};
    // Leaves an empty list behind, so a second call returns nothing until expect() supplies more.
    return std::exchange(meshes_, {});
}

void build_warmup_plan(draw_state state, bool shadows, int width, int height, frame_plan& out) {
    out.clear();
    out.width = width;
    out.height = height;
    out.light_color = vec3{1};
    // The two shadow states need shadows whatever the caller passes; the others follow the scene's
    // setting, so they are drawn under the same condition as later.
    out.shadows = shadows || state == draw_state::shadow_map || state == draw_state::shadow_casters;
    out.shadow_region = {{0, 0, 1, 1}};
    // Identity matrices: the triangle's corners are clip-space positions. In the view it covers a
    // few pixels at the middle; in the shadow map, the corner texel of the band.
    const vec2 pixel{2.0f / static_cast<float>(std::max(width, 1)), 2.0f / static_cast<float>(std::max(height, 1))};
    const mat4 on_screen = glm::scale(glm::translate(mat4(1.0f), vec3{0, 0, 0.5f}), vec3{4.0f * pixel, 1.0f});
    const float texel = 2.0f / static_cast<float>(frame_plan::shadow_map_size);
    // With legs of 2 texels the corner texel's centre, at (0.5, 0.5), is well inside the triangle.
    // Legs of 1 would put it right on the slanted edge, where coverage is uncertain.
    const mat4 in_band = glm::scale(glm::translate(mat4(1.0f), vec3{-1, -1, 0.5f}), vec3{2 * texel, 2 * texel, 1});

    draw_item item;
    item.mesh = warmup_mesh();
    item.material = &warmup_material(blend_mode::opaque);
    item.model = on_screen;
    // Fills the plan's sprite list as well as returning the item that refers to it. The list is
    // replaced, so the three vertices start at 0.
    auto sprite = [&](draw_source source) {
        out.sprites = {{vec3{0, 0, 0.5f}, vec2{0}, vec4{1}},
                       {vec3{0, 4.0f * pixel.y, 0.5f}, vec2{0, 1}, vec4{1}},
                       {vec3{4.0f * pixel.x, 0, 0.5f}, vec2{1, 0}, vec4{1}}};
        draw_item s;
        s.source = source;
        s.first_vertex = 0;
        s.vertex_count = 3;
        return s;
    };
    switch (state) {
        // Has no item to draw; turning shadows on above is all this state asks of the plan.
        case draw_state::shadow_map: break;
        case draw_state::shadow_casters:
            item.model = in_band;
            out.shadow_casters.push_back(item);
            out.shadow_footprints.push_back(out.shadow_region.front());
            break;
        case draw_state::opaque:
            item.submesh = 0;
            out.opaque.push_back(item);
            break;
        case draw_state::outlines:
            item.outline_width = 1;
            out.outlines.push_back(item);
            break;
        // Text and particles go into the same list as transparent meshes and are told apart by
        // their source.
        case draw_state::text: out.transparent.push_back(sprite(draw_source::text)); break;
        case draw_state::blob_shadows: out.blob_shadows.push_back(sprite(draw_source::blob_shadow)); break;
        case draw_state::transparent:
            item.submesh = 0;
            item.material = &warmup_material(blend_mode::alpha);
            out.transparent.push_back(item);
            break;
        case draw_state::particles: out.transparent.push_back(sprite(draw_source::particles)); break;
    }
}

}  // namespace engine
