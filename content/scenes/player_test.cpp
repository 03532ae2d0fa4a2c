// "PlayerTest": a sandbox for the player character. Flat ground, a slope, a low step, a ledge to
// climb, a wall of the same height on the not-climbable layer, a few standing "Bot" dummies to
// aim at, the sun, the in-level menu (with the settings) and the player: the guard when the
// guard flag is set, else the contestant, with the two rewarded power-ups. The button
// "SwitchPlayerButton" flips the flag and reloads the sandbox.

#include <string>

#include "content/kit/scene_kit.h"
#include "content/models/humanoid_rig.h"
#include "content/models/player_animator.h"
#include "content/scenes/scene_setup.h"
#include "content/scenes/scenes.h"
#include "content/templates/player_template.h"
#include "content/templates/power_ups.h"
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/directional_light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_settings.h"
#include "player/MouseCursorLock.h"
#include "player/Player.h"
#include "player/UpLift.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;

void AddDummy(engine::world& w, const std::string& name, vec3 feet, float yaw, vec4 shirt) {
    engine::object& bot = w.create_object(name);
    bot.set_tag("Bot");
    bot.transform().set_position(feet);
    bot.transform().set_rotation(engine::euler(0, yaw, 0));
    auto& body = bot.add_component<engine::capsule_collider>();
    body.radius = 0.4f;
    body.height = 1.9f;
    body.center = {0, 0.95f, 0};
    engine::object& figure = w.create_object("Figure", &bot);
    models::humanoid_look look;
    look.shirt = shirt;
    look.shorts = shirt * vec4{0.8f, 0.8f, 0.8f, 1};
    models::build_humanoid(figure, look);
    models::add_player_animator(figure);
}

}  // namespace

void build_player_test(engine::world& w) {
    add_persistent_services(w);
    add_ads_object(w);
    w.instantiate(demo_controls_template);

    engine::object& sun = w.create_object("Directional Light");
    sun.transform().set_rotation(engine::euler(50, -30, 0));
    sun.add_component<engine::directional_light>();
    UsePhysicsForShadows(w);

    kit::AddBlock(w, "Ground", {80, 1, 80}, {0.42f, 0.55f, 0.38f, 1}, {.position = {0, -0.5f, 0}});
    kit::AddBlock(w, "Slope", {5, 0.4f, 8}, {0.62f, 0.56f, 0.45f, 1},
                  {.position = {9, 0.9f, 6}, .rotation = {-20, 0, 0}});
    kit::AddBlock(w, "Step", {3, 0.3f, 2}, {0.7f, 0.7f, 0.72f, 1}, {.position = {-5, 0.15f, 5}});
    kit::AddBlock(w, "ClimbLedge", {6, 2.5f, 4}, {0.55f, 0.6f, 0.75f, 1}, {.position = {0, 1.25f, 12}});
    kit::AddBlock(w, "NoClimbWall", {6, 2.5f, 1}, {0.78f, 0.3f, 0.3f, 1}, {.position = {-9, 1.25f, 12}})
        .set_layer(UpLift::NotClimbableLayer);

    const vec4 shirts[] = {{0.11f, 0.52f, 0.42f, 1}, {0.2f, 0.4f, 0.75f, 1}, {0.85f, 0.6f, 0.15f, 1}};
    for (int i = 0; i < 3; ++i)
        AddDummy(w, "Bot " + std::to_string(101 + i * 123), {-4.0f + 4.0f * static_cast<float>(i), 0, 22}, 180,
                 shirts[i]);

    w.create_object("CursorLock").add_component<MouseCursorLock>();
    engine::object& canvas = AddScreenCanvas(w, "SandboxCanvas", 3);
    engine::object& sandboxSwitch = AddButton(w, canvas, "SwitchPlayerButton",
                                              Player::PlayerIsSecurity
                                                  ? Caption{"Play as contestant", "Играть за участника", "Yarışmacı olarak oyna"}
                                                  : Caption{"Play as guard", "Играть за охранника", "Gardiyan olarak oyna"},
                                              {300, 56});
    Place(sandboxSwitch, {0, 1}, {20, -20}, {300, 56});
    OnClick(sandboxSwitch, sandboxSwitch, [&w] {
        Player::PlayerIsSecurity = !Player::PlayerIsSecurity;
        w.load_scene("PlayerTest");
    });
    if (engine::object* player = w.instantiate(Player::PlayerIsSecurity ? player_security_template : player_template,
                                               vec3{0}, engine::quat_identity))
        AddPowerUps(w, *player);
}

}  // namespace content
