// Cost of one fixed step of 50 nav agents shuttling across a 100 x 100 floor among 200 box
// obstacles, each box both a nav obstacle and a static physics collider: through the engine (a
// world with nav_world and physics_world, one frame of 0.02 s per fixed step) and through a plain
// DetourCrowd loop over the same baked mesh, in the same run.
//
// Half the agents start on the west edge and half on the east edge, each heading for a point
// across the floor mirrored north to south, so the two streams meet in the middle; on arrival an
// agent turns back. Every run steps the same 3,000 fixed steps (60 s) from the same start, after
// 50 untimed steps. Counters: `arrivals` (crossings finished in the timed steps) and `polygons` (of
// the mesh) show both sides did the same work on the same mesh.
//
// EngineNavOnly is the same scene without the physics colliders, which splits the engine's figure
// into navigation and the physics step over the static boxes.
//
// The plain loop bakes through the engine's own Recast pipeline (nav_bake.h) from the geometry of
// the engine scene's nav_mesh_source components, so the mesh is the one the engine walks on.

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "bench/ratio_report.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_bake.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/primitive_colliders.h"

namespace {

using engine::vec3;

constexpr float kStep = engine::time_state::fixed_step;
constexpr int kTimedSteps = 3000;
constexpr int kWarmSteps = 50;
constexpr float kArea = 100;
constexpr int kObstacles = 200;
constexpr int kAgents = 50;
constexpr float kEdge = 46;      // agents shuttle between x = -kEdge and x = +kEdge
constexpr float kLane = 3.6f;    // north-south spacing of the agents on one edge
constexpr float kArrive = 0.05f;  // as close as the engine's agents settle on the end of a path

// Agent parameters as the engine derives them from a default nav_agent.
constexpr float kRadius = 0.5f, kHeight = 2.0f, kSpeed = 3.5f, kAcceleration = 8.0f;

struct box_spec {
    vec3 center, size;
};
struct shuttle_spec {
    vec3 from, to;
};
struct layout {
    std::vector<box_spec> boxes;
    std::vector<shuttle_spec> agents;
};

layout make_layout() {
    layout l;
    engine::random rng(7);
    for (int i = 0; i < kObstacles; ++i) {
        const vec3 size{rng.range(1.0f, 3.0f), rng.range(1.0f, 2.5f), rng.range(1.0f, 3.0f)};
        // Clear of the edges the agents start and turn on.
        l.boxes.push_back({{rng.range(-38.0f, 38.0f), size.y * 0.5f, rng.range(-46.0f, 46.0f)}, size});
    }
    const int per_side = kAgents / 2;
    for (int i = 0; i < per_side; ++i) {
        const float z = (static_cast<float>(i) - static_cast<float>(per_side - 1) * 0.5f) * kLane;
        l.agents.push_back({{-kEdge, 0, z}, {kEdge, 0, -z}});
        // Half a lane apart from the west stream's ends, so no two agents share an end point.
        const float ze = z + kLane * 0.5f;
        l.agents.push_back({{kEdge, 0, ze}, {-kEdge, 0, -ze}});
    }
    return l;
}

/// The floor and the boxes as nav sources, and, with `colliders`, as static physics colliders too.
void build_geometry(engine::world& w, const layout& l, bool colliders) {
    auto& floor = w.create_object("floor");
    floor.add_component<engine::nav_mesh_source>().add_plane(vec3{0}, {kArea, kArea});
    if (colliders) {
        auto& c = floor.add_component<engine::box_collider>();
        c.center = {0, -0.5f, 0};
        c.size = {kArea, 1, kArea};
    }
    for (const box_spec& b : l.boxes) {
        auto& o = w.create_object("obstacle");
        o.transform().set_position(b.center);
        auto& src = o.add_component<engine::nav_mesh_source>();
        src.walkable = false;
        src.add_box(vec3{0}, b.size);
        if (colliders) o.add_component<engine::box_collider>().size = b.size;
    }
}

// ---------------------------------------------------------------- the engine

/// Walks its agent to one end and back, for ever.
struct shuttle : engine::component {
    engine::nav_agent* agent = nullptr;
    vec3 from{0}, to{0};
    int* arrivals = nullptr;
    void fixed_update() override {
        if (agent->has_path()) return;
        ++*arrivals;
        std::swap(from, to);
        agent->set_destination(to);
    }
};

struct engine_scene {
    engine::world w;
    int arrivals = 0;

    engine_scene(const layout& l, bool colliders) {
        build_geometry(w, l, colliders);
        engine::nav_world::of(w).bake();
        for (const shuttle_spec& s : l.agents) {
            auto& o = w.create_object("agent");
            o.transform().set_position(s.from);
            auto& agent = o.add_component<engine::nav_agent>();
            auto& sh = o.add_component<shuttle>();
            sh.agent = &agent;
            sh.from = s.from;
            sh.to = s.to;
            sh.arrivals = &arrivals;
            agent.set_destination(s.to);
        }
    }
    int polygons() const { return w.service<engine::nav_world>()->last_bake().polygons; }
    void step() { w.step(kStep); }
};

// ---------------------------------------------------------------- plain Detour

/// The bake input nav_world gathers: every enabled source's triangles and solid boxes in world space.
engine::nav_detail::bake_input gather_sources(const engine::world& w) {
    engine::nav_detail::bake_input in;
    for (engine::nav_mesh_source* src : w.find_components<engine::nav_mesh_source>()) {
        const engine::mat4 m = src->transform().local_to_world();
        const auto& t = src->triangles;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            for (std::size_t k = 0; k < 3; ++k) in.corners.push_back(vec3(m * engine::vec4(t[i + k], 1)));
            in.walkable.push_back(src->walkable ? 1 : 0);
        }
        for (const auto& box : src->solids) {
            vec3 corners[8];
            for (int i = 0; i < 8; ++i) {
                const vec3 sign{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
                corners[i] = vec3(m * engine::vec4(box.center + sign * box.size, 1));
            }
            if (auto solid = engine::nav_detail::upright_solid(corners)) in.solids.push_back(std::move(*solid));
        }
    }
    return in;
}

struct crowd_deleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

struct detour_scene {
    struct walker {
        int index;
        vec3 from, to;  // on the mesh
        dtPolyRef from_ref, to_ref;
    };
    engine::nav_detail::nav_mesh_ptr mesh;
    std::unique_ptr<dtCrowd, crowd_deleter> crowd{dtAllocCrowd()};
    std::vector<walker> walkers;
    engine::nav_bake_stats stats;
    int arrivals = 0;
    bool ok = false;

    explicit detour_scene(const layout& l) {
        engine::nav_detail::bake_input in;
        {
            engine::world geometry;
            build_geometry(geometry, l, false);
            in = gather_sources(geometry);
        }
        engine::nav_detail::ground_index ground;
        const engine::nav_bake_settings settings = engine::nav_detail::checked({});
        mesh = engine::nav_detail::bake_nav_mesh(in, settings, stats, ground);
        if (!mesh || !crowd->init(64, settings.agent_radius, mesh.get())) return;

        // Avoidance as the engine sets it up.
        dtObstacleAvoidanceParams avoid;
        std::memcpy(&avoid, crowd->getObstacleAvoidanceParams(0), sizeof(avoid));
        avoid.velBias = 0.5f;
        avoid.horizTime = 1.0f;
        avoid.adaptiveDivs = 7;
        avoid.adaptiveRings = 2;
        avoid.adaptiveDepth = 3;
        crowd->setObstacleAvoidanceParams(0, &avoid);

        dtCrowdAgentParams p{};
        p.radius = kRadius;
        p.height = kHeight;
        p.maxAcceleration = kAcceleration;
        p.maxSpeed = kSpeed;
        p.collisionQueryRange = kRadius * 12.0f;
        p.pathOptimizationRange = kRadius * 30.0f;
        p.separationWeight = 2.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE;

        const dtNavMeshQuery* query = crowd->getNavMeshQuery();
        const float extents[3] = {2, 4, 2};
        for (const shuttle_spec& s : l.agents) {
            walker wk{};
            query->findNearestPoly(&s.from.x, extents, crowd->getFilter(0), &wk.from_ref, &wk.from.x);
            query->findNearestPoly(&s.to.x, extents, crowd->getFilter(0), &wk.to_ref, &wk.to.x);
            if (!wk.from_ref || !wk.to_ref) return;
            wk.index = crowd->addAgent(&wk.from.x, &p);
            if (wk.index < 0) return;
            crowd->requestMoveTarget(wk.index, wk.to_ref, &wk.to.x);
            walkers.push_back(wk);
        }
        ok = true;
    }
    int polygons() const { return stats.polygons; }
    void step() {
        for (walker& wk : walkers) {
            const dtCrowdAgent* ag = crowd->getAgent(wk.index);
            if (dtVdist2D(ag->npos, &wk.to.x) > kArrive) continue;
            ++arrivals;
            std::swap(wk.from, wk.to);
            std::swap(wk.from_ref, wk.to_ref);
            crowd->requestMoveTarget(wk.index, wk.to_ref, &wk.to.x);
        }
        crowd->update(kStep, nullptr);
    }
};

// ---------------------------------------------------------------- the runs

template <class Scene>
void run_crowd(benchmark::State& state, Scene& scene) {
    for (int i = 0; i < kWarmSteps; ++i) scene.step();
    const int arrivals_before = scene.arrivals;
    for (auto _ : state) scene.step();
    state.counters["arrivals"] = scene.arrivals - arrivals_before;
    state.counters["polygons"] = scene.polygons();
}

void EngineNavPhysics(benchmark::State& state) {
    engine_scene scene(make_layout(), true);
    run_crowd(state, scene);
}

void EngineNavOnly(benchmark::State& state) {
    engine_scene scene(make_layout(), false);
    run_crowd(state, scene);
}

void DetourCrowdPlain(benchmark::State& state) {
    detour_scene scene(make_layout());
    if (!scene.ok) {
        state.SkipWithError("the plain Detour scene could not be set up (bake, crowd or agents)");
        for (auto _ : state) {
        }
        return;
    }
    run_crowd(state, scene);
}

BENCHMARK(DetourCrowdPlain)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineNavOnly)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineNavPhysics)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_ratios(argc, argv,
                                  {{"EngineNavPhysics", "DetourCrowdPlain", "engine (nav + static physics) over plain DetourCrowd"},
                                   {"EngineNavOnly", "DetourCrowdPlain", "engine navigation alone over plain DetourCrowd"},
                                   {"EngineNavPhysics", "EngineNavOnly", "what the 201 static colliders add"}});
}
