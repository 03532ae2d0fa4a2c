/*
 * Turns the world into a frame_plan that holds the lists to draw. build_frame clears the plan,
 * reads the current camera and light, fits a shadow box, then visits the components, and a walker
 * culls them and appends draw items. Particles, labels and blob shadows add their triangles to one
 * shared sprite array and refer to it by index range, so they stay valid as the array grows.
 * Outlines are expanded after the visit, and shadow casters are trimmed then too, because that
 * needs the bounds of the lit surfaces. Sorting comes last, and count_frame only reads a finished
 * plan.
 */
#include "platform/render/frame_plan.h"

#include <algorithm>
#include <cmath>

#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/font_atlas.h"
#include "platform/render/frustum.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/world_text.h"

namespace engine {
namespace {

// Leaving out the square root keeps the same order, which is enough for sorting: an offset of (3,
// 4, 0) gives 25, not 5.
float distance2(vec3 a, vec3 b) {
    vec3 d = a - b;
    return glm::dot(d, d);
}

// The static is built on the first call and lives until exit, so draw items can keep its address
// after the walker is gone.
const material& fallback_material() {
    static const material grey("default", vec4{0.7f, 0.7f, 0.7f, 1});
    return grey;
}

// The map's depth scale moves along the light in steps this long (metres), and reaches one step
// further than the box: the depth of a point stays the same while the camera moves within a step.
constexpr float kDepthStep = 32;

// One box in two forms: view_projection follows the camera, while grid, origin and lookup place
// the same box in the world-fixed shadow map.
struct shadow_box {
    mat4 view_projection{1.0f};
    frame_plan::shadow_layout grid;
    int origin_x = 0, origin_y = 0;
    vec4 lookup{0, 0, 1, 0};
};

// An orthographic box along the light that holds the camera's view up to `distance`, snapped
// to whole shadow-map texels so that shadows do not shimmer as the camera moves.
shadow_box fit_shadow_box(const camera& cam, float aspect, vec3 light_dir, float distance) {
    float n = cam.near_clip();
    // The lower bound leaves the slice some depth when `distance` is inside the near plane.
    // std::clamp requires the far clip to be no less than near + 0.01.
    float f = std::clamp(distance, n + 0.01f, cam.far_clip());
    // At depth d the view is t * d half high and t * aspect * d half wide; a 90 degree field of
    // view gives t = 1.
    float t = std::tan(glm::radians(cam.field_of_view()) * 0.5f);
    const auto& tr = cam.object().transform();
    vec3 pos = tr.position();
    quat rot = tr.rotation();
    vec3 corners[8];
    int k = 0;
    for (float d : {n, f})
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                corners[k++] = pos + rot * vec3{sx * t * aspect * d, sy * t * d, d};
    vec3 centre{0};
    for (vec3 c : corners)
        centre += c / 8.0f;
    // A sphere around the corners keeps the box the same size however the camera turns; a tight
    // box would change its texel size with each rotation.
    float radius = 0;
    for (vec3 c : corners)
        radius = std::max(radius, glm::length(c - centre));
    // Rounding up to 1/16 absorbs float noise in the corner distances, which would otherwise
    // change the texel size and with it the whole grid: 10.01 becomes 10.0625.
    radius = std::ceil(radius * 16.0f) / 16.0f;

    const int size = frame_plan::shadow_map_size;
    mat4 to_light = glm::mat4_cast(glm::inverse(look_rotation(light_dir)));
    vec3 c = vec3(to_light * vec4(centre, 1));
    // A radius of 32 gives texels of 64 / 2048 = 0.03125 m.
    float texel = 2 * radius / static_cast<float>(size);
    // floor, unlike a cast, keeps the steps even across zero: with that texel, x = 1.0 is cell 32
    // and x = -0.01 is cell -1, not 0.
    const float cell_x = std::floor(c.x / texel), cell_y = std::floor(c.y / texel);
    c.x = cell_x * texel;
    c.y = cell_y * texel;
    // The translation comes after the rotation because the centre was snapped along the light's
    // axes, not the world's.
    mat4 view = glm::translate(mat4(1.0f), -c) * to_light;
    // Reach well behind the box towards the light: tall casters outside the view still shade it.
    float behind = radius + 150.0f;
    shadow_box box;
    box.view_projection = glm::orthoLH_NO(-radius, radius, -radius, radius, -behind, radius) * view;
    // The box reaches size / 2 cells to each side of the centre cell, so centre cell 32 puts its
    // first column at 32 - 1024 = -992.
    box.origin_x = static_cast<int>(cell_x) - size / 2;
    box.origin_y = static_cast<int>(cell_y) - size / 2;
    // With radius 32 and c.z = 12, behind is 182, near is -170 and length is 214.
    const double near = static_cast<double>(c.z) - behind, length = static_cast<double>(behind) + radius;
    // The anchor lies less than one step below near, here -192, so a map one step longer than the
    // box (246) still holds the box's whole depth range.
    const double anchor = std::floor(near / kDepthStep) * kDepthStep;
    box.grid = {texel, static_cast<float>(anchor), static_cast<float>(length + kDepthStep), light_dir};
    const double map_length = box.grid.depth_length;
    // % keeps the sign of a negative cell, hence the second wrap: -992 becomes 1056, a uv offset
    // of 0.515625.
    auto wrapped = [&](int cell) { return static_cast<float>(((cell % size) + size) % size) / static_cast<float>(size); };
    // Continuing the example, z = 214 / 246 and w = 22 / 246, so box depth 1 lands at about 0.96
    // of the map.
    box.lookup = {wrapped(box.origin_x), wrapped(box.origin_y), static_cast<float>(length / map_length),
                  static_cast<float>((near - anchor) / map_length)};
    return box;
}

// State of one visit over the world. It is built with a braced list in build_frame, so the order
// of the fields here must match that list. build_frame reads any_lit and lit_bounds once the visit
// is done.
struct walker {
    world& w;
    frame_plan& out;
    frustum view_frustum, shadow_frustum;
    vec3 cam_right{1, 0, 0}, cam_up{0, 1, 0};
    quat cam_rotation;
    render_settings& settings;
    std::vector<outline*> outlines;
    bounds lit_bounds;  // every visible surface drawn lit (and so reading the shadow map)
    bool any_lit = false;
    frustum cache_frustum;  // the box's columns of the map, over the map's depth range

    // Corners must go around the edge, since the two triangles a-b-c and a-c-d share the diagonal
    // a-c. Each call appends exactly six vertices, a count add_blob relies on.
    void quad(vec3 a, vec3 b, vec3 c, vec3 d, vec2 uv_a, vec2 uv_c, vec4 color) {
        vec2 uv_b{uv_c.x, uv_a.y}, uv_d{uv_a.x, uv_c.y};
        out.sprites.insert(out.sprites.end(), {{a, uv_a, color},
                                               {b, uv_b, color},
                                               {c, uv_c, color},
                                               {a, uv_a, color},
                                               {c, uv_c, color},
                                               {d, uv_d, color}});
    }

    // Colour passes get one item per submesh, but the shadow pass gets one for the whole mesh. A
    // renderer outside the view still goes on to the shadow tests, as its shadow may reach into
    // the view.
    void add_renderer(mesh_renderer& r) {
        const mesh_ptr& m = r.mesh();
        if (!m || m->indices.empty())
            return;
        mat4 model = r.object().transform().local_to_world();
        bounds b = m->local_bounds.transformed(model);
        const auto& mats = r.shared_materials();
        bool visible = view_frustum.intersects(b);
        bool any_opaque = false;
        float dist = distance2(out.camera_position, b.center);
        for (std::size_t s = 0; s < m->submeshes.size(); ++s) {
            // The material list may be shorter than the submesh list; the surplus submeshes are
            // treated like those with a null material.
            const material* mat = s < mats.size() ? mats[s].get() : nullptr;
            if (!mat) {
                // The flag lives on the renderer, so the message does not repeat every frame.
                if (!r.warned_missing_material) {
                    logf("mesh_renderer '", r.object().path(), "': no material for submesh ", s, "; drawing it grey");
                    r.warned_missing_material = true;
                }
                mat = &fallback_material();
            }
            bool alpha = mat->blend() == blend_mode::alpha;
            // This has to precede the visibility test, or a renderer outside the view would never
            // count as a caster.
            any_opaque |= !alpha;
            if (!visible || m->submeshes[s].index_count == 0)
                continue;
            draw_item item;
            item.owner = &r;
            item.mesh = m;
            item.submesh = static_cast<int>(s);
            item.material = mat;
            item.model = model;
            // Submeshes share the renderer's distance, so the stable sort keeps them in submesh
            // order within a list.
            item.sort_distance = dist;
            (alpha ? out.transparent : out.opaque).push_back(std::move(item));
            // The first surface replaces the default bounds instead of growing them, so lit_bounds
            // covers nothing but real surfaces. Alpha surfaces count too.
            if (!any_lit)
                lit_bounds = b;
            else
                lit_bounds.encapsulate(b);
            any_lit = true;
        }
        ++(visible ? out.visible_renderers : out.culled_renderers);
        if (!out.shadows || !any_opaque)
            return;
        // submesh stays -1, meaning the whole mesh. A renderer whose materials are all alpha has
        // already returned above and casts nothing.
        draw_item caster;
        caster.owner = &r;
        caster.mesh = m;
        caster.model = model;
        // A caster counts when its shadow can fall inside the view: the rest of the shadow box
        // draws depth nobody samples. The map keeps every caster in its columns, wherever the
        // view looks, for the frames to come.
        const bool reaches_view =
            shadow_frustum.intersects(b) && (visible || view_frustum.meets_sweep(b, out.light_direction));
        // The caster is copied here because the shadow_casters push below moves it. Both cache
        // lists grow together, so entry i of one belongs to entry i of the other.
        if (cache_frustum.intersects(b)) {
            out.shadow_cache_casters.push_back(caster);
            out.shadow_cache_reach.push_back(reaches_view);
        }
        if (reaches_view)
            out.shadow_casters.push_back(std::move(caster));
    }

    // A whole system becomes one transparent item: its particles are sorted among themselves here,
    // while other transparent items are ordered against the system as a unit.
    void add_particles(const particle_system& ps) {
        const auto& parts = ps.particles();
        if (parts.empty())
            return;
        vec3 lo{0}, hi{0};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            float h = ps.size_of(parts[i]) * 0.5f;
            // The first particle sets both corners; starting from the zero vectors would stretch
            // the box to the world origin.
            lo = i == 0 ? parts[i].position - h : glm::min(lo, parts[i].position - h);
            hi = i == 0 ? parts[i].position + h : glm::max(hi, parts[i].position + h);
        }
        bounds b = bounds::from_min_max(lo, hi);
        if (!view_frustum.intersects(b))
            return;
        // The pointers refer into the system's own list, which must not change until the quads are
        // written.
        std::vector<std::pair<float, const particle*>> order;
        order.reserve(parts.size());
        for (const particle& p : parts)
            order.emplace_back(distance2(out.camera_position, p.position), &p);
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        draw_item item;
        item.source = draw_source::particles;
        item.owner = &ps;
        item.first_vertex = static_cast<std::uint32_t>(out.sprites.size());
        for (const auto& [d, p] : order) {
            float h = ps.size_of(*p) * 0.5f;
            // Written as a negation so that a NaN size is skipped along with zero and negative
            // ones.
            if (!(h > 0))
                continue;
            // Offsets along the camera's right and up axes turn every quad to face the view.
            vec3 r = cam_right * h, u = cam_up * h, c = p->position;
            quad(c - r - u, c + r - u, c + r + u, c - r + u, {0, 0}, {1, 1}, ps.color_of(*p));
        }
        item.vertex_count = static_cast<std::uint32_t>(out.sprites.size()) - item.first_vertex;
        item.sort_distance = distance2(out.camera_position, b.center);
        // If every particle was skipped, no vertices were added and no empty draw is queued.
        if (item.vertex_count > 0)
            out.transparent.push_back(std::move(item));
    }

    // Labels go into the transparent list, one item each, and are dropped without a draw when the
    // default font is missing.
    void add_text(const world_text& t) {
        if (t.text().empty() || t.size() <= 0)
            return;
        const font_atlas* font = font_atlas::shared_default();
        if (!font)
            return;
        const text_layout& lay = t.layout(*font);
        if (lay.quads.empty())
            return;
        const auto& tr = t.object().transform();
        mat4 model = tr.local_to_world();
        // A label facing the camera keeps its position and scale but takes the camera's rotation
        // in place of its own.
        if (t.face_camera())
            model = glm::translate(mat4(1.0f), tr.position()) * glm::mat4_cast(cam_rotation) *
                    glm::scale(mat4(1.0f), tr.lossy_scale());
        // The layout spans x from 0 to size.x and y from -size.y to 0, so subtracting this centre
        // puts the middle of the block at the object's position. For a 4 x 1.2 block the centre is
        // (2, -0.6), and at text size 0.5 the top right corner (4, 0) lands at local (1, 0.3).
        vec2 centre{lay.size.x * 0.5f, -lay.size.y * 0.5f};
        auto place = [&](vec2 em) { return vec3(model * vec4((em - centre) * t.size(), 0, 1)); };
        // Centred on zero because place() has already taken the centre away; the half size is in
        // the same local units.
        bounds b = bounds{vec3{0}, vec3{lay.size * 0.5f * t.size(), 0}}.transformed(model);
        if (!view_frustum.intersects(b))
            return;
        draw_item item;
        item.source = draw_source::text;
        item.owner = &t;
        item.first_vertex = static_cast<std::uint32_t>(out.sprites.size());
        for (const glyph_quad& g : lay.quads)
            quad(place(g.min), place({g.max.x, g.min.y}), place(g.max), place({g.min.x, g.max.y}), g.uv_min, g.uv_max,
                 t.color());
        item.vertex_count = static_cast<std::uint32_t>(out.sprites.size()) - item.first_vertex;
        item.sort_distance = distance2(out.camera_position, b.center);
        out.transparent.push_back(std::move(item));
    }

    // Finds the ground below the object and lays a quad on it that fades with height. No ground
    // within reach means no shadow.
    void add_blob(const blob_shadow& s) {
        if (s.size() <= 0 || s.opacity() <= 0)
            return;
        vec3 from = s.transform().position();
        std::optional<ground_hit> hit;
        // Without a probe the ground is taken to be the plane y = 0, hit only from a height
        // between 0 and max_distance: with a limit of 5, y = 3 hits and y = -1 does not.
        if (settings.probe)
            hit = settings.probe(from, s.max_distance());
        else if (from.y >= 0 && from.y <= s.max_distance())
            hit = ground_hit{{from.x, 0, from.z}, {0, 1, 0}};
        if (!hit)
            return;
        float alpha = s.opacity_at(from.y - hit->point.y);
        if (alpha <= 0.001f)
            return;
        vec3 n = normalized(hit->normal);
        // A zero normal has no tangents to build the quad from, so it counts as level ground.
        if (n == vec3{0})
            n = vec3_up;
        // The cross product shrinks to nothing when its inputs are nearly parallel, so a normal
        // close to the z axis is crossed with the right vector instead. t2 needs no normalizing,
        // as n and t1 are perpendicular unit vectors.
        vec3 t1 = normalized(glm::cross(n, std::abs(n.z) < 0.9f ? vec3_forward : vec3_right));
        vec3 t2 = glm::cross(n, t1);
        float h = s.size() * 0.5f;
        // Lifting the quad 2 cm along the normal keeps it from sharing the ground's depth and
        // flickering against it.
        vec3 c = hit->point + n * 0.02f, a = t1 * h, b2 = t2 * h;
        bounds b = bounds::from_min_max(glm::min(c - a - b2, c + a + b2), glm::max(c - a - b2, c + a + b2));
        // On level ground the corners give a box with no height, so every half extent is raised to
        // at least half the shadow's size.
        b.extents = glm::max(b.extents, vec3{h});
        if (!view_frustum.intersects(b))
            return;
        draw_item item;
        item.source = draw_source::blob_shadow;
        item.owner = &s;
        item.first_vertex = static_cast<std::uint32_t>(out.sprites.size());
        quad(c - a - b2, c + a - b2, c + a + b2, c - a + b2, {0, 0}, {1, 1}, vec4{0, 0, 0, alpha});
        item.vertex_count = 6;
        item.sort_distance = distance2(out.camera_position, c);
        out.blob_shadows.push_back(std::move(item));
    }

    // Queues one whole-mesh item per mesh renderer found from the outline's object. These
    // renderers come from the hierarchy and not from the visit, so the enabled, empty-mesh and
    // view checks are made again here.
    void add_outlines() {
        for (outline* o : outlines) {
            if (o->width() <= 0)
                continue;
            for (mesh_renderer* r : o->object().get_components_in_children<mesh_renderer>()) {
                if (!r->enabled() || !r->mesh() || r->mesh()->indices.empty())
                    continue;
                mat4 model = r->object().transform().local_to_world();
                if (!view_frustum.intersects(r->mesh()->local_bounds.transformed(model)))
                    continue;
                draw_item item;
                item.owner = o;
                item.mesh = r->mesh();
                item.model = model;
                item.color = o->color();
                item.outline_width = o->width();
                out.outlines.push_back(std::move(item));
            }
        }
    }
};

}  // namespace

// A texel lying in two rectangles would count twice, so the total is exact only while the
// rectangles are disjoint.
long frame_plan::shadow_texels() const {
    long n = 0;
    for (const texel_rect& r : shadow_region)
        n += r.area();
    return n;
}

// Sprite items hold plain triangle lists, so one particle's six vertices give 2. For meshes a
// negative submesh counts the whole mesh, and a missing mesh counts 0.
std::size_t draw_item::triangles() const {
    if (source != draw_source::mesh)
        return vertex_count / 3;
    if (!mesh)
        return 0;
    return submesh < 0 ? mesh->triangle_count() : mesh->triangle_count(static_cast<std::size_t>(submesh));
}

// Works in doubles and narrows only the final matrix, because cell numbers far from the origin
// times the texel size would lose precision in floats. With texel 0.03125, first_x = -992 spans x
// from -31 to 33, the same range as a box of radius 32 centred on cell 32.
mat4 frame_plan::shadow_grid_matrix(int first_x, int first_y) const {
    const double span = static_cast<double>(shadow_grid.texel) * shadow_map_size;
    const double x0 = first_x * static_cast<double>(shadow_grid.texel), y0 = first_y * static_cast<double>(shadow_grid.texel);
    const double near = shadow_grid.depth_near, far = near + static_cast<double>(shadow_grid.depth_length);
    // Must be the same rotation as in fit_shadow_box, with no translation, or cell numbers would
    // mean different places in the two.
    const glm::dmat4 to_light{glm::mat4_cast(glm::inverse(look_rotation(shadow_grid.light)))};
    return mat4(glm::orthoLH_NO(x0, x0 + span, y0, y0 + span, near, far) * to_light);
}

// Emptying the vectors lets a reused plan keep their storage. The matrices and the shadow grid
// keep earlier values, so check `camera` and `shadows` before reading them.
void frame_plan::clear() {
    camera = nullptr;
    light_color = vec3{0};
    shadows = false;
    shadow_cache = false;
    shadow_lookup = {0, 0, 1, 0};
    shadow_cache_casters.clear();
    shadow_cache_cells.clear();
    shadow_cache_reach.clear();
    shadow_region.clear();
    shadow_footprints.clear();
    shadow_casters.clear();
    opaque.clear();
    outlines.clear();
    blob_shadows.clear();
    transparent.clear();
    sprites.clear();
    visible_renderers = culled_renderers = 0;
}

void build_frame(world& w, int width, int height, frame_plan& out) {
    out.clear();
    out.width = width;
    out.height = height;
    render_settings& settings = render_settings::of(w);
    out.ambient = settings.ambient;
    camera* cam = camera::current(w);
    // Leaves a plan with no camera and empty lists but with size and ambient set. The size test
    // also keeps the aspect division below from dividing by zero.
    if (!cam || width <= 0 || height <= 0)
        return;

    float aspect = static_cast<float>(width) / static_cast<float>(height);
    out.camera = cam;
    out.view = cam->view_matrix();
    out.projection = cam->projection_matrix(aspect);
    out.view_projection = out.projection * out.view;
    out.camera_position = cam->transform().position();
    out.clear_color = cam->clear_color();

    if (directional_light* light = directional_light::current(w)) {
        out.light_direction = light->direction();
        // The shadow box needs a direction to look along, so a zero one becomes straight down.
        if (out.light_direction == vec3{0})
            out.light_direction = {0, -1, 0};
        out.light_color = light->color() * light->intensity();
        // A shadow distance of zero or less turns shadows off even when the light asks for them.
        out.shadows = light->shadows() && settings.shadow_distance > 0;
        if (out.shadows) {
            const shadow_box box = fit_shadow_box(*cam, aspect, out.light_direction, settings.shadow_distance);
            out.shadow_view_projection = box.view_projection;
            out.shadow_grid = box.grid;
            out.shadow_origin_x = box.origin_x;
            out.shadow_origin_y = box.origin_y;
            out.shadow_lookup = box.lookup;
            out.shadow_cache = true;
        }
    }

    // Without shadows the shadow frustum comes from a matrix not set this frame; that does no
    // harm, as add_renderer returns before using it.
    walker walk{w, out, frustum(out.view_projection), frustum(out.shadow_view_projection), {}, {}, {}, settings, {}, {}, false, {}};
    if (out.shadows)
        walk.cache_frustum = frustum(out.shadow_grid_matrix(out.shadow_origin_x, out.shadow_origin_y));
    // The camera axes must be set before the visit, since particles and labels read them as they
    // are added.
    walk.cam_rotation = cam->transform().rotation();
    walk.cam_right = walk.cam_rotation * vec3_right;
    walk.cam_up = walk.cam_rotation * vec3_up;
    w.visit(false, [&](const object& o) {
        for (const auto& owned : o.components()) {
            component* c = owned.get();
            if (!c->enabled() || c->is_destroying())
                continue;
            if (auto* r = dynamic_cast<mesh_renderer*>(c))
                walk.add_renderer(*r);
            else if (auto* ps = dynamic_cast<particle_system*>(c))
                walk.add_particles(*ps);
            else if (auto* t = dynamic_cast<world_text*>(c))
                walk.add_text(*t);
            else if (auto* b = dynamic_cast<blob_shadow*>(c))
                walk.add_blob(*b);
            else if (auto* ol = dynamic_cast<outline*>(c))
                walk.outlines.push_back(ol);
        }
        return false;
    });
    walk.add_outlines();
    const int map = frame_plan::shadow_map_size;
    // The whole map stays the region when there are no shadows or no visible lit surface to narrow
    // it.
    out.shadow_region = {{0, 0, map, map}};
    if (out.shadows && walk.any_lit)
        out.shadow_region = shadow_region(out.view_projection, walk.lit_bounds, out.shadow_view_projection, map);
    if (out.shadows) {
        // Compacts the list in place and in order: if the middle one of three casters misses the
        // region, the third moves to slot 1 and the resize drops the tail. Pushing the footprint
        // only for kept casters keeps both lists index for index.
        std::size_t kept = 0;
        for (draw_item& c : out.shadow_casters) {
            texel_rect f = shadow_footprint(c.mesh->local_bounds.transformed(c.model), out.shadow_view_projection, map);
            if (!overlaps_any(f, out.shadow_region))
                continue;
            out.shadow_footprints.push_back(f);
            out.shadow_casters[kept++] = std::move(c);
        }
        out.shadow_casters.resize(kept);
        for (const draw_item& c : out.shadow_cache_casters) {
            texel_rect f = shadow_footprint(c.mesh->local_bounds.transformed(c.model), out.shadow_view_projection, map);
            // Adding the origin turns box texels into world cells: texel 100 with origin -992 is
            // cell -892. These casters are not filtered by this frame's region, because later
            // frames may need the cells outside it.
            f.x0 += out.shadow_origin_x, f.x1 += out.shadow_origin_x;
            f.y0 += out.shadow_origin_y, f.y1 += out.shadow_origin_y;
            out.shadow_cache_cells.push_back(f);
        }
    }
    // Drawing near surfaces first lets the depth test reject hidden pixels behind them; blending
    // needs the opposite order, hence the reversed comparison for the transparent list.
    std::stable_sort(out.opaque.begin(), out.opaque.end(),
                     [](const draw_item& a, const draw_item& b) { return a.sort_distance < b.sort_distance; });
    std::stable_sort(out.transparent.begin(), out.transparent.end(),
                     [](const draw_item& a, const draw_item& b) { return a.sort_distance > b.sort_distance; });
}

// Each item counts as one draw call, including one that covers a whole mesh of several submeshes.
frame_stats count_frame(const frame_plan& plan) {
    frame_stats s;
    s.has_camera = plan.camera != nullptr;
    for (const auto* list : {&plan.opaque, &plan.outlines, &plan.blob_shadows, &plan.transparent})
        for (const draw_item& item : *list) {
            ++s.draw_calls;
            s.triangles += item.triangles();
        }
    if (plan.shadows)
        for (const draw_item& item : plan.shadow_casters) {
            ++s.shadow_draw_calls;
            s.triangles += item.triangles();
        }
    // Shadow calls are counted apart first and added here, so draw_calls covers every pass: 10
    // view items and 4 casters give 14 and 4.
    s.draw_calls += s.shadow_draw_calls;
    s.visible_renderers = plan.visible_renderers;
    s.culled_renderers = plan.culled_renderers;
    return s;
}

}  // namespace engine
