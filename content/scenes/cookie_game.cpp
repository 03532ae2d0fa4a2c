// "CookieGame": three honey cookies on a baking tray, one after the other, each with a shape
// pressed into it. The player taps the dark groove round the shape, segment by segment, to cut
// it out; breaking the pale shape itself loses the level, and the rest of the cookie only
// crunches. A fixed camera looks down at the tray; both players stay hidden once the round
// intro is over, as the level is played with the pointer alone.

#include "challenge/cookie/CookieGameController.h"
#include "challenge/cookie/GameCookie.h"
#include "content/kit/scene_kit.h"
#include "content/scenes/cookie_game_pieces.h"
#include "content/scenes/scene_setup.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sound_bank.h"
#include "content/templates/challenge_parts.h"
#include "content/templates/player_template.h"
#include "content/templates/round_intro.h"
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_settings.h"
#include "player/Player.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;

constexpr CookieShape kCookies[] = {CookieShape::Circle, CookieShape::Triangle, CookieShape::Square};
constexpr int kCookieCount = 3;
constexpr float kTrayTop = -0.25f;  // the cookies' bottom face

constexpr vec4 kWood{0.45f, 0.29f, 0.17f, 1};
constexpr vec4 kTin{0.4f, 0.42f, 0.46f, 1};
constexpr vec4 kFloor{0.3f, 0.27f, 0.25f, 1};

void BuildKitchen(engine::world& w) {
    kit::AddBlock(w, "Floor", {40, 1, 40}, kFloor, {.position = {0, -3.5f, 0}});
    kit::AddBlock(w, "Table", {14, 0.8f, 10}, kWood, {.position = {0, kTrayTop - 0.06f - 0.4f, 0.5f}});
    // A tin tray with a low rim, where the broken-off pieces land.
    kit::AddBlock(w, "Tray", {5.2f, 0.06f, 5.2f}, kTin, {.position = {0, kTrayTop - 0.03f, 0}});
    for (int side = 0; side < 4; ++side) {
        const float s = side % 2 ? 1.0f : -1.0f;
        const bool alongX = side < 2;
        kit::AddBlock(w, "TrayRim", alongX ? vec3{5.3f, 0.18f, 0.1f} : vec3{0.1f, 0.18f, 5.3f}, kTin,
                      {.position = alongX ? vec3{0, kTrayTop + 0.06f, s * 2.6f} : vec3{s * 2.6f, kTrayTop + 0.06f, 0}});
    }
}

void BuildCookies(engine::world& w) {
    // The controller goes first: it shows the first cookie before any other starts.
    engine::object& root = w.create_object("CookieGameController");
    root.add_component<CookieGameController>();
    root.add_component<engine::audio_source>(sound_bank::shared().find("crunch"));
    for (int i = 0; i < kCookieCount; ++i) {
        GameCookie& cookie = AddCookie(w, root, kCookies[i], i + 1, kCookieCount);
        if (i > 0) cookie.object().set_active(false);
    }
    engine::logf("CookieGame: ", kCookieCount, " cookies: ", CookieShapeName(kCookies[0]), " (",
                 CookieEdgePieces(kCookies[0]), " groove pieces), ", CookieShapeName(kCookies[1]), " (",
                 CookieEdgePieces(kCookies[1]), "), ", CookieShapeName(kCookies[2]), " (",
                 CookieEdgePieces(kCookies[2]), ")");
}

void BuildView(engine::world& w) {
    engine::object& o = w.create_object("Main Camera");
    o.transform().set_position(vec3{0, 5.2f, -3.3f});
    o.transform().look_at(vec3{0, 0, 0.2f});
    auto& cam = o.add_component<engine::camera>();
    cam.set_field_of_view(50);
    cam.set_clear_color(vec4{0.16f, 0.12f, 0.1f, 1});

    // The hint sits at the bottom, clear of the cookie and of the intro's title.
    engine::object& canvas = AddScreenCanvas(w, "CookieCanvas");
    engine::object& panel = AddPanel(w, canvas, "CookieHintPanel", {1160, 56});
    Place(panel, {0.5f, 0}, {0, 8}, {1160, 56});
    engine::object& hint = AddLabel(w, panel, "CookieHint",
                                    {"Tap the dark groove to cut the shape out. Don't break the shape!",
                                     "Нажимайте на тёмную бороздку, чтобы вырезать фигуру. Не сломайте её!",
                                     "Şekli çıkarmak için koyu oluğa dokun. Şekli kırma!"},
                                    {1120, 48}, 30);
    Fill(hint);
    WrapToWidth(panel);
}

}  // namespace

void build_cookie_game(engine::world& w) {
    add_persistent_services(w);
    add_ads_object(w);
    w.instantiate(demo_controls_template);

    engine::object& sun = w.create_object("Directional Light");
    sun.transform().set_rotation(engine::euler(60, -30, 0));
    sun.add_component<engine::directional_light>();
    engine::render_settings::of(w).ambient = vec3{0.4f, 0.38f, 0.37f};
    UsePhysicsForShadows(w);

    BuildKitchen(w);
    BuildCookies(w);

    // The contestant first: the controller gives its outcome to the scene's first Player. Both
    // wait on the floor, out of sight; the intro hides them for good at its end.
    engine::object* contestant = w.instantiate(player_template, vec3{0, -3, -8}, engine::quat_identity);
    engine::object* guard = w.instantiate(player_security_template, vec3{1, -3, -8}, engine::quat_identity);
    if (contestant) contestant->set_active(!Player::PlayerIsSecurity);
    if (guard) guard->set_active(Player::PlayerIsSecurity);
    AddRoundEndPanels(w);

    BuildView(w);

    RoundIntroShot shot;
    shot.focus = {0, 0, 0};
    shot.distance = 8;
    shot.height = 6;
    shot.yaw = 160;
    shot.sweep = 200;
    AddRoundIntro(w, RoundIntroLevel::Cookie, shot);
}

}  // namespace content
