// "GreenRedLight": an open sand field walled in on four sides. The contestants start together at
// the west end (low x) and run east to the finish line; beyond it the giant doll stands on her
// pedestal before a tree, with the rocket launchers on either side. Two light signs at the ends
// of the finish line and a banner on screen show the phase; a countdown board hangs above the
// doll. Guard bots stand along the field, and the guard player watches from a tower behind the
// finish. The round intro flies over the field and then shows the player of the mode.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "challenge/intro/TimerGameScript.h"
#include "challenge/red_light/BatController.h"
#include "challenge/red_light/BatControllerUser.h"
#include "challenge/red_light/BotController.h"
#include "challenge/red_light/PhaseBanner.h"
#include "challenge/red_light/RedLightController.h"
#include "challenge/red_light/WinnerBlockTrigger.h"
#include "content/kit/scene_kit.h"
#include "content/models/humanoid_rig.h"
#include "content/scenes/scene_setup.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sound_bank.h"
#include "content/templates/bot_templates.h"
#include "content/templates/challenge_parts.h"
#include "content/templates/player_template.h"
#include "content/templates/round_intro.h"
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/directional_light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"
#include "player/AnimationControl.h"
#include "player/MouseCursorLock.h"
#include "player/Player.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;

// The field: x runs from the start (west) to the doll (east); the finish line lies across z.
constexpr float kFieldMinX = -56, kFieldMaxX = 74;
constexpr float kFieldMinZ = -20, kFieldMaxZ = 63;
constexpr float kMidZ = (kFieldMinZ + kFieldMaxZ) * 0.5f;
constexpr float kStartX = -34;
constexpr float kFinishX = 40;  // the bots' finish destinations lie on x = 40, z -12..55
constexpr float kDollX = 60;
constexpr float kDollScale = 7;  // about 13 units tall
constexpr float kWallHeight = 7;
constexpr int kBotsPerRow = 30;
constexpr int kLevelBots = 30;
constexpr float kCountdownSeconds = 120;

constexpr vec4 kSand{0.86f, 0.74f, 0.52f, 1};
constexpr vec4 kWall{0.93f, 0.62f, 0.66f, 1};
constexpr vec4 kWallTrim{0.55f, 0.78f, 0.86f, 1};
constexpr vec4 kGreen{0.18f, 0.9f, 0.35f, 1};
constexpr vec4 kRed{0.95f, 0.16f, 0.14f, 1};

void BuildField(engine::world& w) {
    const float sizeX = kFieldMaxX - kFieldMinX, sizeZ = kFieldMaxZ - kFieldMinZ;
    const float midX = (kFieldMinX + kFieldMaxX) * 0.5f;
    kit::AddBlock(w, "Ground", {sizeX, 1, sizeZ}, kSand, {.position = {midX, -0.5f, kMidZ}}, kit::Nav::floor);
    // A darker lane of raked sand between the start and the finish.
    kit::AddShape(w, "RunLane", engine::shapes::plane({kFinishX - kStartX + 6, sizeZ - 10}),
                  kit::Material(w, "RunLane", {0.8f, 0.68f, 0.47f, 1}),
                  {.position = {(kStartX + kFinishX) * 0.5f, 0.01f, kMidZ}});

    const float t = 1;
    kit::AddBlock(w, "WallWest", {t, kWallHeight, sizeZ + 2 * t}, kWall,
                  {.position = {kFieldMinX - t * 0.5f, kWallHeight * 0.5f, kMidZ}}, kit::Nav::obstacle);
    kit::AddBlock(w, "WallEast", {t, kWallHeight, sizeZ + 2 * t}, kWall,
                  {.position = {kFieldMaxX + t * 0.5f, kWallHeight * 0.5f, kMidZ}}, kit::Nav::obstacle);
    kit::AddBlock(w, "WallSouth", {sizeX, kWallHeight, t}, kWall,
                  {.position = {midX, kWallHeight * 0.5f, kFieldMinZ - t * 0.5f}}, kit::Nav::obstacle);
    kit::AddBlock(w, "WallNorth", {sizeX, kWallHeight, t}, kWall,
                  {.position = {midX, kWallHeight * 0.5f, kFieldMaxZ + t * 0.5f}}, kit::Nav::obstacle);
    // A painted band along the top of each wall.
    kit::AddShape(w, "TrimSouth", engine::shapes::box({sizeX, 1.2f, 0.1f}), kit::Material(w, "WallTrim", kWallTrim),
                  {.position = {midX, kWallHeight - 1, kFieldMinZ + 0.06f}});
    kit::AddShape(w, "TrimNorth", engine::shapes::box({sizeX, 1.2f, 0.1f}), kit::Material(w, "WallTrim", kWallTrim),
                  {.position = {midX, kWallHeight - 1, kFieldMaxZ - 0.06f}});
    kit::AddShape(w, "TrimEast", engine::shapes::box({0.1f, 1.2f, sizeZ}), kit::Material(w, "WallTrim", kWallTrim),
                  {.position = {kFieldMaxX - 0.06f, kWallHeight - 1, kMidZ}});

    // The start line.
    kit::AddShape(w, "StartLine", engine::shapes::box({0.5f, 0.02f, sizeZ - 8}),
                  kit::Material(w, "StartLine", {0.95f, 0.95f, 0.95f, 1}), {.position = {kStartX + 2, 0.02f, kMidZ}});
}

// The finish line (bots run to `FinishObject`, the zone takes whoever crosses) with its two posts
// and banner.
engine::object& BuildFinish(engine::world& w) {
    engine::object& line = w.create_object("FinishObject");
    line.transform().set_position({kFinishX, 0, 0});

    const float zoneMinX = kFinishX - 1.5f, zoneMaxX = kFinishX + 4;
    engine::object& zone = w.create_object("WinnerBlock");
    zone.transform().set_position({(zoneMinX + zoneMaxX) * 0.5f, 1.5f, kMidZ});
    auto& box = zone.add_component<engine::box_collider>();
    box.size = vec3{zoneMaxX - zoneMinX, 3, kFieldMaxZ - kFieldMinZ};
    box.is_trigger = true;
    zone.add_component<WinnerBlockTrigger>();

    const float lineLength = kFieldMaxZ - kFieldMinZ - 2;
    kit::AddShape(w, "FinishStripe", engine::shapes::box({0.6f, 0.02f, lineLength}),
                  kit::Material(w, "FinishStripe", {0.85f, 0.1f, 0.15f, 1}),
                  {.position = {zoneMinX + 0.3f, 0.03f, kMidZ}});
    return line;
}

// The two light signs at the ends of the finish line, under the level's animator: its triggers
// "GreenTrigger" and "RedTrigger" light the lamp of the phase.
engine::animator& BuildLightSigns(engine::world& w) {
    engine::object& signs = w.create_object("LightSigns");
    static const auto postMesh = engine::shapes::cylinder(0.2f, 7, 12);
    static const auto boardMesh = engine::shapes::box({0.5f, 4.2f, 2.4f});
    static const auto lampMesh = engine::shapes::sphere(0.85f, 20, 12);
    static const auto glowMesh = engine::shapes::sphere(1.0f, 20, 12);
    const auto post = kit::Material(w, "SignPost", {0.25f, 0.25f, 0.28f, 1});
    const auto board = kit::Material(w, "SignBoard", {0.1f, 0.1f, 0.12f, 1});
    const auto greenOff = kit::Material(w, "GreenLampOff", {0.08f, 0.25f, 0.12f, 1});
    const auto redOff = kit::Material(w, "RedLampOff", {0.3f, 0.06f, 0.06f, 1});
    const auto greenOn = kit::Material(w, "GreenLampOn", kGreen, 2.0f);
    const auto redOn = kit::Material(w, "RedLampOn", kRed, 2.0f);

    for (const auto& [name, z] : {std::pair{"SignSouth", kFieldMinZ + 3.0f}, std::pair{"SignNorth", kFieldMaxZ - 3.0f}}) {
        engine::object& sign = w.create_object(name, &signs);
        sign.transform().set_position({kFinishX - 1, 0, z});
        kit::AddShape(w, "Post", postMesh, post, {.position = {0, 3.5f, 0}, .parent = &sign});
        kit::AddShape(w, "Board", boardMesh, board, {.position = {-0.2f, 8.2f, 0}, .parent = &sign});
        engine::object& red =
            kit::AddShape(w, "RedLamp", lampMesh, redOff, {.position = {-0.5f, 9.2f, 0}, .parent = &sign});
        engine::object& green =
            kit::AddShape(w, "GreenLamp", lampMesh, greenOff, {.position = {-0.5f, 7.2f, 0}, .parent = &sign});
        kit::AddShape(w, "Glow", glowMesh, redOn, {.parent = &red}).transform().set_local_scale(vec3{0});
        kit::AddShape(w, "Glow", glowMesh, greenOn, {.parent = &green}).transform().set_local_scale(vec3{0});
    }

    static const engine::controller_ptr controller = [] {
        auto c = std::make_shared<engine::animator_controller>();
        c->add_parameter("GreenTrigger", engine::parameter_type::trigger);
        c->add_parameter("RedTrigger", engine::parameter_type::trigger);
        auto lit = [](const char* name, const char* on, const char* off) {
            auto clip = std::make_shared<engine::animation_clip>(name, 0.25f, false);
            for (const char* sign : {"SignSouth", "SignNorth"}) {
                const std::string base = std::string(sign) + "/";
                clip->scale(base + on + "/Glow", {{0.0f, vec3{0.4f}}, {0.12f, vec3{1.15f}}, {0.25f, vec3{1.05f}}});
                clip->scale(base + off + "/Glow", {{0.0f, vec3{0}}, {0.25f, vec3{0}}});
            }
            return engine::clip_ptr(clip);
        };
        // Both lamps are dark until the first phase; a phase trigger always lights its lamp anew,
        // so no trigger is left latched to undo the next one.
        c->add_state("Off", nullptr);
        c->add_state("Green", lit("SignGreen", "GreenLamp", "RedLamp"));
        c->add_state("Red", lit("SignRed", "RedLamp", "GreenLamp"));
        for (const auto& [state, trigger] : {std::pair{"Green", "GreenTrigger"}, std::pair{"Red", "RedTrigger"}}) {
            auto& t = c->add_any_state_transition(state, {engine::when_trigger(trigger)});
            t.duration = 0;
            t.can_transition_to_self = true;
        }
        c->default_state = "Off";
        return engine::controller_ptr(c);
    }();
    auto& animator = signs.add_component<engine::animator>();
    animator.set_controller(controller);
    return animator;
}

// The doll: a giant figure on a pedestal before a tree. `BarbieObj` turns; her model inside faces
// +X at yaw 0 (away from the field) and the field at yaw -180.
engine::object& BuildDoll(engine::world& w) {
    kit::AddBlock(w, "DollPedestal", {7, 1.5f, 7}, {0.6f, 0.45f, 0.35f, 1}, {.position = {kDollX, 0.75f, kMidZ}},
                  kit::Nav::obstacle);
    engine::object& doll = w.create_object("BarbieObj");
    doll.transform().set_position({kDollX, 1.5f, kMidZ});
    engine::object& model = w.create_object("DollModel", &doll);
    model.transform().set_local_rotation(engine::euler(0, 90, 0));
    model.transform().set_local_scale(vec3{kDollScale});
    models::humanoid_look look;
    look.shirt = {0.97f, 0.55f, 0.12f, 1};   // the orange dress
    look.shorts = {0.98f, 0.82f, 0.2f, 1};   // and its yellow skirt
    look.boots = {0.98f, 0.92f, 0.55f, 1};   // socks and shoes
    look.hair = {0.08f, 0.06f, 0.05f, 1};
    const models::humanoid_rig rig = models::build_humanoid(model, look);
    if (engine::object* head = rig.head.get()) {
        static const auto tail = engine::shapes::sphere(0.09f, 14, 10);
        const auto hair = kit::Material(w, "DollHair", look.hair);
        kit::AddShape(w, "PigtailL", tail, hair, {.position = {-0.16f, 0.12f, -0.04f}, .parent = head});
        kit::AddShape(w, "PigtailR", tail, hair, {.position = {0.16f, 0.12f, -0.04f}, .parent = head});
    }

    // The tree behind her.
    kit::AddShape(w, "TreeTrunk", engine::shapes::cylinder(0.9f, 14, 14),
                  kit::Material(w, "TreeTrunk", {0.42f, 0.3f, 0.2f, 1}), {.position = {kDollX + 10, 7, kMidZ + 6}});
    const auto leaves = kit::Material(w, "TreeLeaves", {0.3f, 0.55f, 0.25f, 1});
    kit::AddShape(w, "TreeCrown", engine::shapes::sphere(6, 20, 14), leaves,
                  {.position = {kDollX + 10, 16, kMidZ + 6}});
    kit::AddShape(w, "TreeCrown2", engine::shapes::sphere(4, 20, 14), leaves,
                  {.position = {kDollX + 9, 18, kMidZ + 10}});
    return doll;
}

// Launch points along the east wall, high up and facing the field, each with its launcher.
std::vector<engine::handle<engine::object>> BuildRocketPoints(engine::world& w) {
    std::vector<engine::handle<engine::object>> points;
    static const auto tube = engine::shapes::cylinder(0.45f, 2.4f, 14);
    const auto metal = kit::Material(w, "Launcher", {0.3f, 0.32f, 0.36f, 1});
    const float zs[] = {kFieldMinZ + 8, kMidZ - 14, kMidZ + 14, kFieldMaxZ - 8};
    int i = 0;
    for (float z : zs) {
        engine::object& point = w.create_object("PointSpanRocket" + std::to_string(++i));
        point.transform().set_position({kFieldMaxX - 3, 10, z});
        point.transform().set_rotation(engine::euler(10, -90, 0));
        kit::AddShape(w, "RocketLauncher" + std::to_string(i), tube, metal,
                      {.position = {kFieldMaxX - 1.2f, 10, z}, .rotation = {90, -90, 0}});
        kit::AddShape(w, "LauncherPole" + std::to_string(i), engine::shapes::box({0.4f, 10, 0.4f}), metal,
                      {.position = {kFieldMaxX - 1.2f, 5, z}});
        points.emplace_back(point);
    }
    return points;
}

void BuildPhaseBanner(engine::world& w, RedLightController& level) {
    engine::object& canvas = AddScreenCanvas(w, "PhaseCanvas", 2);
    engine::object& plate = w.create_object("PhaseBanner", &canvas);
    Place(plate, {0.5f, 1}, {0, -18}, {420, 64});
    auto& image = plate.add_component<engine::ui::image>(vec4{0.08f, 0.6f, 0.25f, 0.9f},
                                                         engine::ui::rounded_rect_sprite(24));
    image.type = engine::ui::image_type::sliced;
    image.raycast_target = false;
    engine::object& text = w.create_object("PhaseText", &plate);
    Fill(text);
    auto& label = text.add_component<engine::ui::text>("Green light: run!");
    label.set_font_size(34);
    label.raycast_target = false;
    auto& banner = plate.add_component<PhaseBanner>();
    banner.level = &level;
    banner.plate = &image;
    banner.label = &label;
}

// The contestant's extras in this level: the trigger volume that bots with a bat go for, and the
// bat in the right hand, swung with the left mouse button or, on a touch device, the "BatButton".
void ArmContestant(engine::world& w, engine::object& player) {
    engine::object& trigger = w.create_object("PlayerTrigger", &player);
    trigger.set_tag("Player");
    trigger.transform().set_local_position({0, 0.9f, 0});
    auto& volume = trigger.add_component<engine::sphere_collider>();
    volume.radius = 0.6f;
    volume.is_trigger = true;

    engine::object& reach = w.create_object("PlayerBat", &player);
    reach.transform().set_local_position({0, 1, 0.6f});
    auto& sphere = reach.add_component<engine::sphere_collider>();
    sphere.radius = 1.5f;
    sphere.is_trigger = true;
    auto& bat = reach.add_component<BatController>();
    engine::object* hand = player.find_child(std::string("ModelRoot/Model/character2/") + models::joints::hand_r);
    engine::object& model = AddBatModel(w, hand ? *hand : reach);
    model.transform().set_local_rotation(engine::euler(60, 0, 0));
    bat.BatMeshModel = &model;
    if (auto* control = player.get_component<AnimationControl>()) bat.animator = control->animator;
    if (!bat.animator) bat.animator = player.get_component_in_children<engine::animator>();
    player.add_component<BatControllerUser>().batController = &bat;
    if (engine::object* controls = player.find_child("PlayerControls")) {
        engine::handle<BatController> swing = &bat;
        AddPressButton(w, *controls, "BatButton", {"Swing", "Удар", "Vur"}, {-240, 60}, [swing] {
            if (BatController* b = swing.get()) b->HitBat();
        });
    }
}

void BuildPlayers(engine::world& w) {
    engine::object* contestant =
        w.instantiate(player_template, vec3{kStartX - 3, 0, kMidZ}, engine::euler(0, 90, 0));
    if (contestant) ArmContestant(w, *contestant);

    // The guard watches from a tower behind the finish line, at its front edge, so that the
    // tower's top hides none of the line.
    kit::AddBlock(w, "GuardTower", {4, 4, 4}, {0.55f, 0.5f, 0.48f, 1}, {.position = {kFinishX + 11, 2, kMidZ}},
                  kit::Nav::obstacle);
    engine::object* guard =
        w.instantiate(player_security_template, vec3{kFinishX + 9.6f, 4, kMidZ}, engine::euler(0, -90, 0));
    // The intro shows the player of the mode when it ends; until then keep the other one off.
    if (contestant) contestant->set_active(!Player::PlayerIsSecurity);
    if (guard) guard->set_active(Player::PlayerIsSecurity);
}

void BuildBots(engine::world& w, engine::object& finish, int botCount) {
    const float span = 65;  // z from -11 to 54
    for (int i = 0; i < botCount; ++i) {
        const int row = i / kBotsPerRow, column = i % kBotsPerRow;
        const float z = -11 + span * static_cast<float>(column) / static_cast<float>(kBotsPerRow - 1);
        const float x = kStartX - 2.5f * static_cast<float>(row) + (column % 2 ? 0.8f : 0.0f);
        engine::object* bot = w.instantiate(red_light_bot_template, vec3{x, 0, z}, engine::euler(0, 90, 0));
        if (!bot) return;
        if (auto* controller = bot->get_component<BotController>()) controller->FinishObject = &finish;
    }
}

void BuildGuardBots(engine::world& w) {
    struct Post {
        vec3 at;
        float yaw;  // the guard's model faces its object's backward direction
    };
    const Post posts[] = {{{0, 0, kFieldMinZ + 2}, 180},
                          {{0, 0, kFieldMaxZ - 2}, 0},
                          {{kFinishX + 6, 0, kFieldMinZ + 6}, 90},
                          {{kFinishX + 6, 0, kFieldMaxZ - 6}, 90}};
    for (const Post& p : posts) w.instantiate(guard_bot_template, p.at, engine::euler(0, p.yaw, 0));
}

void BuildCountdown(engine::world& w) {
    kit::AddShape(w, "CountdownBoard", engine::shapes::box({0.3f, 3, 9}),
                  kit::Material(w, "CountdownBoard", {0.08f, 0.08f, 0.1f, 1}),
                  {.position = {kDollX + 3, 19, kMidZ - 10}});
    TimerGameScript& timer = AddCountdownDisplay(w, nullptr, {kDollX + 2.8f, 19, kMidZ - 10}, kCountdownSeconds, 2.2f);
    timer.object().transform().set_rotation(engine::euler(0, 90, 0));
}

}  // namespace

void build_green_red_light_with_bots(engine::world& w, int botCount) {
    add_persistent_services(w);
    add_ads_object(w);
    w.instantiate(demo_controls_template);

    engine::object& sun = w.create_object("Directional Light");
    sun.transform().set_rotation(engine::euler(55, -40, 0));
    sun.add_component<engine::directional_light>();
    engine::render_settings::of(w).ambient = vec3{0.45f, 0.43f, 0.42f};
    UsePhysicsForShadows(w);

    BuildField(w);
    engine::object& finish = BuildFinish(w);

    engine::object& levelObject = w.create_object("RedLightController");
    auto& level = levelObject.add_component<RedLightController>();
    level.animator = &BuildLightSigns(w);
    level.BarbieObj = &BuildDoll(w);
    const sound_bank& sounds = sound_bank::shared();
    level.GreenLightAudio =
        &w.create_object("GreenLightAudio", &levelObject).add_component<engine::audio_source>(sounds.find("doll_song"));
    level.RedLightAudio =
        &w.create_object("RedLightAudio", &levelObject).add_component<engine::audio_source>(sounds.find("red_light"));
    level.BatObject = bat_pick_up_template;
    level.RocketTemplate = rocket_template;
    level.PointsSpanRocket = BuildRocketPoints(w);

    BuildPlayers(w);
    BuildBots(w, finish, std::max(0, botCount));
    BuildGuardBots(w);
    AddKillOrder(w);
    BuildCountdown(w);
    BuildPhaseBanner(w, level);
    AddRoundEndPanels(w);
    w.create_object("CursorLock").add_component<MouseCursorLock>();

    w.create_object("triggerEnterSound").add_component<engine::audio_source>(sounds.find("trigger_enter"));
    RoundIntroShot shot;
    shot.focus = {kFinishX - 20, 0, kMidZ};
    shot.distance = 48;
    shot.height = 26;
    shot.yaw = 90;
    shot.sweep = 60;
    AddRoundIntro(w, RoundIntroLevel::GreenLight, shot);

    engine::nav_world::of(w).bake();
}

void build_green_red_light(engine::world& w) { build_green_red_light_with_bots(w, kLevelBots); }

}  // namespace content
