// "Main": the hub, the game's home. A round stone plaza under the sun where the player walks up
// to an arch for each mode. Straight ahead of the spawn is the challenge menu's arch, to the
// front right the obstacle courses' arch, to the front left the meme arena's; the back left is
// kept for the shop lobby (see hub_pieces.h). Two screen buttons open the same two menus.

#include "content/kit/scene_kit.h"
#include "content/scenes/hub_pieces.h"
#include "content/scenes/scene_setup.h"
#include "content/scenes/scenes.h"
#include "content/templates/course_parts.h"
#include "content/templates/meta_entries.h"
#include "content/templates/player_template.h"
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/directional_light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_settings.h"
#include "platform/render/world_text.h"
#include "meta/EntryShopTrigger.h"
#include "player/MouseCursorLock.h"
#include "shell/InternationalText.h"
#include "shell/LoadSceneByName.h"
#include "shell/StartLevel.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;

constexpr float kPlazaRadius = 20;
constexpr vec4 kPaving{0.72f, 0.70f, 0.66f, 1};
constexpr vec4 kLawn{0.36f, 0.62f, 0.32f, 1};
constexpr vec4 kRim{0.52f, 0.50f, 0.48f, 1};
constexpr vec4 kChallengeRed{0.90f, 0.18f, 0.44f, 1};
constexpr vec4 kCoursesTeal{0.10f, 0.70f, 0.62f, 1};
constexpr vec4 kShopGold{1.0f, 0.78f, 0.2f, 1};
constexpr vec4 kArenaOrange{0.98f, 0.55f, 0.12f, 1};

void BuildPlaza(engine::world& w) {
    // The round plaza stands on a square footing; the rim closes it off.
    kit::AddShape(w, "Plaza", engine::shapes::cylinder(kPlazaRadius, 1, 48), kit::Material(w, "Paving", kPaving),
                  {.position = {0, -0.5f, 0}})
        .add_component<engine::box_collider>()
        .size = vec3{2 * kPlazaRadius, 1, 2 * kPlazaRadius};
    // A lawn far round the plaza, and a low rim that keeps the player on the stone.
    kit::AddBlock(w, "Lawn", {160, 1, 160}, kLawn, {.position = {0, -0.55f, 0}});
    constexpr int kRimPieces = 24;
    for (int i = 0; i < kRimPieces; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / kRimPieces;
        kit::AddBlock(w, "Rim", {5.4f, 0.8f, 0.8f}, kRim,
                      {.position = engine::euler(0, yaw, 0) * vec3{0, 0.4f, kPlazaRadius + 0.4f}, .rotation = {0, yaw, 0}});
    }
}

// The ways out of the hub, one builder each, each at its own place in hub_pieces.h.

void AddChallengePortal(engine::world& w) {
    engine::object& volume = AddHubArch(w, "ChallengePortal", hub::challenge_portal,
                                        {"Challenge run", "Испытание", "Meydan okuma"}, kChallengeRed);
    auto& portal = volume.add_component<StartLevel>();
    portal.SceneName = "MenuMain";
    portal.ParticleStar = star_burst_template;
}

void AddCoursesPortal(engine::world& w) {
    engine::object& volume = AddHubArch(w, "CoursesPortal", hub::courses_portal,
                                        {"Obstacle courses", "Полосы препятствий", "Engel parkurları"}, kCoursesTeal);
    auto& portal = volume.add_component<StartLevel>();
    portal.SceneName = levels_menu_scene;
    portal.ParticleStar = star_burst_template;
}

void AddLobbyPortal(engine::world& w) {
    AddHubArch(w, "LobbyPortal", hub::lobby_portal, {"Shop lobby", "Лобби магазина", "Mağaza lobisi"}, kShopGold)
        .add_component<EntryShopTrigger>();
}

void AddArenaPortal(engine::world& w) {
    engine::object& volume = AddHubArch(w, "ArenaPortal", hub::arena_portal, {"Meme arena", "Мем-арена", "Mem arenası"},
                                        kArenaOrange);
    auto& portal = volume.add_component<StartLevel>();
    portal.SceneName = arena_scene;
    portal.ParticleStar = star_burst_template;
}

// The screen buttons to the same two menus, top right, in a column under the corner that the
// menu button takes on touch devices, so that a portrait screen keeps them clear of the coins.
void BuildSceneButtons(engine::world& w) {
    engine::object& canvas = AddScreenCanvas(w, "HubCanvas");
    engine::object& row = w.create_object("SceneButtons", &canvas);
    Place(row, {1, 1}, {-20, -92}, {300, 136});
    AddColumn(row, 16);
    AddButton(w, row, "MenuMainButton", {"Challenge run", "Испытание", "Meydan okuma"}, {300, 60}, kChallengeRed)
        .add_component<LoadSceneByName>()
        .SceneName = "MenuMain";
    AddButton(w, row, "LevelsMenuButton", {"Obstacle courses", "Полосы препятствий", "Engel parkurları"}, {300, 60},
              palette::teal)
        .add_component<LoadSceneByName>()
        .SceneName = levels_menu_scene;
}

}  // namespace

engine::object& AddHubArch(engine::world& w, const std::string& name, const HubPlace& place, const Caption& caption,
                           vec4 color) {
    engine::object& arch = w.create_object(name);
    arch.transform().set_position_and_rotation(place.position, engine::euler(0, place.yaw, 0));
    auto stone = kit::Material(w, name + "Stone", color);
    for (float x : {-1.5f, 1.5f}) kit::AddBlock(w, "Post", {0.6f, 3.5f, 0.6f}, stone, {.position = {x, 1.75f, 0}, .parent = &arch});
    kit::AddShape(w, "Lintel", engine::shapes::box({3.8f, 0.6f, 0.8f}), stone, {.position = {0, 3.8f, 0}, .parent = &arch});
    kit::AddShape(w, "Veil", engine::shapes::box({2.4f, 3.5f, 0.05f}),
                  kit::Material(w, name + "Veil", vec4{color.x, color.y, color.z, 0.45f}, 0.8f, engine::blend_mode::alpha),
                  {.position = {0, 1.75f, 0}, .parent = &arch});

    engine::object& sign = w.create_object("Sign", &arch);
    sign.transform().set_local_position({0, 4.7f, 0});
    auto& text = sign.add_component<engine::world_text>(caption.en);
    text.set_size(0.7f);
    text.set_face_camera(true);
    sign.add_component<InternationalText>(caption.en, caption.ru, caption.tr);

    return kit::AddZone(w, "PortalVolume", {2.4f, 3, 1}, {.position = {0, 1.5f, 0}, .parent = &arch});
}

void build_main(engine::world& w) {
    add_persistent_services(w);
    w.instantiate(demo_controls_template);

    engine::object& sun = w.create_object("Directional Light");
    sun.transform().set_rotation(engine::euler(50, -30, 0));
    sun.add_component<engine::directional_light>();
    engine::render_settings::of(w).ambient = vec3{0.46f, 0.46f, 0.5f};
    UsePhysicsForShadows(w);

    BuildPlaza(w);
    w.instantiate(player_template, hub::spawn.position, engine::euler(0, hub::spawn.yaw, 0));

    // One line per way out; a mode's own portal builder goes into this list.
    AddChallengePortal(w);
    AddCoursesPortal(w);
    AddLobbyPortal(w);
    AddArenaPortal(w);

    BuildSceneButtons(w);
    // The skin shop, the daily reward and the way to the lobby, top left.
    AddMetaEntries(w, AddScreenCanvas(w, "MetaCanvas", 2), {20, -20});
    // The screen buttons need the cursor: it is locked by the first click into the world.
    w.create_object("CursorLock").add_component<MouseCursorLock>().lockCursorAtGameStart = false;
}

}  // namespace content
