/*
 * Turns a world's nav sources and links into a Detour mesh, and answers position queries on it. A
 * bake gathers world-space geometry, then either takes a mesh that a worker built ahead from
 * identical input or bakes one on the spot, and finally sets up the query and the crowd. Preparing
 * ahead runs the scene's builder on a sketch world whose bake only records its input, so the
 * worker needs no live world. The mesh, query, crowd, ground heights and links are shared state
 * that is replaced together by a bake and dropped together at a scene unload.
 */
#include "platform/nav/nav_world.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_world_impl.h"

namespace engine {

namespace {
// Enough for a path across a large scene; the query's node pool is bounded by Detour at 65535.
constexpr int kQueryNodes = 8192;
// Lower bound for the crowd built by a bake; a capacity already grown beyond it is kept.
constexpr int kFirstCrowdCapacity = 64;

bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

nav_world::nav_world(world& w) : impl_(std::make_unique<impl>(w, *this)) {}

// Defaulted here because unique_ptr can only destroy impl where its definition is visible.
nav_world::~nav_world() = default;

nav_world& nav_world::of(world& w) {
    if (auto* s = w.service<nav_world>()) return *s;
    auto& s = w.emplace_service<nav_world>(w);
    w.add_system(s);
    return s;
}

bool nav_world::bake() { return impl_->bake(); }
bool nav_world::is_baked() const { return impl_->baked; }
bool nav_world::has_mesh() const { return impl_->mesh != nullptr; }
const nav_bake_stats& nav_world::last_bake() const { return impl_->stats; }

std::optional<vec3> nav_world::sample_position(vec3 p, float max_distance) {
    impl_->ensure_baked();
    // Written as !(x > 0) so that a NaN distance is refused along with zero and negative ones.
    if (!impl_->query || !finite(p) || !(max_distance > 0)) return std::nullopt;
    max_distance = std::min(max_distance, 1e5f);
    const float ext[3] = {max_distance, max_distance, max_distance};
    dtPolyRef ref = 0;
    vec3 out{0};
    impl_->query->findNearestPoly(&p.x, ext, &impl_->filter, &ref, &out.x);
    if (!ref) return std::nullopt;
    out = impl_->on_ground(out);
    // The search volume is a box, so its corners reach about 1.73 times max_distance, and
    // on_ground may have moved the height since. The distance is therefore measured on the final
    // point.
    if (distance(p, out) > max_distance) return std::nullopt;
    return out;
}

void nav_world::fixed_step(world& w) { impl_->step(w.time().fixed_delta_time()); }

void nav_world::scene_unloaded(world&) { impl_->clear(); }

// ---------------------------------------------------------------- mesh

nav_detail::bake_input nav_world::impl::gather() {
    nav_detail::bake_input in;
    for (nav_mesh_source* src : w.find_components<nav_mesh_source>()) {
        if (!src->enabled()) continue;
        const mat4 m = src->transform().local_to_world();
        const auto& t = src->triangles;
        bool bad = false;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            const vec3 a = vec3(m * vec4(t[i], 1)), b = vec3(m * vec4(t[i + 1], 1)), c = vec3(m * vec4(t[i + 2], 1));
            if (!finite(a) || !finite(b) || !finite(c)) {
                bad = true;
                continue;
            }
            in.corners.insert(in.corners.end(), {a, b, c});
            // One flag per kept triangle, pushed together with its three corners so both arrays
            // stay in step when a bad triangle is skipped.
            in.walkable.push_back(src->walkable ? 1 : 0);
        }
        if (bad) logf("nav bake: '", src->object().path(), "' has corners that are not numbers; those triangles are left out");
        for (const auto& box : src->solids) {
            vec3 corners[8];
            for (int i = 0; i < 8; ++i) {
                // Bits 0, 1 and 2 of i choose the side on x, y and z: i = 5 gives (+0.5, -0.5,
                // +0.5). Corners 0 and 7 are thus diagonal opposites.
                const vec3 sign{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
                corners[i] = vec3(m * vec4(box.center + sign * box.size, 1));
            }
            if (auto solid = nav_detail::upright_solid(corners); solid && finite(corners[0]) && finite(corners[7]))
                in.solids.push_back(std::move(*solid));
        }
    }
    links.clear();
    for (nav_off_mesh_link* l : w.find_components<nav_off_mesh_link>()) {
        if (!l->enabled()) continue;
        const vec3 a = l->transform().transform_point(l->start), b = l->transform().transform_point(l->end);
        if (!finite(a) || !finite(b)) {
            logf("nav bake: off-mesh link on '", l->object().path(), "' has ends that are not numbers; it is left out");
            continue;
        }
        // Pushed in the same order as in.links, so an index means the same link in both; a skipped
        // link must be left out of both.
        links.emplace_back(l);
        in.links.push_back({a, b, l->radius, l->bidirectional});
    }
    return in;
}

bool nav_world::impl::bake() {
    const auto t0 = std::chrono::steady_clock::now();
    used = nav_detail::checked(self.settings);
    nav_detail::bake_input in = gather();
    // In a sketch world the bake stops at its input. A builder that bakes twice leaves the later
    // recording, and baked is set although no mesh exists.
    if (recording) {
        recorded.emplace();
        recorded->input = std::make_shared<const nav_detail::bake_input>(std::move(in));
        recorded->settings = used;
        baked = true;
        return false;
    }

    // The crowd and the query hold pointers into the mesh, so they go before the mesh is replaced.
    crowd.reset();
    query.reset();
    ++mesh_generation;
    if (std::optional<baked_ahead> ahead = take_prepared(in, used)) {
        mesh = std::move(ahead->mesh);
        stats = ahead->stats;
        stats.prepared = true;
        ground = std::move(ahead->ground);
        // The worker collected its log lines instead of writing them; they come out here, when the
        // mesh is taken.
        for (const std::string& line : ahead->lines) log(line);
    } else {
        mesh = nav_detail::bake_nav_mesh(in, used, stats, ground);
    }
    baked = true;
    if (mesh) {
        query.reset(dtAllocNavMeshQuery());
        if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) {
            log("nav bake: could not create the mesh query; the scene has no nav mesh");
            query.reset();
            mesh.reset();
            stats.ok = false;
        }
    }
    if (!mesh) ground.clear();
    // Overwrites the worker's own time: for a prepared mesh this is what the caller spent,
    // including any wait for the worker.
    stats.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (mesh)
        logf("nav bake: ", stats.polygons, " polygons, ", stats.links, " links from ", stats.triangles, " triangles (",
             stats.grid_width, " x ", stats.grid_depth, " cells) in ", format_fixed(static_cast<float>(stats.milliseconds), 1),
             " ms");
    rebuild_crowd(std::max(crowd_capacity, kFirstCrowdCapacity), crowd_radius);
    return mesh != nullptr;
}

void nav_world::prepare(std::string_view scene, const std::function<void(world&)>& setup,
                        const std::function<void(const world&)>& built) {
    impl& self = *impl_;
    std::unique_ptr<world> sketch = self.w.sketch_scene(scene, [&](world& s) {
        nav_world& nav = of(s);
        nav.settings = settings;
        // Set before the builder runs, so that a bake() call inside it records instead of building
        // a mesh.
        nav.impl_->recording = true;
        if (setup) setup(s);
    });
    if (!sketch) return;
    if (built) built(*sketch);
    impl& drawn = *of(*sketch).impl_;
    if (!drawn.recorded) {
        // The builder leaves the bake to the first query: take the sources as they stand.
        const log_capture dropped;
        drawn.bake();
    }
    // Moved out first, because the recording belongs to the sketch that the next line destroys.
    std::optional<impl::prepared_bake> next = std::move(drawn.recorded);
    sketch.reset();
    // Returning here leaves an earlier prepared bake in place.
    if (!next || std::find(next->input->walkable.begin(), next->input->walkable.end(), 1) == next->input->walkable.end())
        return;
    // The worker shares the const input with the prepared record, which take_prepared later
    // compares with the real scene's input.
    next->result = std::async(std::launch::async, [input = next->input, s = next->settings] {
        impl::baked_ahead out;
        out.mesh = nav_detail::bake_nav_mesh(*input, s, out.stats, out.ground, &out.lines);
        return out;
    });
    // Destroying a future from std::async blocks until its task ends, so a replaced bake is parked
    // in unused rather than dropped here.
    if (self.prepared) self.unused.push_back(std::move(self.prepared->result));
    self.prepared = std::move(next);
    self.drop_finished_unused();
}

std::optional<nav_world::impl::baked_ahead> nav_world::impl::take_prepared(const nav_detail::bake_input& in,
                                                                           const nav_bake_settings& s) {
    drop_finished_unused();
    if (!prepared) return std::nullopt;
    prepared_bake p = std::move(*prepared);
    // The prepared bake is used up by the first real bake, whether it matches or not.
    prepared.reset();
    if (!nav_detail::identical(*p.input, in) || !nav_detail::identical(p.settings, s)) {
        unused.push_back(std::move(p.result));
        return std::nullopt;
    }
    // Blocks until the worker is done, and rethrows anything it threw.
    return p.result.get();
}

void nav_world::impl::drop_finished_unused() {
    std::erase_if(unused, [](const std::future<baked_ahead>& f) {
        // A zero wait only polls, so erasing a ready future does not stall the caller.
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

// Leaves prepared alone, so a mesh started before the unload is still there for the next scene's
// bake.
void nav_world::impl::clear() {
    crowd.reset();
    query.reset();
    mesh.reset();
    ++mesh_generation;
    ground.clear();
    links.clear();
    baked = false;
    stats = {};
    for (auto& h : agents)
        if (nav_agent* a = h.get()) detach(*a);
}

dtPolyRef nav_world::impl::nearest(vec3 p, float max_half_extent, vec3& out) const {
    if (!query || !finite(p) || !(max_half_extent > 0)) return 0;
    // Small boxes first: a point found no farther away than the box is half wide is the nearest.
    for (float h = std::min(1.0f, max_half_extent);; h = std::min(h * 4.0f, max_half_extent)) {
        const float ext[3] = {h, h, h};
        dtPolyRef ref = 0;
        vec3 found{0};
        query->findNearestPoly(&p.x, ext, &filter, &ref, &found.x);
        // A hit in a box corner can be farther than h while a nearer point lies just outside the
        // box, so it is not accepted until a larger box confirms it. On failure out stays
        // untouched.
        if (ref && distance(p, found) <= h) {
            out = found;
            return ref;
        }
        if (h >= max_half_extent) break;
    }
    return 0;
}

vec3 nav_world::impl::on_ground(vec3 p) const {
    // The tolerance is three cells but at least 0.25: a cell height of 0.1 gives 0.3, while 0.05
    // gives 0.25. Without a ground height there, p keeps its own y.
    if (auto y = ground.height_at(p, std::max(3.0f * used.cell_height, 0.25f))) p.y = *y;
    return p;
}

}  // namespace engine
