#pragma once
// The world's navigation: one nav mesh baked with Recast from the scene's nav_mesh_source and
// nav_off_mesh_link components, Detour queries on it, and the DetourCrowd that moves every
// enabled nav_agent at each fixed step (after the components' fixed_update, so a destination set
// there is followed in the same step).
//
// Baking: scene builders call bake() when they have built everything (the sources are read even
// though their hooks have not run yet). Without that, the first query, enabled agent or fixed
// step with an agent after a scene load bakes. Sources and links changed later take effect at
// the next bake(), which re-places every agent and re-plans its path (an agent half-way over a
// link is put down at its far end). A scene unload drops the mesh; agents kept across the load
// re-attach once the next scene's mesh exists.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/world.h"

namespace engine {

class nav_agent;

struct nav_bake_settings {
    /// The agent the mesh is made for: how far walkable ground keeps from walls and ledges, the
    /// headroom it needs, the step it can climb and the steepest slope it can walk (degrees).
    float agent_radius = 0.5f;
    float agent_height = 2.0f;
    float max_climb = 0.4f;
    float max_slope = 45.0f;
    /// Voxel size across and up. Finer is slower: a 100 x 100 floor bakes in a few ms at 0.25.
    float cell_size = 0.25f;
    float cell_height = 0.1f;
    /// Islands of walkable ground smaller than this (square units) are dropped.
    float min_region_area = 0.25f;
    /// How far from an agent being enabled, warped or moved from outside the mesh is searched for
    /// a point to stand on.
    float attach_distance = 10.0f;
};

/// What the last bake produced and how long it took.
struct nav_bake_stats {
    bool ok = false;
    int triangles = 0;     // input triangles
    int polygons = 0;      // nav mesh polygons
    int links = 0;         // off-mesh links given to the bake
    int grid_width = 0, grid_depth = 0;
    double milliseconds = 0;
    bool prepared = false;  // the mesh was baked ahead (prepare) and only taken here
};

class nav_world : public frame_system {
public:
    explicit nav_world(world& w);
    ~nav_world() override;
    nav_world(const nav_world&) = delete;
    nav_world& operator=(const nav_world&) = delete;

    /// The world's navigation; attached (service and frame system) on first use.
    static nav_world& of(world& w);

    /// Settings for the next bake. Values that are not positive and finite are replaced by their
    /// defaults with a log line when the bake runs.
    nav_bake_settings settings;

    /// Builds the nav mesh now. False (with a log line) when there is no walkable geometry or
    /// Recast fails; the world then has no mesh until the next bake.
    bool bake();
    /// Starts baking, on a worker thread, the mesh scene `scene` will ask for, so that the switch
    /// into it need not wait for the bake (the fade loader calls it as the screen fades out). The
    /// scene's builder runs on a sketch of it (world::sketch_scene; `setup` first, to give the
    /// sketch what the builder reads from this world) with these settings. The next bake whose
    /// sources, links and settings come out the same bit for bit takes that mesh, waiting for the
    /// worker if it is not done; any other bake is made as before. An unknown scene or one without
    /// walkable sources prepares nothing; a later prepare replaces an earlier one. `built` sees the
    /// sketch once its builder has run, before it is dropped (others read the coming scene there).
    void prepare(std::string_view scene, const std::function<void(world&)>& setup = {},
                 const std::function<void(const world&)>& built = {});

    /// A bake has run since the last scene unload (whether or not it made a mesh).
    bool is_baked() const;
    bool has_mesh() const;
    const nav_bake_stats& last_bake() const;

    /// The mesh point nearest `p` within `max_distance` (straight-line), or nothing.
    std::optional<vec3> sample_position(vec3 p, float max_distance);

    void fixed_step(world& w) override;
    void scene_unloaded(world& w) override;

private:
    friend class nav_agent;
    struct impl;
    std::unique_ptr<impl> impl_;
};

}  // namespace engine
