/*
 * Builds the glass bridge out of world objects: panes, the jump links that bridge the gaps, and
 * the waiting contestants. A pane's origin is the middle of its walking surface, so the solid
 * collider hangs below local y 0 and the trigger volume stands on it. The frame and the shards are
 * child objects of the pane. `BuildBridge` pairs the returned panes in the level controller, and
 * the nav world is baked after all pieces are placed.
 */
#include "content/scenes/glass_bridge_pieces.h"

#include <string>

#include "challenge/glass_bridge/GlassesLevelPlatform.h"
#include "content/kit/scene_kit.h"
#include "content/templates/bot_templates.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_off_mesh_link.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;

constexpr float kPaneThickness = 0.12f;
constexpr float kFrameWidth = 0.12f;
// Offset to each side of the jump line, so two parallel links lie 1.4 apart.
constexpr float kLane = 0.7f;
constexpr float kVolumeHeight = 2.0f;

engine::material_ptr GlassMaterial(engine::world& w) {
    return kit::Material(w, "Glass", vec4{0.62f, 0.86f, 0.95f, 0.42f}, 0, engine::blend_mode::alpha);
}

engine::material_ptr FrameMaterial(engine::world& w) {
    return kit::Material(w, "PaneFrame", vec4{0.32f, 0.34f, 0.38f, 1});
}

void AddFrame(engine::world& w, engine::object& pane) {
    engine::object& frame = w.create_object("Frame", &pane);
    const float s = glass_pane_size;
    // Centred on the slab's depth but 1.4 times as thick, the bars stand 0.024 proud of the glass
    // above and below. They get no collider, so the slab alone carries weight.
    const float y = -kPaneThickness * 0.5f;
    const struct {
        vec3 at, size;
    } bars[] = {{{0, y, s * 0.5f}, {s + kFrameWidth, kPaneThickness * 1.4f, kFrameWidth}},
                {{0, y, -s * 0.5f}, {s + kFrameWidth, kPaneThickness * 1.4f, kFrameWidth}},
                {{s * 0.5f, y, 0}, {kFrameWidth, kPaneThickness * 1.4f, s}},
                {{-s * 0.5f, y, 0}, {kFrameWidth, kPaneThickness * 1.4f, s}}};
    for (const auto& bar : bars) {
        engine::object& o = w.create_object("Bar", &frame);
        o.transform().set_local_position(bar.at);
        o.add_component<engine::mesh_renderer>(engine::shapes::box(bar.size), FrameMaterial(w));
    }
}

void AddShards(engine::world& w, engine::object& pane) {
    engine::object& o = w.create_object("Shards", &pane);
    o.transform().set_local_position(vec3{0, 0.1f, 0});
    engine::particle_settings& s = o.add_component<engine::particle_system>().settings;
    // The burst waits until something plays it. With a zero rate and no looping, one play gives
    // just the 90 shards.
    s.play_on_awake = false;
    s.looping = false;
    s.duration = 0.2f;
    s.rate_over_time = 0;
    s.bursts = {{0.0f, 90}};
    s.shape = engine::particle_shape::sphere;
    s.radius = glass_pane_size * 0.45f;
    s.start_lifetime = {1.2f, 2.0f};
    s.start_speed = {1.5f, 4.0f};
    s.start_size = {0.12f, 0.3f};
    s.start_color = vec4{0.75f, 0.92f, 1.0f, 0.9f};
    s.gravity_modifier = 1.0f;
    s.color_over_life = true;
    s.max_particles = 200;
}

}  // namespace

GlassesLevelPlatform& AddGlassPane(engine::world& w, const std::string& name, vec3 top) {
    engine::object& o = w.create_object(name);
    o.transform().set_position(top);
    const vec3 slab{glass_pane_size, kPaneThickness, glass_pane_size};

    auto& solid = o.add_component<engine::box_collider>();
    solid.size = slab;
    // Lowered by half its thickness, the slab spans y -0.12 to 0, which keeps its upper face at
    // the origin.
    solid.center = vec3{0, -kPaneThickness * 0.5f, 0};
    auto& volume = o.add_component<engine::box_collider>();
    volume.size = vec3{glass_pane_size, kVolumeHeight, glass_pane_size};
    volume.center = vec3{0, kVolumeHeight * 0.5f, 0};
    volume.is_trigger = true;

    o.add_component<engine::mesh_renderer>(engine::shapes::box(slab), GlassMaterial(w));
    o.add_component<engine::nav_mesh_source>().add_plane(vec3{0}, engine::vec2{glass_pane_size, glass_pane_size});
    AddFrame(w, o);
    AddShards(w, o);
    return o.add_component<GlassesLevelPlatform>();
}

void AddJumpLinks(engine::world& w, vec3 from, vec3 to) {
    // The cross product with up is level and square to the jump. A jump from (-2.6, 0, -1.2) to
    // (-2.6, 0, 2.4) gets links at x -3.3 and -1.9.
    vec3 across = engine::normalized(engine::cross(to - from, engine::vec3_up)) * kLane;
    // A vertical or zero-length jump has no sideways direction, so the x axis stands in and keeps
    // the links apart.
    if (engine::magnitude(across) < 1e-3f) across = vec3{kLane, 0, 0};
    for (float side : {-1.0f, 1.0f}) {
        auto& link = w.create_object("JumpLink").add_component<engine::nav_off_mesh_link>();
        link.start = from + across * side;
        link.end = to + across * side;
    }
}

engine::object& AddGlassBridgeBot(engine::world& w, int n, vec3 feet, float yaw) {
    // Only the name is made here; the shared helper builds the contestant.
    return AddWalkingContestant(w, "GlassBridgeBot " + std::to_string(n), feet, yaw);
}

}  // namespace content
