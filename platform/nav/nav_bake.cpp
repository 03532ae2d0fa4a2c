/*
 * Runs Recast's stages in order over world-space triangles and packs the result, with the off-mesh
 * links, into one Detour tile. bake_nav_mesh drives the work and expects settings that have
 * already been through checked; each stage feeds the next, and a failed stage ends the bake with a
 * null mesh and a message. Along the way it fills a ground_index, a grid over the walkable
 * triangles that answers height lookups. Messages go through note, which reads a thread-local
 * pointer that bake_nav_mesh sets for the length of the call. The identical overloads compare
 * inputs and settings bit by bit.
 */
#include "platform/nav/nav_bake.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace engine::nav_detail {

void nav_mesh_deleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }

namespace {

// A bake on a worker thread keeps its lines here, for the thread that takes the mesh to log.
thread_local std::vector<std::string>* held_lines = nullptr;

// Sends the line to logf at once when nothing is held on this thread; otherwise formats it and
// appends it, so held lines keep their order.
template <class... Args>
void note(const Args&... args) {
    if (!held_lines) return logf(args...);
    std::ostringstream line;
    // The classic locale keeps numbers the same whatever the global locale is: a decimal point and
    // no digit grouping.
    line.imbue(std::locale::classic());
    (line << ... << args);
    held_lines->push_back(line.str());
}

// Grids larger than this are baked with coarser cells rather than stalling the game.
constexpr long kMaxCells = 2048L * 2048L;
// Recast stores span heights in 13 bits.
constexpr float kMaxHeightCells = 8000.0f;
// Six is also the most vertices Detour allows in a polygon, so a higher value would make
// dtCreateNavMeshData refuse the mesh.
constexpr int kVertsPerPoly = 6;

class log_context : public rcContext {
public:
    // The base constructor's true switches on both logging and timers; the timers are then
    // switched off again.
    log_context() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_PROGRESS) return;
        // The clamp keeps a negative length from wrapping to a huge size in the cast.
        note("nav bake: ", std::string_view(msg, static_cast<std::size_t>(std::max(len, 0))));
    }
};

// Taking the free function as a template argument keeps the deleter stateless, so these
// unique_ptrs need no function pointer at run time.
template <class T, void (*Free)(T*)>
struct rc_free {
    void operator()(T* p) const { Free(p); }
};
using heightfield_ptr = std::unique_ptr<rcHeightfield, rc_free<rcHeightfield, rcFreeHeightField>>;
using compact_ptr = std::unique_ptr<rcCompactHeightfield, rc_free<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using contours_ptr = std::unique_ptr<rcContourSet, rc_free<rcContourSet, rcFreeContourSet>>;
using poly_mesh_ptr = std::unique_ptr<rcPolyMesh, rc_free<rcPolyMesh, rcFreePolyMesh>>;
using detail_mesh_ptr = std::unique_ptr<rcPolyMeshDetail, rc_free<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

void check(float& v, float fallback, const char* name, float upper = INFINITY) {
    // NaN, infinity, zero and negatives are all replaced. The upper bound is exclusive: with 90, a
    // slope of 89.9 stays and 90 becomes the default. The default bound of INFINITY lets every
    // finite positive value through.
    if (std::isfinite(v) && v > 0 && v < upper) return;
    note("nav bake: setting ", name, " = ", v, " is out of range; using ", fallback);
    v = fallback;
}

nav_mesh_ptr fail(const char* what) {
    note("nav bake: ", what, "; the scene has no nav mesh");
    return {};
}

}  // namespace

nav_bake_settings checked(const nav_bake_settings& in) {
    const nav_bake_settings d;
    nav_bake_settings s = in;
    check(s.agent_radius, d.agent_radius, "agent_radius");
    check(s.agent_height, d.agent_height, "agent_height");
    check(s.max_climb, d.max_climb, "max_climb");
    check(s.max_slope, d.max_slope, "max_slope", 90.0f);
    check(s.cell_size, d.cell_size, "cell_size");
    check(s.cell_height, d.cell_height, "cell_height");
    check(s.attach_distance, d.attach_distance, "attach_distance");
    // Tested apart from the others because zero is a legal value here, and check would reject it.
    if (!std::isfinite(s.min_region_area) || s.min_region_area < 0) {
        note("nav bake: setting min_region_area = ", s.min_region_area, " is out of range; using ", d.min_region_area);
        s.min_region_area = d.min_region_area;
    }
    return s;
}

namespace {
template <class T>
bool same_bits(const std::vector<T>& a, const std::vector<T>& b) {
    // Comparing bytes makes a NaN equal to the same NaN, and 0.0 differ from -0.0. T must have no
    // padding, or equal values could compare as different. The empty test keeps possibly null data
    // pointers away from memcmp.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

bool identical(const bake_input& a, const bake_input& b) {
    // The counts are compared first because the loops below index b with a's indices.
    if (!same_bits(a.corners, b.corners) || !same_bits(a.walkable, b.walkable) || a.solids.size() != b.solids.size() ||
        a.links.size() != b.links.size())
        return false;
    for (std::size_t i = 0; i < a.solids.size(); ++i) {
        const bake_solid &x = a.solids[i], &y = b.solids[i];
        if (!same_bits(x.footprint, y.footprint) || std::memcmp(&x.bottom, &y.bottom, sizeof x.bottom) != 0 ||
            std::memcmp(&x.top, &y.top, sizeof x.top) != 0)
            return false;
    }
    for (std::size_t i = 0; i < a.links.size(); ++i) {
        const bake_link &x = a.links[i], &y = b.links[i];
        // Links are compared field by field, since the bytes that pad the struct after its bool
        // have no defined value.
        if (std::memcmp(&x.start, &y.start, sizeof x.start) != 0 || std::memcmp(&x.end, &y.end, sizeof x.end) != 0 ||
            std::memcmp(&x.radius, &y.radius, sizeof x.radius) != 0 || x.bidirectional != y.bidirectional)
            return false;
    }
    return true;
}

bool identical(const nav_bake_settings& a, const nav_bake_settings& b) {
    // Both arrays must list the same fields in the same order; a setting left out of them does not
    // count as a difference.
    const float fa[] = {a.agent_radius, a.agent_height, a.max_climb, a.max_slope, a.cell_size, a.cell_height,
                        a.min_region_area, a.attach_distance};
    const float fb[] = {b.agent_radius, b.agent_height, b.max_climb, b.max_slope, b.cell_size, b.cell_height,
                        b.min_region_area, b.attach_distance};
    return std::memcmp(fa, fb, sizeof fa) == 0;
}

// ---------------------------------------------------------------- ground

void ground_index::build(const std::vector<vec3>& corners, const std::vector<unsigned char>& walkable) {
    clear();
    for (std::size_t t = 0; t < walkable.size() && t * 3 + 2 < corners.size(); ++t)
        if (walkable[t]) tris_.insert(tris_.end(), {corners[t * 3], corners[t * 3 + 1], corners[t * 3 + 2]});
    // With no triangles cells_ stays empty, which height_at takes to mean that there is no ground.
    if (tris_.empty()) return;
    vec2 lo{tris_[0].x, tris_[0].z}, hi = lo;
    for (const vec3& v : tris_) {
        lo = glm::min(lo, vec2{v.x, v.z});
        hi = glm::max(hi, vec2{v.x, v.z});
    }
    origin_ = lo;
    // Cells are at least 2 units wide and grow so that the longer side has about 257 at most. An
    // extent of 100 by 40 gives cells of 2 in a 51 by 21 grid; an extent of 1024 gives cells of 4.
    cell_ = std::max(2.0f, std::max(hi.x - lo.x, hi.y - lo.y) / 256.0f);
    width_ = static_cast<int>((hi.x - lo.x) / cell_) + 1;
    depth_ = static_cast<int>((hi.y - lo.y) / cell_) + 1;
    cells_.assign(static_cast<std::size_t>(width_) * depth_, {});
    // A coordinate on the far edge, or rounded just past it, is clamped into the last cell.
    auto cell_of = [&](float v, float o, int n) { return std::clamp(static_cast<int>((v - o) / cell_), 0, n - 1); };
    for (std::size_t t = 0; t * 3 < tris_.size(); ++t) {
        const vec3 &a = tris_[t * 3], &b = tris_[t * 3 + 1], &c = tris_[t * 3 + 2];
        // A triangle is listed in every cell that its x, z bounding box touches, so height_at has
        // to search only the one cell under the point.
        const int x0 = cell_of(std::min({a.x, b.x, c.x}), origin_.x, width_), x1 = cell_of(std::max({a.x, b.x, c.x}), origin_.x, width_);
        const int z0 = cell_of(std::min({a.z, b.z, c.z}), origin_.y, depth_), z1 = cell_of(std::max({a.z, b.z, c.z}), origin_.y, depth_);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) cells_[static_cast<std::size_t>(z) * width_ + x].push_back(static_cast<int>(t));
    }
}

std::optional<float> ground_index::height_at(vec3 p, float tolerance) const {
    if (cells_.empty()) return std::nullopt;
    const float fx = (p.x - origin_.x) / cell_, fz = (p.z - origin_.y) / cell_;
    // Written as a negated conjunction so that a NaN coordinate is turned away too, before the
    // casts to an index below.
    if (!(fx >= 0 && fz >= 0 && fx < static_cast<float>(width_) && fz < static_cast<float>(depth_))) return std::nullopt;
    std::optional<float> best;
    for (int t : cells_[static_cast<std::size_t>(fz) * width_ + static_cast<std::size_t>(fx)]) {
        const vec3 &a = tris_[t * 3], &b = tris_[t * 3 + 1], &c = tris_[t * 3 + 2];
        // Twice the signed area of the triangle seen from above. Near zero the triangle is
        // vertical or degenerate, has no single height at a point, and would spoil the divisions
        // below.
        const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        if (std::abs(d) < 1e-9f) continue;
        const float l1 = ((b.z - c.z) * (p.x - c.x) + (c.x - b.x) * (p.z - c.z)) / d;
        const float l2 = ((c.z - a.z) * (p.x - c.x) + (a.x - c.x) * (p.z - c.z)) / d;
        // The three barycentric weights sum to 1, and a negative one puts the point outside. The
        // small eps lets a point on a shared edge match despite rounding, so no gap opens between
        // neighbours.
        const float l3 = 1 - l1 - l2;
        constexpr float eps = 1e-4f;
        if (l1 < -eps || l2 < -eps || l3 < -eps) continue;
        const float y = l1 * a.y + l2 * b.y + l3 * c.y;
        // Where floors overlap, the one nearest p.y wins. With floors at 0 and 3, p.y = 2.6 and a
        // tolerance of 1, the lower is 2.6 away and is skipped, and 3 is returned.
        if (std::abs(y - p.y) <= tolerance && (!best || std::abs(y - p.y) < std::abs(*best - p.y))) best = y;
    }
    return best;
}

// Tries each of the box's three edge directions as the vertical one, so a box lying on its side
// still counts, with its footprint taken from the other two.
std::optional<bake_solid> upright_solid(const vec3 (&c)[8]) {
    // Corner i has x from bit 0, y from bit 1, z from bit 2 of i.
    const vec3 axes[3] = {c[1] - c[0], c[2] - c[0], c[4] - c[0]};
    for (int up = 0; up < 3; ++up) {
        const vec3 a = axes[(up + 1) % 3], b = axes[(up + 2) % 3], v = axes[up];
        const float lv = magnitude(v), la = magnitude(a), lb = magnitude(b);
        if (lv < 1e-4f || la < 1e-4f || lb < 1e-4f) return std::nullopt;
        // The upright edge may lean about 2.5 degrees and the other two may slope about half a
        // degree; beyond that the next direction is tried.
        if (std::abs(v.y) < 0.999f * lv || std::abs(a.y) > 0.01f * la || std::abs(b.y) > 0.01f * lb) continue;
        bake_solid s;
        const vec3 o = c[0];
        // This order walks round the rectangle; the corners' own bit order would cross over
        // itself.
        for (vec3 p : {o, o + a, o + a + b, o + b}) s.footprint.push_back(vec2{p.x, p.z});
        // The range is taken over all eight corners because the up edge may point downwards.
        s.bottom = s.top = c[0].y;
        for (const vec3& p : c) {
            s.bottom = std::min(s.bottom, p.y);
            s.top = std::max(s.top, p.y);
        }
        return s;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- the bake

nav_mesh_ptr bake_nav_mesh(const bake_input& in, const nav_bake_settings& s, nav_bake_stats& stats,
                           ground_index& ground, std::vector<std::string>* held) {
    // Set for this call only. The guard below clears the pointer on every return path, so later
    // notes on this thread cannot reach the caller's vector.
    held_lines = held;
    struct release {
        ~release() { held_lines = nullptr; }
    } released;
    stats = {};
    // A failure before the ground is built leaves it empty; a failure in a later stage leaves it
    // filled although no mesh is returned.
    ground.clear();
    const int nt = static_cast<int>(in.corners.size() / 3);
    stats.triangles = nt;
    stats.links = static_cast<int>(in.links.size());
    // With one flag per triangle, getting past this also means there is at least one vertex, which
    // rcCalcBounds needs as its starting point.
    if (std::find(in.walkable.begin(), in.walkable.end(), 1) == in.walkable.end()) return fail("no walkable geometry");

    const int nv = nt * 3;
    // Vertices are not shared: vertex i is corner i and the indices simply count up. Recast
    // rasterises triangles one at a time, so nothing has to be welded.
    std::vector<float> verts(static_cast<std::size_t>(nv) * 3);
    std::vector<int> tris(static_cast<std::size_t>(nv));
    for (int i = 0; i < nv; ++i) {
        verts[i * 3 + 0] = in.corners[i].x;
        verts[i * 3 + 1] = in.corners[i].y;
        verts[i * 3 + 2] = in.corners[i].z;
        tris[i] = i;
    }

    log_context ctx;
    rcConfig cfg{};
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    cfg.cs = s.cell_size;
    cfg.ch = s.cell_height;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    const long cells = static_cast<long>(cfg.width) * cfg.height;
    if (cells > kMaxCells) {
        // The cell count falls with the square of the cell size, hence the root; the extra 1%
        // absorbs rounding. A 4096 by 4096 grid at 0.2 is 4 times too large, so the size becomes
        // 0.2 * 2 * 1.01 = 0.404, about 2028 cells a side.
        cfg.cs *= std::sqrt(static_cast<float>(cells) / static_cast<float>(kMaxCells)) * 1.01f;
        rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
        note("nav bake: the walkable area is too large for cell size ", s.cell_size, "; baking with ", cfg.cs);
    }
    const float span = cfg.bmax[1] - cfg.bmin[1];
    // A span of 2000 at a cell height of 0.2 needs 10000 steps, so the height becomes 0.25. Both
    // cell sizes must be final before the limits below are converted to cells.
    if (span / cfg.ch > kMaxHeightCells) {
        cfg.ch = span / kMaxHeightCells;
        note("nav bake: the geometry is too tall for cell height ", s.cell_height, "; baking with ", cfg.ch);
    }
    cfg.walkableSlopeAngle = s.max_slope;
    // Height and radius round up and climb rounds down, so the voxel agent is never smaller or
    // more agile than the real one. With cells 0.2 high, a height of 1.9 becomes 10 cells and a
    // climb of 0.5 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agent_height / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.max_climb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are converted from square world units to cell counts: an area of 2 with 0.5
    // cells is 2 / 0.25 = 8 cells.
    cfg.minRegionArea = static_cast<int>(std::ceil(s.min_region_area / (cfg.cs * cfg.cs)));
    cfg.mergeRegionArea = static_cast<int>(std::ceil(10.0f / (cfg.cs * cfg.cs)));
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    stats.grid_width = cfg.width;
    stats.grid_depth = cfg.height;

    heightfield_ptr solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("could not allocate the height field");
    // Starts with everything unwalkable; the marking call only raises triangles within the slope
    // limit, so steep ones keep this value.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    // Must follow the marking, which looks at slope alone. Blocking triangles are still
    // rasterised, so they go on obstructing floors and headroom.
    for (int i = 0; i < nt; ++i)
        if (!in.walkable[i]) areas[i] = RC_NULL_AREA;
    // Passes the areas, not in.walkable, so triangles that are too steep are left out as well.
    // RC_NULL_AREA is zero, which lets the areas serve as flags.
    ground.build(in.corners, areas);
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb))
        return fail("could not rasterise the geometry");
    // This filter can make a blocked span walkable when it is within climbing height of the floor
    // below; the next two only take spans away, so it runs first.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    compact_ptr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return fail("could not build the compact height field");
    // The compact field holds its own copy of what it needs, so the memory can go before the later
    // stages allocate theirs.
    solid.reset();
    // Floors shut inside solid boxes: everything from their bottom to just under their top.
    for (const bake_solid& b : in.solids) {
        std::vector<float> v;
        // Recast expects x, y, z triples but tests only x and z of the outline, so y is a filler.
        for (vec2 p : b.footprint) v.insert(v.end(), {p.x, 0.0f, p.y});
        // A box from 0 to 2 with cells 0.2 high shuts -0.2 to 1.8: the floor it stands on is
        // closed and its top stays walkable. Boxes no taller than two cells are passed over.
        if (b.top - b.bottom > 2 * cfg.ch)
            rcMarkConvexPolyArea(&ctx, v.data(), static_cast<int>(b.footprint.size()), b.bottom - cfg.ch, b.top - cfg.ch,
                                 RC_NULL_AREA, *chf);
    }
    // Runs after the boxes are marked so that the agent's radius is kept clear of them too, as
    // well as of walls and ledges.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("could not erode the walkable area");
    // rcBuildRegions grows its regions from this field, so it has to exist first.
    if (!rcBuildDistanceField(&ctx, *chf)) return fail("could not build the distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("could not build regions");

    contours_ptr cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return fail("could not build contours");
    poly_mesh_ptr pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail("could not build polygons");
    detail_mesh_ptr dmesh(rcAllocPolyMeshDetail());
    // Samples heights from the compact field again, which is why chf must live until here.
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return fail("could not build the detail mesh");
    // Recast does not treat an empty result as an error, and dtCreateNavMeshData would refuse it
    // further down with a misleading message about size.
    if (pmesh->npolys == 0) return fail("no walkable ground is left after baking (too small, too steep or too low)");

    // One walkable area and one flag: every polygon is ground an agent may use.
    for (int i = 0; i < pmesh->npolys; ++i) {
        // The flag is derived from the area, so it must be set before the next line overwrites
        // that area.
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
        pmesh->areas[i] = 0;
    }

    const std::size_t nl = in.links.size();
    std::vector<float> link_verts(nl * 6), link_radius(nl);
    // Links carry the same flag as walkable ground, so a filter that includes flag 1 accepts both.
    std::vector<unsigned short> link_flags(nl, 1);
    std::vector<unsigned char> link_areas(nl, 0), link_dirs(nl);
    std::vector<unsigned int> link_ids(nl);
    for (std::size_t i = 0; i < nl; ++i) {
        const bake_link& l = in.links[i];
        const float v[6] = {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z};
        std::copy(v, v + 6, link_verts.begin() + static_cast<std::ptrdiff_t>(i * 6));
        // A radius that is zero, negative, NaN or infinite becomes the agent's diameter: 1.0 for
        // an agent radius of 0.5.
        link_radius[i] = l.radius > 0 && std::isfinite(l.radius) ? l.radius : s.agent_radius * 2.0f;
        link_dirs[i] = l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0;
        // begin_crossing uses this id as an index to find the link being crossed, so it has to
        // stay the position in in.links.
        link_ids[i] = static_cast<unsigned int>(i);
    }

    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    p.offMeshConVerts = link_verts.data();
    p.offMeshConRad = link_radius.data();
    p.offMeshConFlags = link_flags.data();
    p.offMeshConAreas = link_areas.data();
    p.offMeshConDir = link_dirs.data();
    p.offMeshConUserID = link_ids.data();
    p.offMeshConCount = static_cast<int>(nl);
    // These three are in world units, unlike the cell counts of the same names in cfg.
    p.walkableHeight = s.agent_height;
    p.walkableRadius = s.agent_radius;
    p.walkableClimb = s.max_climb;
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    // The polygon vertices are stored in cells, so these must be the sizes really used, not the
    // settings, which may have been coarsened above.
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        note("nav bake: the mesh is too large for one tile (", pmesh->nverts, " vertices); try a larger cell size");
        return {};
    }
    nav_mesh_ptr mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA a successful init hands the buffer to the mesh, which frees it along
    // with itself. On failure it still belongs to this function and is freed here.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("Detour refused the mesh data");
    }
    // Set last, so ok is true only when a mesh is returned.
    stats.ok = true;
    stats.polygons = pmesh->npolys;
    return mesh;
}

}  // namespace engine::nav_detail
