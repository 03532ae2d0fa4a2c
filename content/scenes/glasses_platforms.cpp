// "GlassesPlatforms": the glass bridge over a deep gorge. The contestants wait on the start
// platform (south, low z); seven pairs of glass panes lead north to the far platform, where the
// end zone lies across its near edge and the bots' finish point beyond it. One pane of each pair
// is fake. The fall zone under the bridge catches whoever drops; the round intro flies over the
// bridge and then shows the player of the mode and lets the first bot step out.

#include <string>

#include "challenge/glass_bridge/FinalGlassesTrigger.h"
#include "challenge/glass_bridge/GlassesFailedTrigger.h"
#include "challenge/glass_bridge/GlassesLevelController.h"
#include "challenge/glass_bridge/GlassesLevelPlatform.h"
#include "content/kit/scene_kit.h"
#include "content/scenes/glass_bridge_pieces.h"
#include "content/scenes/scene_setup.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sound_bank.h"
#include "content/templates/bot_templates.h"
#include "content/templates/challenge_parts.h"
#include "content/templates/leaderboard_panel.h"
#include "content/templates/player_template.h"
#include "content/templates/round_intro.h"
#include "content/templates/templates.h"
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
#include "player/MouseCursorLock.h"
#include "player/Player.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;

constexpr int kPairs = 7;
constexpr int kBots = 12;
constexpr float kPaneX = 2.6f;           // the panes of a pair, either side of the bridge's axis
constexpr float kRowGap = 1.2f;          // the jump between rows
constexpr float kLinkInset = 1.2f;       // link ends, in from the pieces' edges
constexpr float kPlatformWidth = 16;
constexpr float kStartLength = 14;       // the start platform runs z -14..0
constexpr float kFarLength = 18;
constexpr float kFallZoneY = -12;
constexpr float kGorgeFloorY = -30;

constexpr vec4 kStone{0.62f, 0.6f, 0.58f, 1};
constexpr vec4 kStoneDark{0.36f, 0.35f, 0.38f, 1};
constexpr vec4 kSteel{0.25f, 0.27f, 0.31f, 1};
constexpr vec4 kGorge{0.09f, 0.1f, 0.14f, 1};
constexpr vec4 kFinishGlow{0.95f, 0.85f, 0.25f, 1};

float RowZ(int pair) { return kRowGap + glass_pane_size * 0.5f + (glass_pane_size + kRowGap) * static_cast<float>(pair); }
float FarStartZ() { return RowZ(kPairs - 1) + glass_pane_size * 0.5f + kRowGap; }

void BuildGorge(engine::world& w) {
    const float farEnd = FarStartZ() + kFarLength;
    kit::AddBlock(w, "StartPlatform", {kPlatformWidth, 3, kStartLength}, kStone,
                  {.position = {0, -1.5f, -kStartLength * 0.5f}}, kit::Nav::floor);
    kit::AddBlock(w, "FarPlatform", {kPlatformWidth, 3, kFarLength}, kStone,
                  {.position = {0, -1.5f, FarStartZ() + kFarLength * 0.5f}}, kit::Nav::floor);
    // The cliffs the platforms stand on, and the gorge's floor far below (what falling bots land on).
    kit::AddBlock(w, "StartCliff", {kPlatformWidth + 6, 28, kStartLength}, kStoneDark,
                  {.position = {0, -17, -kStartLength * 0.5f}});
    kit::AddBlock(w, "FarCliff", {kPlatformWidth + 6, 28, kFarLength}, kStoneDark,
                  {.position = {0, -17, FarStartZ() + kFarLength * 0.5f}});
    kit::AddBlock(w, "GorgeFloor", {80, 1, farEnd + 60}, kGorge, {.position = {0, kGorgeFloorY - 0.5f, farEnd * 0.5f}});
    // The bridge's two steel side girders.
    const float span = FarStartZ();
    for (float x : {-(2 * kPaneX + 0.4f), 2 * kPaneX + 0.4f}) {
        engine::object& girder = w.create_object(x < 0 ? "GirderWest" : "GirderEast");
        girder.transform().set_position(vec3{x, -0.35f, span * 0.5f});
        girder.add_component<engine::mesh_renderer>(engine::shapes::box({0.35f, 0.7f, span}),
                                                    kit::Material(w, "Girder", kSteel));
    }
    // A glowing strip marks the end zone on the far platform.
    engine::object& strip = w.create_object("FinishStrip");
    strip.transform().set_position(vec3{0, 0.01f, FarStartZ() + 1.5f});
    auto glow = kit::Material(w, "FinishStrip", kFinishGlow);
    glow->set_color(engine::material::emission_property, kFinishGlow * 0.6f);
    glow->enable_keyword(engine::material::emission_keyword);
    strip.add_component<engine::mesh_renderer>(engine::shapes::box({kPlatformWidth, 0.02f, 0.8f}), glow);
}

GlassesLevelController& BuildBridge(engine::world& w) {
    engine::object& o = w.create_object("GlassesLevelController");
    auto& level = o.add_component<GlassesLevelController>();
    w.create_object("glassesBrokeSound", &o)
        .add_component<engine::audio_source>(sound_bank::shared().find("glass_break"));

    const float half = glass_pane_size * 0.5f;
    for (int i = 0; i < kPairs; ++i) {
        const float z = RowZ(i);
        GlassesLevelPlatform& west = AddGlassPane(w, "Glass " + std::to_string(i) + " West", {-kPaneX, 0, z});
        GlassesLevelPlatform& east = AddGlassPane(w, "Glass " + std::to_string(i) + " East", {kPaneX, 0, z});
        level.PlatformsPairs.push_back(MyStruct{&west, &east});
        // From the start platform straight ahead; between rows to either pane of the next row.
        for (float fromX : {-kPaneX, kPaneX}) {
            if (i == 0) {
                AddJumpLinks(w, {fromX, 0, -kLinkInset}, {fromX, 0, z - half + kLinkInset});
                continue;
            }
            for (float toX : {-kPaneX, kPaneX})
                AddJumpLinks(w, {fromX, 0, RowZ(i - 1) + half - kLinkInset}, {toX, 0, z - half + kLinkInset});
        }
    }
    for (float x : {-kPaneX, kPaneX})
        AddJumpLinks(w, {x, 0, RowZ(kPairs - 1) + half - kLinkInset}, {x, 0, FarStartZ() + kLinkInset});

    engine::object& finish = w.create_object("FinishPoint");
    finish.transform().set_position(vec3{0, 0, FarStartZ() + 10});
    kit::AddZone(w, "FinalZone", {kPlatformWidth, 3, 1.0f}, {.position = {0, 1.5f, FarStartZ() + 1.5f}})
        .add_component<FinalGlassesTrigger>();
    const float length = FarStartZ() + kFarLength + kStartLength;
    kit::AddZone(w, "FallZone", {80, 4, length + 40}, {.position = {0, kFallZoneY, FarStartZ() * 0.5f}})
        .add_component<GlassesFailedTrigger>();
    return level;
}

void BuildPeople(engine::world& w) {
    // The contestant first: the end zones give their outcome to the scene's first Player.
    engine::object* contestant = w.instantiate(player_template, vec3{0, 0, -7.5f}, engine::quat_identity);
    // The guard watches from a low stand at the back of the start platform, over the heads of
    // the contestants and down the bridge.
    kit::AddBlock(w, "GuardStand", {2.4f, 1.2f, 2.4f}, kStone, {.position = {0, 0.6f, -12.8f}}, kit::Nav::obstacle);
    engine::object* guard = w.instantiate(player_security_template, vec3{0, 1.2f, -12.8f}, engine::quat_identity);
    if (contestant) contestant->set_active(!Player::PlayerIsSecurity);
    if (guard) guard->set_active(Player::PlayerIsSecurity);
    w.create_object("InitPoint").transform().set_position(vec3{0, 0.2f, -8});

    for (int i = 0; i < kBots; ++i) {
        const int row = i / 6, column = i % 6;
        const float x = -5.0f + 2.0f * static_cast<float>(column) + (row % 2 ? 0.9f : 0.0f);
        AddGlassBridgeBot(w, i + 1, vec3{x, 0, -2.5f - 2.2f * static_cast<float>(row)}, 0);
    }
    // Two armed guards watch from the far platform.
    for (float x : {-6.0f, 6.0f})
        w.instantiate(guard_bot_template, vec3{x, 0, FarStartZ() + 6}, engine::euler(0, 0, 0));
}

}  // namespace

void build_glasses_platforms(engine::world& w) {
    add_persistent_services(w);
    add_ads_object(w);
    w.instantiate(demo_controls_template);

    engine::object& sun = w.create_object("Directional Light");
    sun.transform().set_rotation(engine::euler(50, -35, 0));
    sun.add_component<engine::directional_light>();
    engine::render_settings::of(w).ambient = vec3{0.42f, 0.44f, 0.5f};
    UsePhysicsForShadows(w);

    BuildGorge(w);
    BuildBridge(w);
    BuildPeople(w);
    AddKillOrder(w);
    AddRoundEndPanels(w);
    AddLeaderboard(w);
    w.create_object("CursorLock").add_component<MouseCursorLock>();

    RoundIntroShot shot;
    shot.focus = {0, 0, FarStartZ() * 0.5f};
    shot.distance = 30;
    shot.height = 16;
    shot.yaw = 200;
    shot.sweep = 60;
    AddRoundIntro(w, RoundIntroLevel::Glasses, shot);

    engine::nav_world::of(w).bake();
}

}  // namespace content
