// The cycles tests level's pieces.

#include "content/scenes/cycles_tests_pieces.h"

#include <string>
#include <type_traits>
#include <utility>

#include "challenge/cycle_tests/BotCycleTests.h"
#include "challenge/cycle_tests/CircuitHint.h"
#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "challenge/cycle_tests/stations/CyclesTestLevelTrigger.h"
#include "challenge/cycle_tests/stations/EnvelopeBlueForClicker.h"
#include "challenge/cycle_tests/stations/EnvelopeFlipGameController.h"
#include "challenge/cycle_tests/stations/EnvelopeGameController.h"
#include "challenge/cycle_tests/stations/MemoryPrompt.h"
#include "challenge/cycle_tests/stations/OrderNumberGameController.h"
#include "challenge/cycle_tests/stations/OrderNumberGameItem.h"
#include "challenge/cycle_tests/stations/PressBounce.h"
#include "challenge/cycle_tests/stations/PromptUntilPassed.h"
#include "challenge/cycle_tests/stations/PurpleGameButtonsController.h"
#include "challenge/cycle_tests/stations/PurpleGameButtonsPlayer.h"
#include "challenge/cycle_tests/stations/StationOpenLog.h"
#include "challenge/cycle_tests/stations/StoneGameController.h"
#include "content/kit/scene_kit.h"
#include "content/sounds/sound_bank.h"
#include "content/templates/bot_templates.h"
#include "content/templates/ui_parts.h"
#include "shell/InternationalText.h"
#include "platform/anim/animator.h"
#include "platform/anim/property_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/world_text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shapes.h"
#include "player/Player.h"

namespace content {

namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

// The triggers numbered 1 to 5 take this color for pad and column; the finish trigger has a green
// of its own, set in AddCircuitTrigger.
constexpr vec4 kRoomWall{0.16f, 0.12f, 0.22f, 1};
constexpr vec4 kRoomFloor{0.28f, 0.24f, 0.32f, 1};
constexpr vec4 kBeacon{1.0f, 0.82f, 0.2f, 1};
constexpr vec4 kPassZone{0.15f, 0.75f, 0.35f, 0.85f};

// Makes a child object under the parent just to hold the source. The memory station keeps the
// returned sources in its controller's fields; the other stations ignore the result, and the
// object still stays under the station.
engine::audio_source& AddSound(engine::world& w, engine::object& parent, const std::string& name, const char* clip) {
    return w.create_object(name, &parent).add_component<engine::audio_source>(sound_bank::shared().find(clip));
}

// The root is switched off before anything is attached to it. The builders then add the controller
// with its fields still empty and fill them in step by step, so keep the switch-off first and
// leave the root off when a builder returns.
engine::object& AddHiddenStation(engine::world& w, const std::string& name, vec3 at, float yaw) {
    engine::object& o = w.create_object(name);
    o.transform().set_position_and_rotation(at, engine::euler(0, yaw, 0));
    o.set_active(false);
    return o;
}

// The room of a station that hides the avatar: floor, back wall and the camera looking at the wall.
engine::object& AddStationRoom(engine::world& w, engine::object& station, vec3 eye) {
    // The slab is 0.2 thick and centered at -0.1, so its top lies at the station's own ground
    // level. It runs from z -8 to 4, which keeps the farthest room camera, at -7.5, above the
    // floor.
    kit::AddShape(w, "RoomFloor", engine::shapes::box({16, 0.2f, 12}), kit::Material(w, "RoomFloor", kRoomFloor),
                  {.position = {0, -0.1f, -2}, .parent = &station});
    kit::AddShape(w, "RoomWall", engine::shapes::box({16, 8, 0.3f}), kit::Material(w, "RoomWall", kRoomWall),
                  {.position = {0, 4, 1.2f}, .parent = &station});
    engine::object& cam = w.create_object("StationCamera", &station);
    cam.transform().set_local_position(eye);
    // The eye is a local position, but look_at takes a world point. That point is the station's
    // origin raised to the eye's height, so the view is level and, with the eye on the room's
    // middle line, meets the wall head on.
    cam.transform().look_at(station.transform().position() + vec3{0, eye.y, 0});
    auto& c = cam.add_component<engine::camera>();
    // This camera is not switched off on its own; it depends on the station root being off. The
    // slider stations differ: there the camera object is switched off separately.
    c.set_priority(station_camera_priority);
    c.set_clear_color(vec4{0.08f, 0.06f, 0.12f, 1});
    return cam;
}

engine::object& AddStationCanvas(engine::world& w, engine::object& station, const std::string& name) {
    engine::object& o = w.create_object(name, &station);
    o.add_component<engine::ui::canvas>().sorting_order = 1;
    return o;
}

// A caption box at the top of a station's screen.
engine::ui::text& AddPrompt(engine::world& w, engine::object& canvas, const std::string& name, const Caption& c,
                            float y = -160) {
    // The plate takes the longer name and the label the plain one. The label must stay a direct
    // child of the plate, because AddSlider gets from the returned text to the plate by asking for
    // its parent. The default -160 keeps the box below the timer at -14 and the contestant's hint
    // at -92.
    engine::object& plate = AddPanel(w, canvas, name + "Plate", {760, 70});
    Place(plate, {0.5f, 1}, {0, y}, {760, 70});
    // The plate must not catch presses, or it would swallow those meant for whatever lies behind
    // it.
    plate.get_component<engine::ui::image>()->raycast_target = false;
    engine::object& label = AddLabel(w, plate, name, c, {740, 60}, 32);
    Fill(label);
    return *label.get_component<engine::ui::text>();
}

// --- memory buttons ---------------------------------------------------------------------------

engine::mesh_ptr LampMesh() {
    // Two submeshes: the housing (slot 0) and the bulb (slot 1, the lamp's own material).
    const engine::mat4 bulb = glm::translate(engine::mat4{1.0f}, vec3{0, 0.18f, 0});
    // The order of the parts fixes the material slots that AddButtonPanel fills. The housing
    // reaches 0.1 above its center and the bulb 0.35, so most of the bulb shows above the housing.
    return engine::shapes::combine({{engine::shapes::cylinder(0.22f, 0.2f), engine::mat4{1.0f}},
                                    {engine::shapes::sphere(0.17f), bulb}},
                                   false, "Lamp");
}

// Builds one half of the memory station. Both halves have the same nine buttons and lamp row;
// forPlayer decides the names, which lamp list is filled, and whether a button gets a press bounce
// or joins the display list. The controller's materials must be set before the call, since the
// buttons and lamps take them here.
void AddButtonPanel(engine::world& w, engine::object& station, PurpleGameButtonsController& memory, bool forPlayer,
                    float x, int lamps) {
    engine::object& panel = w.create_object(forPlayer ? "PlayerPanel" : "ShowPanel", &station);
    // The boards are 3.6 wide, so at x -2.3 and 2.3 they leave a gap of 1.0 between them.
    panel.transform().set_local_position({x, 0, 0.9f});
    kit::AddShape(w, "Board", engine::shapes::box({3.6f, 3.6f, 0.2f}),
                  kit::Material(w, "Board", {0.1f, 0.08f, 0.14f, 1}), {.position = {0, 2.6f, 0.12f}, .parent = &panel});
    for (int n = 0; n < 9; ++n) {
        // Numbers run left to right, then down, from 0 at the top left. Button 5 has column 2 and
        // row 1, which gives x 1.1 and y 2.6. With a pitch of 1.1 and buttons 0.9 wide, 0.2 of the
        // board shows between neighbours.
        const float bx = (static_cast<float>(n % 3) - 1.0f) * 1.1f;
        const float by = 3.7f - static_cast<float>(n / 3) * 1.1f;
        engine::object& b = kit::AddShape(w, (forPlayer ? "Press" : "Show") + std::to_string(n),
                                          engine::shapes::box({0.9f, 0.9f, 0.2f}), memory.BasicMaterial,
                                          {.position = {bx, by, -0.05f}, .parent = &panel});
        // Buttons on both panels get a collider of the same size as their box, so it is
        // isForPlayer, not the collider, that tells a player's button from a display one.
        b.add_component<engine::box_collider>().size = vec3{0.9f, 0.9f, 0.2f};
        auto& button = b.add_component<PurpleGameButtonsPlayer>();
        button.number = n;
        button.isForPlayer = forPlayer;
        // Display buttons are appended in the order of n, so a button's place in the list equals
        // its number. Changing the loop's order would break that match.
        if (forPlayer) b.add_component<PressBounce>();
        else memory.ButtonsForShowCombinations.emplace_back(button);
    }
    const auto housing = kit::Material(w, "LampHousing", {0.2f, 0.2f, 0.24f, 1});
    for (int i = 0; i < lamps; ++i) {
        // Centers the row for any lamp count: three lamps stand at x -0.7, 0 and 0.7, four at
        // -1.05, -0.35, 0.35 and 1.05. At height 0.45 the bulbs reach 0.8, exactly the lower edge
        // of the board.
        engine::object& lamp = kit::AddShape(
            w, "Lamp" + std::to_string(i), LampMesh(), housing,
            {.position = {(static_cast<float>(i) - 0.5f * static_cast<float>(lamps - 1)) * 0.7f, 0.45f, -0.1f},
             .parent = &panel});
        auto& r = *lamp.get_component<engine::mesh_renderer>();
        // AddShape was given one material, but the lamp mesh has two slots. The housing stays in
        // slot 0 and the bulb starts unlit in slot 1, so lighting a lamp means changing slot 1.
        r.set_shared_materials({housing, memory.LampBasicMaterial});
        (forPlayer ? memory.PlayerLamps : memory.ExampleLamps).emplace_back(r);
    }
}

}  // namespace

// Builds a bot as a fixed root with two children: the waypoints and the wrapper that walks. The
// agent sits on the wrapper, so the points do not travel along with the bot. The waypoints are
// world positions in walking order; this level passes six, the five booths and then the finish
// gate.
engine::object& AddCircuitBot(engine::world& w, int n, vec3 feet, float yaw, const std::vector<vec3>& waypoints) {
    engine::object& bot = w.create_object("CycleBot " + std::to_string(n));
    bot.set_tag("Bot");
    // The root is placed before the points are made. Moving it afterwards would shift them all, as
    // they are its children.
    bot.transform().set_position_and_rotation(feet, engine::euler(0, yaw, 0));
    engine::object& points = w.create_object("points", &bot);
    for (std::size_t k = 0; k < waypoints.size(); ++k)
        w.create_object("point" + std::to_string(k), &points).transform().set_position(waypoints[k]);

    engine::object& wrapper = w.create_object("BotWrapper", &bot);
    // A kinematic body is moved by code and not by forces, so collisions do not push the bot off
    // its path.
    wrapper.add_component<engine::rigid_body>().is_kinematic = true;
    auto& box = wrapper.add_component<engine::box_collider>();
    box.size = vec3{0.8f, 1.8f, 0.8f};
    // Half the box's height, which puts its bottom at the wrapper's origin, at the bot's feet.
    box.center = vec3{0, 0.9f, 0};
    auto& agent = wrapper.add_component<engine::nav_agent>();
    agent.set_radius(0.4f);
    agent.set_speed(3.2f);
    // Full speed comes after about 0.27 s and 0.43 m. That matters because the legs are short:
    // between neighbouring booths they measure from about 1.6 m for the innermost bot to 4.2 m for
    // the outermost.
    agent.set_acceleration(12);
    // Bots do not steer around each other. Their waiting spots in front of a booth are at least
    // 0.89 m apart, a little more than the 0.8 m that two agent radii take up, so standing bots do
    // not overlap.
    agent.obstacle_avoidance = false;
    AddContestantFigure(w, wrapper);
    // Added last, when the waypoints, the agent and the figure already exist under the root.
    bot.add_component<BotCycleTests>();
    return bot;
}

// The number 99 marks the finish: it selects the name and the color, and it is also stored as
// LevelNumber. Other numbers become part of the name, as in "TriggerTest3".
CyclesTestLevelTrigger& AddCircuitTrigger(engine::world& w, int number, vec3 at) {
    engine::object& o = w.create_object(number == 99 ? std::string("FinalTrigger") : "TriggerTest" + std::to_string(number));
    // The object sits at half the height of its 3 m cube, so the volume reaches from the ground to
    // 3 m. The offsets of the pad and the column below are measured from this raised center.
    o.transform().set_position(at + vec3{0, 1.5f, 0});
    auto& volume = o.add_component<engine::box_collider>();
    volume.size = vec3{3};
    volume.is_trigger = true;
    const vec4 color = number == 99 ? vec4{0.3f, 1.0f, 0.45f, 1} : kBeacon;
    // At -1.47 the pad's center is 0.03 above the ground, and its underside 0.01, so it does not
    // flicker against the ground's surface. Its radius of 1.5 touches the sides of the cube, whose
    // corners reach beyond the pad.
    kit::AddShape(w, "Pad", engine::shapes::cylinder(1.5f, 0.04f), kit::Material(w, "TriggerPad", color, 0.8f),
                  {.position = {0, -1.47f, 0}, .parent = &o});
    // The column is 7 high with its center 3.5 above the ground, so it starts at the ground and
    // stands well above the trigger volume.
    kit::AddShape(
        w, "LightColumn", engine::shapes::cylinder(0.9f, 7),
        kit::Material(w, "LightColumn", vec4{color.x, color.y, color.z, 0.22f}, 0.6f, engine::blend_mode::alpha),
        {.position = {0, 2, 0}, .parent = &o});
    auto& trigger = o.add_component<CyclesTestLevelTrigger>();
    trigger.LevelNumber = number;
    return trigger;
}

PurpleGameButtonsController& AddMemoryStation(engine::world& w, vec3 room, int lamps) {
    engine::object& o = AddHiddenStation(w, "PurpleGameButtonsController", room, 0);
    o.add_component<StationOpenLog>();
    auto& memory = o.add_component<PurpleGameButtonsController>();
    // All four materials are set before the panels are built, because AddButtonPanel reads the
    // basic button and lamp materials while it makes the shapes.
    memory.BasicMaterial = kit::Material(w, "MemoryButton", {0.45f, 0.2f, 0.75f, 1});
    memory.ClickedMaterial = kit::Material(w, "MemoryButtonLit", {1.0f, 0.55f, 0.95f, 1}, 1.2f);
    memory.LampBasicMaterial = kit::Material(w, "LampOff", {0.25f, 0.22f, 0.22f, 1});
    memory.LampActiveMaterial = kit::Material(w, "LampOn", {0.25f, 1.0f, 0.4f, 1}, 1.5f);
    AddStationRoom(w, o, {0, 2.6f, -7.5f});
    // Seen from the camera, which looks along +Z: the display panel on the left.
    AddButtonPanel(w, o, memory, false, -2.3f, lamps);
    AddButtonPanel(w, o, memory, true, 2.3f, lamps);
    memory.FailSound = &AddSound(w, o, "FailSound", "fail");
    memory.SuccessSound = &AddSound(w, o, "StationSuccess", "pip");
    memory.PressSound = &AddSound(w, o, "PressSound", "click");

    engine::object& canvas = AddStationCanvas(w, o, "MemoryCanvas");
    engine::ui::text& prompt = AddPrompt(w, canvas, "MemoryPrompt", {"Watch the left panel", "Смотрите на левую панель",
                                                                    "Sol paneli izleyin"});
    auto& live = o.add_component<MemoryPrompt>();
    // This takes the text itself, so that the wording can change while the box stays. The sliders
    // hand over the whole plate instead.
    live.label = &prompt;
    live.station = &memory;
    return memory;
}

namespace {

// Builds a stop-the-bar station in the yard itself, without a room. The Station type must have the
// bar, the sweep and the three result fields, plus either the stone or the envelope pair. The
// level passes a yaw that turns the station's +Z towards the yard's center.
template <class Station>
Station& AddSlider(engine::world& w, const std::string& name, vec3 place, float yaw, const Caption& title,
                   const engine::mesh_ptr& itemMesh, const engine::material_ptr& itemMaterial) {
    engine::object& o = AddHiddenStation(w, name, place, yaw);
    o.add_component<StationOpenLog>();
    auto& volume = o.add_component<engine::box_collider>();
    volume.size = vec3{1.6f, 2, 1.6f};
    volume.center = vec3{0, 1, 0};
    volume.is_trigger = true;
    auto& station = o.add_component<Station>();
    w.create_object("userPlace", &o);
    AddSound(w, o, "DropSound", "drop");

    // In front of the avatar and above it, looking down: the bots waiting in the middle of the
    // yard stand behind it and out of the picture.
    engine::object& cam = w.create_object("StationCamera", &o);
    // With +Z towards the center and the station 8 m out, the 2.8 puts the camera 5.2 m from the
    // center. Moving it further in would bring the waiting bots into the picture.
    cam.transform().set_local_position({0.7f, 3.0f, 2.8f});
    cam.transform().look_at(o.transform().position() + vec3{0, 1.1f, 0});
    auto& c = cam.add_component<engine::camera>();
    c.set_priority(station_camera_priority);
    // Switched off separately from the root, so opening the station does not change the view by
    // itself; the camera has to be activated too.
    cam.set_active(false);

    // The two objects beside the avatar: on the ground, the station's top-level objects.
    engine::object* shown[2];
    // These objects have no parent, so the station's rotation is applied to their offset by hand
    // and each is switched off on its own. Turning the station on or off does not affect them. The
    // first stands on the -X side, the second on the +X side.
    for (int i = 0; i < 2; ++i) {
        const float side = i ? 1.0f : -1.0f;
        engine::object& item =
            kit::AddShape(w, name + "Item" + std::to_string(i + 1), itemMesh, itemMaterial,
                          {.position = place + engine::euler(0, yaw, 0) * vec3{side * 1.1f, 0.3f, 0.4f}});
        item.transform().set_rotation(engine::euler(0, yaw + side * 25, 0));
        item.set_active(false);
        shown[i] = &item;
    }
    // The two controllers name their fields differently. A plain if would not compile, since both
    // branches would have to be valid for each Station type.
    if constexpr (std::is_same_v<Station, StoneGameController>) {
        station.Stone1 = shown[0];
        station.Stone2 = shown[1];
    } else {
        station.Envelopes1 = shown[0];
        station.Envelopes2 = shown[1];
    }

    // The bar grows from the left end of its track; the green window is 320..400 of its width.
    engine::object& canvas = AddStationCanvas(w, o, name + "Canvas");
    // Goes from the text to its plate, so that hiding the prompt removes the box as well as the
    // words.
    engine::object* prompt = AddPrompt(w, canvas, name + "Prompt", title).object().parent();
    engine::object& track = AddPanel(w, canvas, "Track", {600, 56}, vec4{0.05f, 0.05f, 0.08f, 0.85f});
    Place(track, {0.5f, 0}, {0, 110}, {600, 56});
    track.get_component<engine::ui::image>()->raycast_target = false;
    engine::object& zone = w.create_object("PassZone", &track);
    Place(zone, {0, 0.5f}, {320, 0}, {80, 56});
    // With the pivot on the left edge, x 320 is where the zone begins, and its width of 80 ends it
    // at 400. A centered pivot would shift it to 280..360, away from the widths named above.
    zone.get_component<engine::ui::rect_transform>()->pivot = vec2{0, 0.5f};
    zone.add_component<engine::ui::image>(kPassZone).raycast_target = false;
    engine::object& barObject = w.create_object("Bar", &track);
    auto& bar = Place(barObject, {0, 0.5f}, {0, 0}, {150, 36});
    barObject.add_component<engine::ui::image>(vec4{0.95f, 0.9f, 0.85f, 0.95f}).raycast_target = false;
    auto& sweep = barObject.add_component<engine::property_animation>();
    // The sweep's callback outlives this function, so it holds a handle instead of a reference and
    // does nothing once the bar is gone.
    engine::handle<engine::ui::rect_transform> barHandle = &bar;
    // The width changes by about 256 a second. It enters the green at 0.66 s and leaves it at 0.98
    // s, then passes through again from 2.22 s to 2.54 s, so each chance lasts about 0.31 s. The
    // curve ends at its starting width, so the loop has no jump, and the peak of 560 stays inside
    // the 600 track.
    sweep.add_track(engine::float_curve({{0, 150}, {1.6f, 560}, {3.2f, 150}}, engine::interpolation::linear), bar,
                    [barHandle](float width) {
                        if (auto* r = barHandle.get()) r->set_size_along(0, width);
                    });
    sweep.loop = true;
    station.bar = &bar;
    station.StoneGameSliderAniamtor = &sweep;

    // Each row points at the controller field that receives its plate, so the loop below fills all
    // three. The 3 s in the texts is wording only; no delay is set here.
    struct Result {
        const char* name;
        Caption text;
        vec4 color;
        engine::handle<engine::object>* field;
    } results[] = {{"SuccessDrop", {"Perfect!", "Отлично!", "Mükemmel!"}, {0.2f, 0.8f, 0.35f, 0.95f},
                    &station.SuccessDropAnim},
                   {"FailDownDrop",
                    {"Too short - again in 3 s", "Слишком рано - снова через 3 с", "Çok kısa - 3 sn sonra tekrar"},
                    {0.85f, 0.3f, 0.2f, 0.95f},
                    &station.FailDownDropAnim},
                   {"FailUpDrop",
                    {"Too long - again in 3 s", "Слишком поздно - снова через 3 с", "Çok uzun - 3 sn sonra tekrar"},
                    {0.85f, 0.3f, 0.2f, 0.95f},
                    &station.FailUpDropAnim}};
    for (const Result& r : results) {
        engine::object& plate = AddPanel(w, canvas, r.name, {520, 64}, r.color);
        // All three plates share this one place above the track, so they start hidden and just one
        // should be shown at a time.
        Place(plate, {0.5f, 0}, {0, 190}, {520, 64});
        plate.get_component<engine::ui::image>()->raycast_target = false;
        Fill(AddLabel(w, plate, "Text", r.text, {500, 56}, 32));
        plate.set_active(false);
        *r.field = &plate;
    }
    // Once the bar stops in the green the prompt has done its job; the result speaks alone.
    auto& untilPassed = o.add_component<PromptUntilPassed>();
    untilPassed.prompt = prompt;
    // This has to follow the loop above, which fills SuccessDropAnim; read earlier, the field
    // would still be empty.
    untilPassed.passed = station.SuccessDropAnim;
    return station;
}

}  // namespace

StoneGameController& AddStoneStation(engine::world& w, vec3 place, float yaw) {
    return AddSlider<StoneGameController>(w, "StoneGame", place, yaw,
                                          {"Click or tap to stop the bar in the green",
                                           "Нажмите, чтобы остановить полосу на зелёном",
                                           "Çubuğu yeşilde durdurmak için tıklayın"},
                                          engine::shapes::sphere(0.35f, 12, 8),
                                          kit::Material(w, "Stone", {0.5f, 0.48f, 0.46f, 1}));
}

// Differs from the stone station in its controller, texts and side objects. The bar's speed and
// the green window come from AddSlider, so changing them there changes both tests.
EnvelopeFlipGameController& AddEnvelopeSlider(engine::world& w, vec3 place, float yaw) {
    return AddSlider<EnvelopeFlipGameController>(
        w, "EnvelopeFlipGame", place, yaw,
        {"Last test: stop the bar in the green", "Последнее испытание: остановите полосу на зелёном",
         "Son test: çubuğu yeşilde durdurun"},
        engine::shapes::box({0.6f, 0.05f, 0.4f}), kit::Material(w, "Envelope", {0.95f, 0.93f, 0.85f, 1}));
}

EnvelopeGameController& AddClickerStation(engine::world& w, vec3 room) {
    engine::object& o = AddHiddenStation(w, "EnvelopeGame", room, 0);
    o.add_component<StationOpenLog>();
    auto& clicker = o.add_component<EnvelopeGameController>();
    AddSound(w, o, "PressSound", "click");
    AddStationRoom(w, o, {0, 2.2f, -5});

    engine::object& envelope = w.create_object("Envelope", &o);
    envelope.transform().set_local_position({0, 2.2f, 0});
    // The envelope is modelled lying flat. This turn points its broad top face at the camera and
    // its local +Z upwards, which is why the flap's offset of 0.3 along Z raises it on the screen.
    envelope.transform().set_local_rotation(engine::euler(-90, 0, 0));
    const auto blue = kit::Material(w, "BlueEnvelope", {0.2f, 0.45f, 0.95f, 1}, 0.25f);
    envelope.add_component<engine::mesh_renderer>(engine::shapes::box({2.4f, 0.08f, 1.6f}), blue);
    // The flap is 0.1 thick against the envelope's 0.08, so it stands 0.01 out of the face and
    // stays visible. The turn by 45 degrees makes the square a diamond.
    kit::AddShape(w, "Flap", engine::shapes::box({1.1f, 0.1f, 1.1f}), kit::Material(w, "Flap", {0.12f, 0.3f, 0.75f, 1}),
                  {.position = {0, 0, 0.3f}, .parent = &envelope})
        .transform()
        .set_local_rotation(engine::euler(0, 45, 0));
    // Deeper than the drawn envelope, 0.3 against 0.08, while width and height match what the
    // player sees.
    envelope.add_component<engine::box_collider>().size = vec3{2.4f, 0.3f, 1.6f};
    envelope.add_component<engine::animator>();  // takes "click1" / "click2"
    envelope.add_component<EnvelopeBlueForClicker>();
    envelope.add_component<PressBounce>();

    engine::object& canvas = AddStationCanvas(w, o, "ClickerCanvas");
    AddPrompt(w, canvas, "ClickerPrompt", {"Tap the envelope!", "Нажимайте на конверт!", "Zarfa dokunun!"});
    engine::object& countPlate = AddPanel(w, canvas, "ClickCountPlate", {220, 120});
    Place(countPlate, {0.5f, 0}, {0, 70}, {220, 120});
    countPlate.get_component<engine::ui::image>()->raycast_target = false;
    engine::object& count = w.create_object("ClickText", &countPlate);
    Fill(count);
    auto& label = count.add_component<engine::ui::text>("40");
    label.set_font_size(96);
    // Neither the number nor its plate takes presses, so a tap on them is not lost to the screen
    // layer.
    label.raycast_target = false;
    return clicker;
}

OrderNumberGameController& AddNumbersStation(engine::world& w, vec3 room) {
    engine::object& o = AddHiddenStation(w, "OrderNumberGame", room, 0);
    o.add_component<StationOpenLog>();
    auto& numbers = o.add_component<OrderNumberGameController>();
    AddSound(w, o, "PressSound", "click");
    AddStationRoom(w, o, {0, 2.5f, -6});

    engine::object& canvas = AddStationCanvas(w, o, "NumbersCanvas");
    AddPrompt(w, canvas, "NumbersPrompt",
              {"Press 5, 4, 3, 2, 1 - twice", "Нажмите 5, 4, 3, 2, 1 - дважды", "5, 4, 3, 2, 1'e basin - iki kez"});
    engine::object& wrapper = w.create_object("orderNumbersWrapper", &canvas);
    Place(wrapper, {0.5f, 0.5f}, {0, -20}, {760, 140});
    // Five buttons of 128 with four gaps of 24 take 736, which fits the wrapper's 760. A sixth
    // button or a wider gap would not.
    AddRow(wrapper, 24);
    for (int n = 1; n <= 5; ++n) {
        const std::string digit = std::to_string(n);
        // The digit is the same in all three languages. The pointers are good only until this pass
        // of the loop ends, because the string is destroyed there.
        engine::object& b = AddButton(w, wrapper, "Number" + digit, {digit.c_str(), digit.c_str(), digit.c_str()},
                                      {128, 128}, palette::teal);
        if (auto* caption = b.find_child("Text"))
            if (auto* t = caption->get_component<engine::ui::text>()) t->set_font_size(64);
        // The buttons stand in rising order from left to right, while the prompt asks for them
        // from 5 down to 1.
        b.add_component<OrderNumberGameItem>().number = n;
    }
    engine::object& marks = w.create_object("Progress", &canvas);
    Place(marks, {0.5f, 0.5f}, {0, -150}, {200, 64});
    AddRow(marks, 28);
    engine::handle<engine::object>* fields[] = {&numbers.LevelStatus1, &numbers.LevelStatus2};
    for (int i = 0; i < 2; ++i) {
        engine::object& mark = AddElement(w, marks, "LevelStatus" + std::to_string(i + 1), {56, 56});
        mark.add_component<engine::ui::image>(vec4{0.2f, 0.85f, 0.35f, 1}, engine::ui::circle_sprite()).raycast_target = false;
        // The red circle fills its green parent and covers it, so a mark looks red until this
        // child is hidden. There is one mark for each of the two rounds the prompt asks for.
        engine::object& red = w.create_object("redCircle", &mark);
        Fill(red);
        red.add_component<engine::ui::image>(vec4{0.9f, 0.15f, 0.2f, 1}, engine::ui::circle_sprite()).raycast_target = false;
        *fields[i] = &mark;
    }
    return numbers;
}

// The canvas belongs to no station, so it stays up while stations open and close. The level
// controller must exist before this call, because the hint keeps a link to it.
void AddCircuitHud(engine::world& w, CycleTestLevelController& level) {
    engine::object& canvas = AddScreenCanvas(w, "CircuitHud", 1);
    engine::object& plate = AddPanel(w, canvas, "TimerPlate", {230, 70});
    Place(plate, {0.5f, 1}, {0, -14}, {230, 70});
    plate.get_component<engine::ui::image>()->raycast_target = false;
    // Minutes, colon and seconds are separate texts. Minutes align right and seconds left, so both
    // keep close to the colon and a change in the seconds' width does not move the rest. The
    // starting texts read 1:12.0, which is the level's 72 s.
    struct Part {
        const char* name;
        const char* text;
        float x, width;
        engine::ui::alignment align;
    } parts[] = {{"minutes", "1", -50, 70, engine::ui::alignment::middle_right},
                 {"colon", ":", -13, 16, engine::ui::alignment::middle_center},
                 {"seconds", "12.0", 42, 100, engine::ui::alignment::middle_left}};
    for (const Part& p : parts) {
        engine::object& o = w.create_object(p.name, &plate);
        Place(o, {0.5f, 0.5f}, {p.x, 0}, {p.width, 60});
        auto& t = o.add_component<engine::ui::text>(p.text);
        t.set_font_size(44);
        t.align = p.align;
        t.raycast_target = false;
    }

    // The guard's kill order opens under the timer, so his hint goes to the foot of the screen,
    // under the intro's goal line.
    engine::object& hintPlate = AddPanel(w, canvas, "HintPlate", {620, 48});
    // The role is read once, while the scene is built, so it must be settled before then; a later
    // change would not move the plate.
    if (Player::PlayerIsSecurity) Place(hintPlate, {0.5f, 0}, {0, 70}, {620, 48});
    else Place(hintPlate, {0.5f, 1}, {0, -92}, {620, 48});
    hintPlate.get_component<engine::ui::image>()->raycast_target = false;
    // The caption starts empty in all three languages; CircuitHint on the canvas holds the label
    // and the level to fill it from.
    engine::object& hint = AddLabel(w, hintPlate, "CircuitHint", {"", "", ""}, {600, 44}, 26);
    Fill(hint);
    auto& live = canvas.add_component<CircuitHint>();
    live.label = hint.get_component<engine::ui::text>();
    live.level = &level;
}

}  // namespace content
