#pragma once
// Internal to platform/nav: what nav_world keeps behind its header. nav_world.cpp holds the
// mesh, its bake and the queries; nav_crowd.cpp the agents and their step.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_bake.h"
#include "platform/nav/nav_off_mesh_link.h"
#include "platform/nav/nav_world.h"

namespace engine {

struct nav_world::impl {
    struct query_deleter {
        void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    };
    struct crowd_deleter {
        void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
    };

    impl(world& w, nav_world& self) : w(w), self(self) {}

    world& w;
    nav_world& self;
    nav_bake_settings used;  // the checked settings of the last bake
    nav_bake_stats stats;
    bool baked = false;
    nav_detail::nav_mesh_ptr mesh;
    std::uint64_t mesh_generation = 0;  // moves on whenever the mesh is made or dropped
    nav_detail::ground_index ground;
    std::unique_ptr<dtNavMeshQuery, query_deleter> query;
    std::unique_ptr<dtCrowd, crowd_deleter> crowd;
    int crowd_capacity = 0;
    float crowd_radius = 0;
    dtQueryFilter filter;
    std::vector<handle<nav_off_mesh_link>> links;  // by the id baked into the mesh
    std::vector<handle<nav_agent>> agents;         // enabled agents, in the order they were enabled

    // Baking ahead. A sketch's nav records what its bake would use instead of baking.
    struct baked_ahead {
        nav_detail::nav_mesh_ptr mesh;
        nav_bake_stats stats;
        nav_detail::ground_index ground;
        std::vector<std::string> lines;
    };
    struct prepared_bake {
        std::shared_ptr<const nav_detail::bake_input> input;  // shared with the worker
        nav_bake_settings settings;
        std::future<baked_ahead> result;
    };
    bool recording = false;
    std::optional<prepared_bake> recorded;
    std::optional<prepared_bake> prepared;
    std::vector<std::future<baked_ahead>> unused;  // bakes nobody took, joined when done or at the end

    // nav_world.cpp
    bool bake();
    /// Sources and links of the scene as the bake reads them (and the links' handles kept).
    nav_detail::bake_input gather();
    /// The prepared bake of exactly `in` with `s`, if there is one; the prepared slot is emptied.
    std::optional<baked_ahead> take_prepared(const nav_detail::bake_input& in, const nav_bake_settings& s);
    void drop_finished_unused();
    void clear();
    void ensure_baked() {
        if (!baked) bake();
    }
    /// Nearest polygon to `p`, searching boxes that grow up to `max_half_extent`.
    dtPolyRef nearest(vec3 p, float max_half_extent, vec3& out) const;
    /// A point of the mesh moved onto the real ground under it (the mesh's heights are voxel
    /// approximations); unchanged where no ground is near.
    vec3 on_ground(vec3 mesh_point) const;

    // nav_crowd.cpp
    void add_agent(nav_agent& a);
    void remove_agent(nav_agent& a);
    bool attach(nav_agent& a, vec3 near);
    void detach(nav_agent& a);
    /// Re-creates the crowd (new mesh, more room or larger agents) and re-attaches every agent
    /// where it stands, re-planning to its destination.
    void rebuild_crowd(int capacity, float max_radius);
    bool plan(nav_agent& a, vec3 target, dtPolyRef target_ref);
    bool set_destination(nav_agent& a, vec3 target);
    void reset_path(nav_agent& a);
    bool warp(nav_agent& a, vec3 p);
    void set_stopped(nav_agent& a);
    float remaining_distance(const nav_agent& a) const;
    void step(float dt);

    // Helpers for the step.
    dtCrowdAgent* crowd_agent(const nav_agent& a) const;
    dtCrowdAgentParams params_for(const nav_agent& a) const;
    vec3 feet_of(const nav_agent& a) const;
    void place_object(nav_agent& a, vec3 feet);
    void relocate(nav_agent& a, vec3 feet, bool keep_path);
    void try_take_link(nav_agent& a);
    void begin_crossing(nav_agent& a, dtCrowdAgent& ag, dtPolyRef link_ref, vec3 start, vec3 end);
    void advance_crossing(nav_agent& a, dtCrowdAgent& ag, float dt);
    void check_arrival(nav_agent& a, dtCrowdAgent& ag);
    /// Ends the path when the agent is within its stopping distance of the end (settling on the
    /// end when closer than a few centimetres); true if it did.
    bool arrive_if_there(nav_agent& a, dtCrowdAgent& ag);
    /// True when the agent's remaining distance is sure to be more than `limit` without working
    /// it out (its straight line to the end already is).
    bool surely_farther(const nav_agent& a, const dtCrowdAgent& ag, float limit) const;
    void follow_outside_move(nav_agent& a, bool keep_path);
    void stop_moving(dtCrowdAgent& ag);
    void turn(nav_agent& a, float dt);
};

}  // namespace engine
