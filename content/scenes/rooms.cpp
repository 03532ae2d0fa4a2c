// "Rooms": a walled yard with the dance floor in its middle, a disco ball over it, and twelve
// rooms round it, four on each of the west, north and east sides, their doorways facing the
// floor. The guards stand at the floor's corners; the guard player watches from a stand on the
// open south side. On screen: the timer and the places per room at the top during the rooms
// phase, a hint at the bottom, and the door button while the player stands at a door.

#include <cmath>
#include <string>

#include "challenge/rooms/RoomsGameController.h"
#include "content/kit/scene_kit.h"
#include "content/scenes/rooms_pieces.h"
#include "content/scenes/scene_setup.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sound_bank.h"
#include "content/templates/bot_templates.h"
#include "content/templates/challenge_parts.h"
#include "content/templates/player_template.h"
#include "content/templates/round_intro.h"
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "obstacle/course/RestartOnTrigger.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/directional_light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"
#include "player/MouseCursorLock.h"
#include "player/Player.h"
#include "player/UpLift.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;

constexpr float kYardHalf = 22;     // the yard runs -22..22 on x and z
constexpr float kDanceHalf = 8;     // the dance floor, and so the dance area, -8..8
constexpr float kRoomRing = 13.5f;  // room centres this far from the middle
constexpr int kRoomsPerSide = 4;
constexpr float kRoomSpacing = 5.2f;
constexpr int kBots = 10;
constexpr float kYardWallHeight = 4;

constexpr vec4 kGround{0.78f, 0.74f, 0.68f, 1};
constexpr vec4 kYardWall{0.93f, 0.62f, 0.66f, 1};

// A wall or stand: an obstacle to the nav mesh that nobody climbs (out of the yard or onto the stand).
engine::object& AddSolid(engine::world& w, const std::string& name, vec3 center, vec3 size, vec4 color) {
    engine::object& o = kit::AddBlock(w, name, size, color, {.position = center}, kit::Nav::obstacle);
    o.set_layer(UpLift::NotClimbableLayer);
    return o;
}

void BuildYard(engine::world& w) {
    const float size = 2 * kYardHalf;
    kit::AddBlock(w, "Ground", {size, 1, size}, kGround, {.position = {0, -0.5f, 0}}, kit::Nav::floor);
    const float t = 1, y = kYardWallHeight * 0.5f;
    AddSolid(w, "WallWest", {-kYardHalf - t * 0.5f, y, 0}, {t, kYardWallHeight, size + 2 * t}, kYardWall);
    AddSolid(w, "WallEast", {kYardHalf + t * 0.5f, y, 0}, {t, kYardWallHeight, size + 2 * t}, kYardWall);
    AddSolid(w, "WallNorth", {0, y, kYardHalf + t * 0.5f}, {size, kYardWallHeight, t}, kYardWall);
    AddSolid(w, "WallSouth", {0, y, -kYardHalf - t * 0.5f}, {size, kYardWallHeight, t}, kYardWall);

    // The dance floor: a chequer of coloured tiles; the middle tile's plate is the dance area.
    const vec4 tiles[] = {{0.95f, 0.35f, 0.6f, 1}, {0.35f, 0.75f, 0.95f, 1}, {0.98f, 0.85f, 0.35f, 1},
                          {0.55f, 0.9f, 0.5f, 1}};
    const int cells = 8;
    const float cell = 2 * kDanceHalf / static_cast<float>(cells);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            engine::object& tile = w.create_object("DanceTile");
            tile.transform().set_position(
                {-kDanceHalf + cell * (static_cast<float>(i) + 0.5f), 0.02f, -kDanceHalf + cell * (static_cast<float>(j) + 0.5f)});
            const int k = (i + j) % 2 == 0 ? (i / 2 + j / 2) % 2 : 2 + (i + j / 2) % 2;
            auto m = kit::Material(w, "DanceTile" + std::to_string(k), tiles[k]);
            m->set_color(engine::material::emission_property, tiles[k] * 0.25f);
            m->enable_keyword(engine::material::emission_keyword);
            tile.add_component<engine::mesh_renderer>(engine::shapes::plane({cell * 0.96f, cell * 0.96f}), m);
        }
    // The dance area: its renderer's world box is where the dancers are put and wander.
    engine::object& area = w.create_object("RandomPosCollider");
    area.transform().set_position({0, 0.003f, 0});
    area.add_component<engine::mesh_renderer>(engine::shapes::plane({2 * kDanceHalf, 2 * kDanceHalf}),
                                              kit::Material(w, "DanceFloorBase", {0.12f, 0.1f, 0.16f, 1}));
}

void BuildRooms(engine::world& w) {
    struct Side {
        vec3 centre, along;
        float facing;
    };
    const Side sides[] = {{{-kRoomRing, 0, 0}, {0, 0, 1}, -90},
                          {{0, 0, kRoomRing}, {1, 0, 0}, 0},
                          {{kRoomRing, 0, 0}, {0, 0, -1}, 90}};
    int n = 0;
    for (const Side& side : sides)
        for (int i = 0; i < kRoomsPerSide; ++i) {
            const float offset = kRoomSpacing * (static_cast<float>(i) - (kRoomsPerSide - 1) * 0.5f);
            AddRoom(w, ++n, side.centre + side.along * offset, side.facing);
        }
}

engine::audio_source& AddSound(engine::world& w, const char* name, const char* clip, bool loop) {
    auto& s = w.create_object(name).add_component<engine::audio_source>(sound_bank::shared().find(clip));
    s.loop = loop;
    return s;
}

engine::ui::text& AddValue(engine::world& w, engine::object& parent, const char* name, const char* value,
                           engine::vec2 anchor, engine::vec2 offset, engine::vec2 size, float fontSize, vec4 color) {
    engine::object& o = w.create_object(name, &parent);
    Place(o, anchor, offset, size);
    auto& t = o.add_component<engine::ui::text>(value);
    t.set_font_size(fontSize);
    t.color = color;
    t.raycast_target = false;
    return t;
}

// The timer ("timer" with "minutes" and "seconds"), the places per room ("AmountPlaceInRoom")
// and the level's hint. The timer and the places are built shown, so that the controller finds
// them; it hides them from its start until the rooms phase.
void BuildScreen(engine::world& w, RoomsGameController& level) {
    engine::object& canvas = AddScreenCanvas(w, "RoomsCanvas", 2);

    engine::object& timer = AddPanel(w, canvas, "timer", {220, 72});
    Place(timer, {0.5f, 1}, {0, -16}, {220, 72});
    AddValue(w, timer, "minutes", "0", {0.5f, 0.5f}, {-62, 0}, {50, 64}, 44, palette::ink);
    AddValue(w, timer, "colon", ":", {0.5f, 0.5f}, {-34, 0}, {20, 64}, 44, palette::ink);
    AddValue(w, timer, "seconds", "20.0", {0.5f, 0.5f}, {22, 0}, {110, 64}, 44, palette::ink);

    // The places per room on a solid plate in the top-left corner, clear of the timer and of the
    // rooms' own count labels over their doors (which slide under the plate as the camera turns).
    engine::object& placesPlate = w.create_object("AmountPlaceInRoom", &canvas);
    Place(placesPlate, {0, 1}, {16, -16}, {220, 150});
    auto& plate = placesPlate.add_component<engine::ui::image>(palette::panel_solid, engine::ui::rounded_rect_sprite(24));
    plate.type = engine::ui::image_type::sliced;
    plate.raycast_target = false;
    auto& places = placesPlate.add_component<engine::ui::text>("");
    places.set_font_size(76);
    places.align = engine::ui::alignment::upper_center;
    places.color = {1.0f, 0.85f, 0.3f, 1};
    places.raycast_target = false;
    // Its caption takes the number's plural form, so the controller writes it with the number.
    AddValue(w, placesPlate, "PlacesCaption", "", {0.5f, 0}, {0, 8}, {204, 56}, 24, palette::ink);

    engine::object& hintPlate = AddPanel(w, canvas, "RoomsHint", {1140, 48}, {0.05f, 0.05f, 0.08f, 0.55f});
    Place(hintPlate, {0.5f, 0}, {0, 36}, {1140, 48});
    engine::object& hint = AddLabel(w, hintPlate, "HintText",
                                    {"When the music stops, get into an open room with exactly that many players and "
                                     "close its door",
                                     "Когда музыка стихнет, займите открытую комнату ровно на столько игроков и "
                                     "закройте дверь",
                                     "Müzik durunca tam o kadar oyuncunun olduğu açık bir odaya girip kapıyı kapatın"},
                                    {1100, 40}, 24);
    Fill(hint);
    WrapToWidth(hintPlate);

    AddDoorButton(w, canvas, level);
}

void BuildPeople(engine::world& w) {
    // The contestant first: the level's outcome goes to the scene's first Player.
    engine::object* contestant = w.instantiate(player_template, vec3{0, 0, -4}, engine::euler(0, 0, 0));
    AddSolid(w, "GuardStand", {0, 1.5f, -17}, {5, 3, 5}, {0.55f, 0.5f, 0.48f, 1});
    engine::object* guard = w.instantiate(player_security_template, vec3{0, 3, -17}, engine::euler(0, 0, 0));
    // The intro shows the player of the mode when it ends; until then keep the other one off.
    if (contestant) contestant->set_active(!Player::PlayerIsSecurity);
    if (guard) guard->set_active(Player::PlayerIsSecurity);

    // The dancers start in rows on the floor.
    for (int i = 0; i < kBots; ++i) {
        const int row = i / 5, column = i % 5;
        AddRoomBot(w, i + 1, vec3{-5.0f + 2.5f * static_cast<float>(column), 0, 1.5f + 2.5f * static_cast<float>(row)});
    }
    // Guards at the floor's corners, facing the middle (a guard's model faces its object's back).
    for (float x : {-kDanceHalf - 1.5f, kDanceHalf + 1.5f})
        for (float z : {-kDanceHalf - 1.5f, kDanceHalf + 1.5f}) {
            const float yaw = std::atan2(x, z) * 57.29578f;
            w.instantiate(guard_bot_template, vec3{x, 0, z}, engine::euler(0, yaw, 0));
        }
}

}  // namespace

void build_rooms(engine::world& w) {
    add_persistent_services(w);
    add_ads_object(w);
    w.instantiate(demo_controls_template);

    engine::object& sun = w.create_object("Directional Light");
    sun.transform().set_rotation(engine::euler(55, -30, 0));
    sun.add_component<engine::directional_light>();
    engine::render_settings::of(w).ambient = vec3{0.45f, 0.43f, 0.5f};
    UsePhysicsForShadows(w);

    BuildYard(w);
    BuildRooms(w);
    AddDiscoBall(w, {0, 7, 0});

    // The contestant's failure goes through the courses' restart step (fail sound, death pose,
    // restart panel). No collider: nothing that walks by is removed.
    w.create_object("RestartOnTriggerCube").add_component<RestartOnTrigger>();

    engine::object& levelObject = w.create_object("RoomsGameController");
    auto& level = levelObject.add_component<RoomsGameController>();
    AddSound(w, "roomsSound", "dance_music", true);
    AddSound(w, "actionSound", "action", true);
    AddSound(w, "pipSound", "pip", false);
    AddSound(w, "pressSound", "click", false);

    BuildPeople(w);
    AddKillOrder(w);
    BuildScreen(w, level);
    AddRoundEndPanels(w);
    AddRoundReport(w, level);
    w.create_object("CursorLock").add_component<MouseCursorLock>();

    RoundIntroShot shot;
    shot.focus = {0, 0, 4};
    shot.distance = 30;
    shot.height = 20;
    shot.yaw = 0;
    shot.sweep = 70;
    AddRoundIntro(w, RoundIntroLevel::Rooms, shot);

    engine::nav_world::of(w).bake();
}

}  // namespace content
