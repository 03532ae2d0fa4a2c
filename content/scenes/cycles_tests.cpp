// "CyclesTests": a round yard fenced by a low ring ("Circle.003"). The contestants start at its
// south edge and go round it clockwise through five test booths (memory buttons, the stone bar,
// the clicker, the numbers, the envelope bar), then through the finish gate beside the start;
// one glowing beacon at a time shows the player the next test. The five stations are switched
// off until their trigger opens them. Whoever finishes is put outside the ring, on the
// south yard behind it, where the circuit bots gather too. Four guard bots stand inside the
// ring and the guard player watches from a tower on its north side. 72 s for everything, the
// intro included.

#include <cmath>
#include <string>
#include <vector>

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "challenge/cycle_tests/stations/CyclesTestLevelTrigger.h"
#include "content/kit/scene_kit.h"
#include "content/scenes/cycles_tests_pieces.h"
#include "content/scenes/scene_setup.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sound_bank.h"
#include "content/templates/bot_templates.h"
#include "content/templates/challenge_parts.h"
#include "content/templates/player_template.h"
#include "content/templates/round_intro.h"
#include "content/templates/templates.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/directional_light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_settings.h"
#include "platform/render/world_text.h"
#include "player/MouseCursorLock.h"
#include "player/Player.h"
#include "shell/InternationalText.h"
#include "content/templates/ui_parts.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;

constexpr float kPi = 3.14159265f;
constexpr float kRingRadius = 21;
constexpr float kPadRadius = 12;     // the station triggers
constexpr float kBoothRadius = 15.5f;
constexpr int kBots = 10;
constexpr int kMemoryLamps = 3;
// The stations clockwise from the start, by their bearing from the yard's centre (degrees from
// +Z towards +X), and the finish gate beside the start.
constexpr float kStationYaw[5] = {235, 290, 345, 40, 100};
constexpr float kFinishYaw = 160;
constexpr float kFinishRadius = 13;
const vec3 kStart{0, 0, -16.5f};
// The rooms of the stations that hide the avatar, far from the yard.
const vec3 kMemoryRoom{300, 0, 0};
const vec3 kClickerRoom{300, 0, 40};
const vec3 kNumbersRoom{300, 0, 80};

constexpr vec4 kSand{0.78f, 0.7f, 0.56f, 1};
constexpr vec4 kRail{0.92f, 0.36f, 0.55f, 1};
constexpr vec4 kYard{0.35f, 0.62f, 0.78f, 1};
const vec4 kBoothColors[5] = {{0.55f, 0.3f, 0.8f, 1}, {0.55f, 0.52f, 0.5f, 1}, {0.25f, 0.45f, 0.9f, 1},
                              {0.15f, 0.65f, 0.6f, 1}, {0.95f, 0.75f, 0.3f, 1}};
const char* const kBoothNames[5] = {"Memory", "Stone", "Clicker", "Numbers", "Envelope"};
const Caption kBoothSigns[5] = {{"Memory", "Память", "Hafıza"},
                                {"Stone", "Камень", "Taş"},
                                {"Clicker", "Кликер", "Tıklama"},
                                {"Numbers", "Числа", "Sayılar"},
                                {"Envelope", "Конверт", "Zarf"}};

vec3 OnCircle(float yawDegrees, float radius) {
    const float a = yawDegrees * kPi / 180.0f;
    return {std::sin(a) * radius, 0, std::cos(a) * radius};
}

float YawTowards(vec3 from, vec3 to) { return std::atan2(to.x - from.x, to.z - from.z) * 180.0f / kPi; }

void BuildYard(engine::world& w) {
    kit::AddBlock(w, "Ground", {80, 1, 80}, kSand, {.position = {0, -0.5f, 0}}, kit::Nav::floor);

    // The ring: rail segments on posts, with colliders, hidden as a whole when the player finishes.
    engine::object& ring = w.create_object("Circle.003");
    constexpr int kSegments = 36;
    const float length = 2 * kPi * kRingRadius / kSegments + 0.1f;
    for (int i = 0; i < kSegments; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / kSegments;
        kit::AddBlock(
            w, "Rail", {length, 1.1f, 0.25f}, kRail,
            {.position = OnCircle(yaw, kRingRadius) + vec3{0, 0.55f, 0}, .rotation = {0, yaw, 0}, .parent = &ring});
    }

    // The yard behind the finish, outside the ring: where finished bots and the player end up.
    engine::object& area = w.create_object("PlaceToBotsAfterCircle");
    area.transform().set_position(vec3{0, 0.02f, -28});
    area.add_component<engine::mesh_renderer>(engine::shapes::box({14, 0.04f, 6}),
                                              kit::Material(w, "AfterCircle", kYard));
    w.create_object("userPlaceEndGames").transform().set_position(vec3{0, 0, -24.5f});
    w.create_object("userPlaceStartLevel")
        .transform()
        .set_position_and_rotation(kStart, engine::euler(0, YawTowards(kStart, OnCircle(kStationYaw[0], kPadRadius)), 0));

    // The finish gate.
    const vec3 gate = OnCircle(kFinishYaw, kFinishRadius);
    const float gateYaw = kFinishYaw + 90;
    const vec3 across = engine::euler(0, gateYaw, 0) * vec3{1, 0, 0};
    for (float side : {-1.0f, 1.0f})
        kit::AddBlock(w, "GatePost", {0.3f, 3.2f, 0.3f}, kRail,
                      {.position = gate + across * (2.0f * side) + vec3{0, 1.6f, 0}, .rotation = {0, gateYaw, 0}});
    engine::object& beam = w.create_object("GateBeam");
    beam.transform().set_position_and_rotation(gate + vec3{0, 3.35f, 0}, engine::euler(0, gateYaw, 0));
    beam.add_component<engine::mesh_renderer>(engine::shapes::box({4.3f, 0.4f, 0.3f}),
                                              kit::Material(w, "GateBeam", kRail));
    engine::object& signObject = w.create_object("GateSign", &beam);
    auto& sign = signObject.add_component<engine::world_text>("FINISH");
    signObject.add_component<InternationalText>("FINISH", "ФИНИШ", "BİTİŞ");
    sign.object().transform().set_local_position({0, 0.6f, 0});
    sign.set_size(0.7f);
    sign.set_face_camera(true);
}

void BuildBooth(engine::world& w, int index) {
    const vec3 at = OnCircle(kStationYaw[index], kBoothRadius);
    const float facing = kStationYaw[index] + 180;  // towards the centre
    engine::object& booth =
        kit::AddBlock(w, std::string("Booth") + kBoothNames[index], {3.4f, 2.6f, 1.2f}, kBoothColors[index],
                      {.position = at + vec3{0, 1.3f, 0}, .rotation = {0, facing, 0}});
    engine::object& roof = w.create_object("Roof", &booth);
    roof.transform().set_local_position({0, 1.45f, 0.2f});
    roof.add_component<engine::mesh_renderer>(engine::shapes::box({3.8f, 0.3f, 2.0f}),
                                              kit::Material(w, "BoothRoof", {0.95f, 0.95f, 0.95f, 1}));
    engine::object& signObject = w.create_object("Sign", &booth);
    const std::string number = std::to_string(index + 1) + " ";
    const Caption& c = kBoothSigns[index];
    auto& sign = signObject.add_component<engine::world_text>(number + c.en);
    signObject.add_component<InternationalText>(number + c.en, number + c.ru, number + c.tr);
    sign.object().transform().set_local_position({0, 2.3f, 0});
    sign.set_size(0.6f);
    sign.set_face_camera(true);
}

CycleTestLevelController& BuildCircuit(engine::world& w) {
    engine::object& o = w.create_object("CycleTestLevelController");
    auto& level = o.add_component<CycleTestLevelController>();
    level.triggerEnterSound =
        &w.create_object("triggerEnterSound", &o).add_component<engine::audio_source>(sound_bank::shared().find("trigger_enter"));
    level.SuccessSound =
        &w.create_object("SuccessSound", &o).add_component<engine::audio_source>(sound_bank::shared().find("success"));

    engine::handle<engine::object>* slots[] = {&level.TriggerTest1, &level.TriggerTest2, &level.TriggerTest3,
                                               &level.TriggerTest4, &level.TriggerTest5};
    for (int i = 0; i < 5; ++i) {
        BuildBooth(w, i);
        *slots[i] = &AddCircuitTrigger(w, i + 1, OnCircle(kStationYaw[i], kPadRadius)).object();
    }
    level.FinalTrigger = &AddCircuitTrigger(w, 99, OnCircle(kFinishYaw, kFinishRadius)).object();

    AddMemoryStation(w, kMemoryRoom, kMemoryLamps);
    AddStoneStation(w, OnCircle(kStationYaw[1], kPadRadius), kStationYaw[1] + 180);
    AddClickerStation(w, kClickerRoom);
    AddNumbersStation(w, kNumbersRoom);
    AddEnvelopeSlider(w, OnCircle(kStationYaw[4], kPadRadius), kStationYaw[4] + 180);
    return level;
}

void BuildPeople(engine::world& w) {
    // The contestant first: the level's outcome goes to the scene's first Player.
    engine::object* contestant = w.instantiate(player_template, kStart, engine::euler(0, 0, 0));
    kit::AddBlock(w, "GuardTower", {4, 5, 4}, {0.55f, 0.5f, 0.48f, 1}, {.position = {0, 2.5f, kRingRadius + 4}});
    engine::object* guard = w.instantiate(player_security_template, vec3{0, 5, kRingRadius + 4}, engine::euler(0, 180, 0));
    if (contestant) contestant->set_active(!Player::PlayerIsSecurity);
    if (guard) guard->set_active(Player::PlayerIsSecurity);

    // The bots start on two rows behind the player and end their circuit where they started;
    // at each booth they stand beside its trigger, clear of the slider stations' view.
    // Players come to a trigger along the ring, so the bots keep off that line: five between
    // the trigger and its booth, five further in, to the sides of a slider station's view.
    const float lateral[2][5] = {{-2.6f, -1.3f, 0, 1.3f, 2.6f}, {-4.6f, -3.4f, -2.2f, 2.2f, 3.4f}};
    const float radial[2] = {1.9f, -2.6f};
    for (int i = 0; i < kBots; ++i) {
        const int row = i / 8;
        const int column = i % 8;
        const float x = row == 0 ? (column < 4 ? -9.0f + 2.0f * static_cast<float>(column) : 3.0f + 2.0f * static_cast<float>(column - 4))
                                 : (column == 0 ? -4.0f : 4.0f);
        const vec3 feet{x, 0, row == 0 ? -18.5f : -20.0f};
        std::vector<vec3> points;
        for (int s = 0; s < 5; ++s) {
            const vec3 pad = OnCircle(kStationYaw[s], kPadRadius);
            const vec3 side = engine::euler(0, kStationYaw[s] + 90, 0) * vec3{0, 0, 1};
            const vec3 out = engine::normalized(pad);
            points.push_back(pad + side * lateral[i / 5][i % 5] + out * radial[i / 5]);
        }
        points.push_back(feet);
        AddCircuitBot(w, i + 1, feet, 0, points);
    }

    // Four guards inside the ring, each facing the centre (the model faces backwards).
    for (float yaw : {135.0f, 225.0f, 315.0f, 45.0f}) {
        const vec3 at = OnCircle(yaw, kRingRadius - 1.8f);
        w.instantiate(guard_bot_template, at, engine::euler(0, yaw, 0));
    }
}

}  // namespace

void build_cycles_tests(engine::world& w) {
    add_persistent_services(w);
    add_ads_object(w);
    w.instantiate(demo_controls_template);

    engine::object& sun = w.create_object("Directional Light");
    sun.transform().set_rotation(engine::euler(52, -30, 0));
    sun.add_component<engine::directional_light>();
    engine::render_settings::of(w).ambient = vec3{0.45f, 0.44f, 0.48f};
    UsePhysicsForShadows(w);

    BuildYard(w);
    CycleTestLevelController& level = BuildCircuit(w);
    BuildPeople(w);
    AddKillOrder(w);
    AddCircuitHud(w, level);
    AddRoundEndPanels(w);
    w.create_object("CursorLock").add_component<MouseCursorLock>();

    RoundIntroShot shot;
    shot.focus = {0, 0, 0};
    shot.distance = 34;
    shot.height = 22;
    shot.yaw = 160;
    shot.sweep = 70;
    AddRoundIntro(w, RoundIntroLevel::Cycles, shot);

    engine::nav_world::of(w).bake();
}

}  // namespace content
