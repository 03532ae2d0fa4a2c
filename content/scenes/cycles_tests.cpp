// "CyclesTests": a round yard fenced by a low ring ("Circle.003"). Seven places stand evenly on a
// circle in it: the start at its south edge, then clockwise the five test booths (memory buttons,
// the stone bar, the clicker, the numbers, the envelope bar) and the finish gate beside the start;
// one glowing beacon at a time shows the player the next test. The five stations are switched off
// until their trigger opens them. Whoever finishes is put outside the ring, on the south yard
// behind it, where the circuit bots gather too. Four guard bots stand between the booths and the
// guard player watches from a tower on the north side. 72 s for everything, the intro included.
//
// The circuit is small on purpose. A bot waits 30 to 77 s at the booths (53.5 s on average) and
// the clock starts with the scene, so every second a bot spends walking makes more of the bots
// that were meant to pass run out of time. The bots wait in the middle of the yard, each facing
// its booth from a spot of its own, so one leg of a bot's walk is a few metres: about 5 s over
// the whole circuit, and only the rare bot with the longest waits fails on time.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "challenge/cycle_tests/SignsClearOfScreenTexts.h"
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
constexpr float kRingRadius = 14;
constexpr float kPadRadius = 8;  // the station triggers, the start and the finish gate
constexpr float kBoothRadius = 11.5f;
constexpr int kBots = 10;
constexpr int kMemoryLamps = 3;
// The seven places by their bearing from the yard's centre (degrees from +Z towards +X): the
// start due south, the stations clockwise from it, the finish gate between station 5 and the start.
constexpr float kSlot = 360.0f / 7;
constexpr float kStartYaw = 180;
constexpr float kStationYaw[5] = {kStartYaw + kSlot, kStartYaw + 2 * kSlot, kStartYaw + 3 * kSlot,
                                  kStartYaw + 4 * kSlot - 360, kStartYaw + 5 * kSlot - 360};
constexpr float kFinishYaw = kStartYaw + 6 * kSlot - 360;
// Where each bot stands in front of a place, in the place's own frame: out from the centre
// towards the place, and across (to its right seen from the centre). All stay well inside the
// players' way from beacon to beacon (about 7.2 from the centre), and at the two slider booths
// behind the station camera, which looks out at the avatar from 5.2 from the centre.
struct BotSpot {
    float out, across;
};
constexpr BotSpot kBotSpots[kBots] = {{4.6f, -1.6f}, {4.6f, -0.55f}, {4.6f, 0.55f}, {4.6f, 1.6f}, {3.6f, -1.05f},
                                      {3.6f, 0},     {3.6f, 1.05f},  {2.6f, -0.55f}, {2.6f, 0.55f}, {1.9f, 0}};
// The yard behind the finish, outside the ring on the south side.
constexpr float kAfterCircleZ = -(kRingRadius + 5);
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

using Signs = std::vector<engine::handle<engine::world_text>>;

vec3 OnCircle(float yawDegrees, float radius) {
    const float a = yawDegrees * kPi / 180.0f;
    return {std::sin(a) * radius, 0, std::cos(a) * radius};
}

float YawTowards(vec3 from, vec3 to) { return std::atan2(to.x - from.x, to.z - from.z) * 180.0f / kPi; }

vec3 StartPlace() { return OnCircle(kStartYaw, kPadRadius); }

// Bot `i`'s spot in front of the place at bearing `yaw`.
vec3 BotSpotAt(int i, float yaw) {
    const vec3 out = OnCircle(yaw, 1);
    const vec3 across = engine::euler(0, yaw + 90, 0) * vec3{0, 0, 1};
    return out * kBotSpots[i].out + across * kBotSpots[i].across;
}

void BuildYard(engine::world& w, Signs& signs) {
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
    area.transform().set_position(vec3{0, 0.02f, kAfterCircleZ});
    area.add_component<engine::mesh_renderer>(engine::shapes::box({14, 0.04f, 6}),
                                              kit::Material(w, "AfterCircle", kYard));
    w.create_object("userPlaceEndGames").transform().set_position(vec3{0, 0, kAfterCircleZ + 3.5f});
    const vec3 start = StartPlace();
    w.create_object("userPlaceStartLevel")
        .transform()
        .set_position_and_rotation(start, engine::euler(0, YawTowards(start, OnCircle(kStationYaw[0], kPadRadius)), 0));

    // The finish gate.
    const vec3 gate = OnCircle(kFinishYaw, kPadRadius);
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
    signs.emplace_back(sign);
}

void BuildBooth(engine::world& w, int index, Signs& signs) {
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
    sign.object().transform().set_local_position({0, 2.6f, 0});
    sign.set_size(0.6f);
    sign.set_face_camera(true);
    signs.emplace_back(sign);
}

CycleTestLevelController& BuildCircuit(engine::world& w, Signs& signs) {
    engine::object& o = w.create_object("CycleTestLevelController");
    auto& level = o.add_component<CycleTestLevelController>();
    level.triggerEnterSound =
        &w.create_object("triggerEnterSound", &o).add_component<engine::audio_source>(sound_bank::shared().find("trigger_enter"));
    level.SuccessSound =
        &w.create_object("SuccessSound", &o).add_component<engine::audio_source>(sound_bank::shared().find("success"));

    engine::handle<engine::object>* slots[] = {&level.TriggerTest1, &level.TriggerTest2, &level.TriggerTest3,
                                               &level.TriggerTest4, &level.TriggerTest5};
    for (int i = 0; i < 5; ++i) {
        BuildBooth(w, i, signs);
        *slots[i] = &AddCircuitTrigger(w, i + 1, OnCircle(kStationYaw[i], kPadRadius)).object();
    }
    level.FinalTrigger = &AddCircuitTrigger(w, 99, OnCircle(kFinishYaw, kPadRadius)).object();

    AddMemoryStation(w, kMemoryRoom, kMemoryLamps);
    AddStoneStation(w, OnCircle(kStationYaw[1], kPadRadius), kStationYaw[1] + 180);
    AddClickerStation(w, kClickerRoom);
    AddNumbersStation(w, kNumbersRoom);
    AddEnvelopeSlider(w, OnCircle(kStationYaw[4], kPadRadius), kStationYaw[4] + 180);
    return level;
}

void BuildPeople(engine::world& w) {
    // The contestant first: the level's outcome goes to the scene's first Player.
    engine::object* contestant = w.instantiate(player_template, StartPlace(), engine::euler(0, 0, 0));
    kit::AddBlock(w, "GuardTower", {4, 5, 4}, {0.55f, 0.5f, 0.48f, 1}, {.position = {0, 2.5f, kRingRadius + 4}});
    engine::object* guard = w.instantiate(player_security_template, vec3{0, 5, kRingRadius + 4}, engine::euler(0, 180, 0));
    if (contestant) contestant->set_active(!Player::PlayerIsSecurity);
    if (guard) guard->set_active(Player::PlayerIsSecurity);

    // The bots start in front of the start and take the same spot in front of every booth and
    // of the finish gate; past the gate they go to the yard behind it.
    for (int i = 0; i < kBots; ++i) {
        std::vector<vec3> points;
        for (float yaw : kStationYaw) points.push_back(BotSpotAt(i, yaw));
        points.push_back(BotSpotAt(i, kFinishYaw));
        AddCircuitBot(w, i + 1, BotSpotAt(i, kStartYaw), kStartYaw, points);
    }

    // Four guards inside the ring between the booths, each facing the centre (the model faces
    // backwards).
    for (float yaw : {kStartYaw + 0.5f * kSlot, kStationYaw[1] + 0.5f * kSlot, kStationYaw[3] + 0.5f * kSlot,
                      kFinishYaw + 0.5f * kSlot}) {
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

    Signs signs;
    BuildYard(w, signs);
    CycleTestLevelController& level = BuildCircuit(w, signs);
    BuildPeople(w);
    AddKillOrder(w);
    AddCircuitHud(w, level);
    AddRoundEndPanels(w);
    w.create_object("CursorLock").add_component<MouseCursorLock>();

    RoundIntroShot shot;
    shot.focus = {0, 0, 0};
    shot.distance = 29;
    shot.height = 19;
    shot.yaw = 160;
    shot.sweep = 70;
    engine::object& intro = AddRoundIntro(w, RoundIntroLevel::Cycles, shot);
    // Last, so that it sees each frame's texts as they are drawn.
    auto& clear = w.create_object("SignsClearOfScreenTexts").add_component<SignsClearOfScreenTexts>();
    clear.signs = std::move(signs);
    if (engine::object* title = intro.find_child("IntroTitle"))
        if (auto* t = title->get_component<engine::world_text>()) clear.over.emplace_back(*t);

    engine::nav_world::of(w).bake();
}

}  // namespace content
