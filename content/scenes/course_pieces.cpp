/*
 * Builds the parts an obstacle course is put together from. `AddCourseFrame` sets up what a course
 * scene shares, namely services, light, player, save store, HUD and restart panel, and returns the
 * store; the other public functions then add platforms, checkpoints, hazards and the finish. Each
 * creates its objects, adds the gameplay components and links them, and those components do the
 * work at run time. The pieces assume a course that runs along +X with its width along Z, and most
 * are placed by the surface the player walks on, not by their centre.
 */
#include "content/scenes/course_pieces.h"

#include <cmath>

#include "content/kit/scene_kit.h"
#include "content/scenes/scene_setup.h"
#include "content/scenes/scenes.h"
#include "content/templates/ad_screens.h"
#include "content/templates/bot_templates.h"
#include "content/templates/challenge_parts.h"
#include "content/templates/course_parts.h"
#include "content/templates/player_template.h"
#include "content/templates/power_ups.h"
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "obstacle/course/FinishMenuTrigger.h"
#include "obstacle/course/GameController.h"
#include "obstacle/course/LevelBox.h"
#include "obstacle/course/LevelBoxTriggers.h"
#include "obstacle/course/RestartOnTrigger.h"
#include "obstacle/course/Timer.h"
#include "obstacle/platforms/ActionGreenZone.h"
#include "obstacle/platforms/CylinderInMove.h"
#include "obstacle/platforms/RotationAndPositionObj.h"
#include "obstacle/platforms/RotationObj.h"
#include "obstacle/platforms/SphereLevel.h"
#include "obstacle/platforms/TransparentOnPlayerTrigger.h"
#include "obstacle/progress/SaveController.h"
#include "obstacle/progress/SavePoint.h"
#include "obstacle/traffic/BotStupid.h"
#include "obstacle/traffic/CarRoadLevel.h"
#include "obstacle/traffic/RoadLaneTriggers.h"
#include "obstacle/traffic/RoadLeveLineController.h"
#include "platform/anim/animator.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/world_text.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"
#include "player/MouseCursorLock.h"
#include "shell/DemoMenu.h"
#include "shell/InternationalText.h"
#include "shell/LoadSceneByName.h"
#include "shell/StartLevel.h"

namespace content::course {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

constexpr vec4 kFlagGreen{0.25f, 0.85f, 0.35f, 1};
constexpr vec4 kFlagGold{1.0f, 0.8f, 0.2f, 1};
constexpr vec4 kPost{0.92f, 0.92f, 0.95f, 1};
constexpr vec4 kLiftBlue{0.2f, 0.55f, 0.95f, 1};
constexpr vec4 kGlass{0.55f, 0.85f, 1.0f, 1};
constexpr vec4 kGate{0.55f, 0.35f, 0.2f, 1};
constexpr vec4 kZoneGreen{0.3f, 0.9f, 0.4f, 0.5f};
constexpr vec4 kHazardRed{0.92f, 0.2f, 0.2f, 1};
constexpr vec4 kTurntable{0.95f, 0.7f, 0.15f, 1};
constexpr vec4 kRail{0.7f, 0.85f, 1.0f, 0.35f};
constexpr vec4 kRoad{0.2f, 0.2f, 0.23f, 1};
constexpr vec4 kBubble{0.6f, 0.85f, 1.0f, 0.8f};
constexpr float kBarWidth = 455;  // the progress bar at full progress

engine::material_ptr Glow(engine::world& w, const std::string& name, vec4 color, float glow = 0.6f,
                          engine::blend_mode blend = engine::blend_mode::opaque) {
    return kit::Material(w, name, color, glow, blend);
}

// `at` is relative to `parent`. The sign starts out in English, and `InternationalText` gets all
// three texts; facing the camera keeps it readable from either side.
void AddSign(engine::world& w, engine::object& parent, vec3 at, const Caption& caption, float size) {
    engine::object& sign = w.create_object("Sign", &parent);
    sign.transform().set_local_position(at);
    auto& text = sign.add_component<engine::world_text>(caption.en);
    text.set_size(size);
    text.set_face_camera(true);
    sign.add_component<InternationalText>(caption.en, caption.ru, caption.tr);
}

// The screen: the step counter and bar at the top left with the timer under them, the reset
// button at the top right with its dialog.
void BuildHud(engine::world& w, SaveController& store) {
    engine::object& canvas = AddScreenCanvas(w, "CourseCanvas", 2);

    engine::object& progress = AddPanel(w, canvas, "ProgressPanel", {500, 96});
    Place(progress, {0, 1}, {20, -20}, {500, 96});
    engine::object& step = w.create_object("CurrentStepText", &progress);
    Place(step, {0, 1}, {20, -8}, {90, 44});
    auto& stepText = step.add_component<engine::ui::text>("0");
    stepText.set_font_size(34);
    // The step is aligned right and the total left, so both numbers stay close to the slash
    // however many digits they have.
    stepText.align = engine::ui::alignment::middle_right;
    // Display texts and bars of the HUD are left out of raycasts, so they don't take pointer
    // presses meant for something else.
    stepText.raycast_target = false;
    engine::object& of = w.create_object("AmountStepText", &progress);
    Place(of, {0, 1}, {130, -8}, {90, 44});
    auto& ofText = of.add_component<engine::ui::text>("0");
    ofText.set_font_size(34);
    ofText.align = engine::ui::alignment::middle_left;
    ofText.raycast_target = false;
    engine::object& slash = w.create_object("SlashText", &progress);
    Place(slash, {0, 1}, {112, -8}, {20, 44});
    slash.add_component<engine::ui::text>("/").set_font_size(34);
    engine::object& caption = AddLabel(w, progress, "CheckpointsText", {"checkpoints", "чекпоинты", "kontrol noktası"},
                                       {260, 44}, 26);
    Place(caption, {0, 1}, {220, -8}, {260, 44});
    caption.get_component<engine::ui::text>()->align = engine::ui::alignment::middle_left;

    engine::object& barBack = w.create_object("ProgressBack", &progress);
    Place(barBack, {0, 0}, {22, 16}, {kBarWidth, 18});
    auto& back = barBack.add_component<engine::ui::image>(vec4{0.2f, 0.22f, 0.3f, 1}, engine::ui::rounded_rect_sprite(8));
    back.type = engine::ui::image_type::sliced;
    back.raycast_target = false;
    engine::object& bar = w.create_object("ProgressLine", &barBack);
    // Starts at zero width and is anchored at the left middle of its back, so that a wider bar
    // grows to the right.
    auto& barRect = Place(bar, {0, 0.5f}, {0, 0}, {0, 18});
    auto& fill = bar.add_component<engine::ui::image>(vec4{0.3f, 0.85f, 0.4f, 1}, engine::ui::rounded_rect_sprite(8));
    fill.type = engine::ui::image_type::sliced;
    fill.raycast_target = false;

    // Hands the store the widgets it reports progress through. `fullWidth` has to equal the width
    // of the bar's back, or a finished course would leave the bar short or push it past the end;
    // both use `kBarWidth`.
    store.CurrentSaverStepText = &stepText;
    store.AmountSaverStepText = &ofText;
    store.ProgressLine = &barRect;
    store.fullWidth = kBarWidth;

    engine::object& timerBox = AddPanel(w, canvas, "TimerPanel", {180, 64});
    Place(timerBox, {0, 1}, {20, -132}, {180, 64});  // under the step counter: clear of it on any width
    engine::object& timer = w.create_object("TimerText", &timerBox);
    Fill(timer);
    auto& timerText = timer.add_component<engine::ui::text>("00:00");
    timerText.set_font_size(40);
    timerText.raycast_target = false;
    // The Timer gets no reference to the text here and just shares its object, so keep the two
    // together.
    timer.add_component<Timer>();

    // The reset dialog, with the cursor freed while it is open.
    auto& reset = w.create_object("GameController").add_component<GameController>();
    engine::object& resetButton =
        AddButton(w, canvas, "ResetLevelButton", {"Reset", "Сброс", "Sıfırla"}, {180, 56}, palette::muted);
    Place(resetButton, {1, 1}, {-20, -92}, {180, 56});  // under the touch menu button's corner
    engine::object& modal = w.create_object("ConfirmResetSaveModal", &canvas);
    // The veil fills the whole canvas, not only the area behind the box. Its raycast setting is
    // left alone, unlike those of the HUD's images.
    Fill(modal);
    modal.add_component<engine::ui::image>(vec4{0.02f, 0.02f, 0.05f, 0.6f});
    engine::object& box = AddPanel(w, modal, "Box", {640, 300}, palette::panel_solid);
    Place(box, {0.5f, 0.5f}, {0, 0}, {640, 300}).pivot = {0.5f, 0.5f};
    AddColumn(box, 24);
    AddLabel(w, box, "ResetTitleText", {"Start the course over?", "Начать полосу заново?", "Parkura baştan başla?"},
             {600, 60}, 40);
    AddLabel(w, box, "ResetSubtitleText",
             {"Checkpoints and time go back to zero.", "Чекпоинты и время обнулятся.", "Kontrol noktaları ve süre sıfırlanır."},
             {600, 40}, 26)
        .get_component<engine::ui::text>()
        ->color = palette::soft_ink;
    engine::object& row = AddElement(w, box, "Buttons", {600, 72});
    AddRow(row, 24);
    engine::object& confirm = AddButton(w, row, "ConfirmResetButton", {"Reset", "Сбросить", "Sıfırla"}, {240, 64});
    engine::object& cancel = AddButton(w, row, "CancelResetButton", {"Cancel", "Отмена", "İptal"}, {240, 64}, palette::muted);
    reset.ConfirmResetSaveModal = &modal;
    // The controller already holds the dialog, so it can show it later. Hiding it last means that
    // everything inside has been built and the course starts with it closed.
    modal.set_active(false);
    // The click handlers run long after this function has returned, so they copy the handle and
    // `menu`; capturing these locals by reference would leave them dangling.
    engine::handle<GameController> g(reset);
    // Looks the menu up at each click instead of keeping a pointer. The name has to match the
    // object of the demo controls; if it isn't found, the dialog still works and only the cursor
    // calls are skipped.
    auto menu = [&w]() -> DemoMenu* {
        engine::object* o = w.find("DemoControls");
        return o ? o->get_component<DemoMenu>() : nullptr;
    };
    // Opening the dialog and freeing the cursor go together, and both other buttons must undo the
    // cursor part, or it would stay forced on after the dialog is done with.
    OnClick(resetButton, reset, [g, menu] {
        g->ResetLevelChangeModalState(true);
        if (DemoMenu* m = menu()) m->ForceShowCursor();
    });
    OnClick(cancel, reset, [g, menu] {
        g->ResetLevelChangeModalState(false);
        if (DemoMenu* m = menu()) m->DisableForceShowCursor();
    });
    // Gives the cursor back before the reset starts. Unlike Cancel, it doesn't close the dialog
    // itself but goes straight on to `ResetLevelSave`.
    OnClick(confirm, reset, [g, menu] {
        if (DemoMenu* m = menu()) m->DisableForceShowCursor();
        g->ResetLevelSave();
    });
}

// "RestartBlock": try again from the last checkpoint, skip it for a video, or back to the cards.
void BuildRestartPanel(engine::world& w) {
    engine::object& canvas = AddScreenCanvas(w, "RoundEndCanvas", 20);
    // The returned row is where the block's buttons go, from left to right in the order they are
    // added below.
    engine::object& row = AddRoundEndBlock(
        w, canvas,
        {"RestartBlock", {"Ouch!", "Ой!", "Eyvah!"},
         {"Back to the last checkpoint?", "Вернуться к последнему чекпоинту?", "Son kontrol noktasına dönelim mi?"},
         {0.86f, 0.16f, 0.18f, 1.0f}, "fail"});
    engine::object& again = AddButton(w, row, "TryAgainButton", {"Try again", "Ещё раз", "Tekrar dene"}, {220, 76});
    // The direct reload of the hazards' own restart (any hazard of the scene serves).
    OnClick(again, again, [&w] {
        // With no `RestartOnTrigger` in the scene the button does nothing, so a course needs at
        // least one hazard or fall zone.
        if (auto* hazard = w.find_component<RestartOnTrigger>()) hazard->NextLevel();
    });
    AddSkipOfferButton(w, row);
    AddButton(w, row, "RestartLevelsButton", {"Levels", "Уровни", "Bölümler"}, {180, 76}, palette::muted)
        .add_component<LoadSceneByName>()
        .SceneName = levels_menu_scene;
}

}  // namespace

// Call this once, before adding the pieces. Inside, the store has to exist before `BuildHud`,
// which fills in its text and bar fields. `info` supplies only the level number here; the
// checkpoint count is not passed on.
SaveController& AddCourseFrame(engine::world& w, const CourseInfo& info, vec3 start) {
    add_persistent_services(w);
    add_ads_object(w);
    w.instantiate(demo_controls_template);

    engine::object& sun = w.create_object("Directional Light");
    sun.transform().set_rotation(engine::euler(52, -35, 0));
    sun.add_component<engine::directional_light>();
    engine::render_settings::of(w).ambient = vec3{0.46f, 0.46f, 0.52f};
    engine::render_settings::of(w).shadow_distance = 70;
    UsePhysicsForShadows(w);
    UsePhysicsForParticles(w);

    auto& store = w.create_object("SaveController").add_component<SaveController>();
    store.LevelNumber = info.levelNumber;
    // A yaw of 90 turns the player from +Z to +X, the way the course runs. `instantiate` can
    // return null, and then the power-ups are skipped and the rest of the frame is still built.
    if (engine::object* player = w.instantiate(player_template, start, engine::euler(0, 90, 0))) AddPowerUps(w, *player);
    BuildHud(w, store);
    BuildRestartPanel(w);
    w.create_object("CursorLock").add_component<MouseCursorLock>();
    return store;
}

// `top` is the middle of the upper face: top y = 0 with a height of 1 puts the block's centre at
// -0.5. A change of thickness therefore never moves the walking surface. `Nav::floor` is set only
// here among the pieces, so other blocks don't count as floor for walkers.
engine::object& AddPlatform(engine::world& w, const std::string& name, vec3 top, vec3 size, vec4 color) {
    return kit::AddBlock(w, name, size, color, {.position = top - vec3{0, size.y * 0.5f, 0}}, kit::Nav::floor);
}

// `feet` is the ground point in the middle of the line. Posts, flags, line and sign hang under the
// volume, so hiding the volume takes them all along; the arrow hangs under the root and doesn't
// depend on it. Scenes should number the checkpoints without repeats, as `number` is what tells
// one `SavePoint` from another.
engine::object& AddCheckpoint(engine::world& w, int number, vec3 feet, float width, bool arrow, bool isFinal) {
    engine::object& root = w.create_object("Checkpoint" + std::to_string(number));
    root.transform().set_position(feet);
    // Three units high and centred 1.5 up, so it stands on the ground. Heights of its children are
    // counted from that centre: the ground is at -1.5 for them.
    engine::object& volume = kit::AddZone(w, "SavePoint", {1.2f, 3, width}, {.position = {0, 1.5f, 0}, .parent = &root});
    auto& point = volume.add_component<SavePoint>();
    point.SaverNumber = number;
    point.isFinalPoint = isFinal;
    point.ParticleStar = star_burst_template;
    // Two flag posts either side and a glowing line between them, gone once reached.
    const vec4 flag = isFinal ? kFlagGold : kFlagGreen;
    for (float z : {-width * 0.5f, width * 0.5f}) {
        kit::AddShape(w, "FlagPost", engine::shapes::cylinder(0.08f, 2.6f, 10), kit::Material(w, "FlagPost", kPost),
                      {.position = {0, -0.2f, z}, .parent = &volume});
        // The flags point inwards from their posts. With a width of 4, a post stands at z = -2 and
        // its flag is centred at -1.58, so the flag ends just short of the post's axis.
        kit::AddShape(w, "Flag", engine::shapes::box({0.05f, 0.5f, 0.8f}), Glow(w, "Flag", flag, 0.4f),
                      {.position = {0, 0.75f, z - (z > 0 ? 0.42f : -0.42f)}, .parent = &volume});
    }
    // At -1.49 with a thickness of 0.02 the line lies right on the ground; any lower and it would
    // sink into the floor.
    kit::AddShape(w, "Line", engine::shapes::box({0.4f, 0.02f, width}), Glow(w, "CheckpointLine", flag, 0.8f),
                  {.position = {0, -1.49f, 0}, .parent = &volume});
    AddSign(w, volume, {0, 1.9f, 0}, {std::to_string(number).c_str(), std::to_string(number).c_str(),
                                      std::to_string(number).c_str()},
            0.8f);
    if (arrow) {
        engine::object& marker = w.create_object("arrowGreen", &root);
        marker.transform().set_local_position({1.5f, 0.6f, 0});
        auto green = Glow(w, "ArrowGreen", kFlagGreen, 0.7f);
        kit::AddShape(w, "Shaft", engine::shapes::box({0.9f, 0.08f, 0.3f}), green, {.position = {0, 0, 0}, .parent = &marker});
        // Turning by -90 about Z brings the cone's +Y axis to +X, so that the arrow points along
        // the course.
        kit::AddShape(w, "Head", engine::shapes::cone(0.35f, 0.5f, 3), green,
                      {.position = {0.65f, 0, 0}, .rotation = {0, 0, -90}, .parent = &marker});
    }
    return root;
}

void AddFinish(engine::world& w, vec3 feet, float width) {
    engine::object& arch = w.create_object("FinishArch");
    arch.transform().set_position(feet);
    auto gold = Glow(w, "FinishGold", kFlagGold, 0.5f);
    // The posts stand outside the walkway: for a width of 4 they are at ±2.3, with their inner
    // faces at ±2.05.
    for (float z : {-width * 0.5f - 0.3f, width * 0.5f + 0.3f})
        kit::AddBlock(w, "FinishPost", {0.5f, 4, 0.5f}, gold, {.position = {0, 2, z}, .parent = &arch});
    // The extra 1.1 is the two offsets of 0.3 plus one post's thickness, so the beam ends flush
    // with the outer faces of the posts.
    kit::AddShape(w, "FinishBeam", engine::shapes::box({0.5f, 0.6f, width + 1.1f}), gold,
                  {.position = {0, 4.2f, 0}, .parent = &arch});
    AddSign(w, arch, {0, 5.1f, 0}, {"Finish", "Финиш", "Bitiş"}, 0.9f);
    // As wide as the path and 3.5 high from the ground, so the player can't walk through the arch
    // beside it.
    kit::AddZone(w, "FinishMenuTrigger", {1, 3.5f, width}, {.position = {0, 1.75f, 0}, .parent = &arch})
        .add_component<FinishMenuTrigger>();

    // A few steps on, the way back to the cards.
    engine::object& portal = w.create_object("LevelsPortal");
    // Six units past the arch on +X, so the last platform has to reach at least that far beyond
    // `feet`.
    portal.transform().set_position(feet + vec3{6, 0, 0});
    kit::AddShape(w, "PortalVeil", engine::shapes::box({0.05f, 3.2f, 2.6f}),
                  Glow(w, "PortalVeil", vec4{0.1f, 0.7f, 0.62f, 0.5f}, 0.8f, engine::blend_mode::alpha),
                  {.position = {0, 1.6f, 0}, .parent = &portal});
    for (float z : {-1.5f, 1.5f})
        kit::AddBlock(w, "PortalPost", {0.5f, 3.4f, 0.5f}, vec4{0.1f, 0.62f, 0.58f, 1}, {.position = {0, 1.7f, z}, .parent = &portal});
    AddSign(w, portal, {0, 4.0f, 0}, {"Levels", "Уровни", "Bölümler"}, 0.6f);
    // The same component that starts a level is used to leave: its scene is the level menu.
    auto& level = kit::AddZone(w, "PortalVolume", {1, 3, 2.6f}, {.position = {0, 1.5f, 0}, .parent = &portal})
                      .add_component<StartLevel>();
    level.SceneName = levels_menu_scene;
    level.ParticleStar = star_burst_template;
}

// `center` is the middle of the zone, unlike the pieces placed by their top or feet. Make it wide
// enough to lie under every gap, since a player who misses it keeps falling. It also gives the
// restart panel's "Try again" a hazard to call.
engine::object& AddFallZone(engine::world& w, vec3 center, vec3 size) {
    engine::object& zone = kit::AddZone(w, "FallZone", size, {.position = center});
    zone.add_component<RestartOnTrigger>();
    return zone;
}

CylinderInMove& AddLift(engine::world& w, const std::string& name, vec3 top, float radius, float distance) {
    constexpr float kThickness = 0.5f;
    engine::object& o = kit::AddShape(w, name, engine::shapes::cylinder(radius, kThickness, 32),
                                      Glow(w, "Lift", kLiftBlue, 0.25f), {.position = top - vec3{0, kThickness * 0.5f, 0}});
    // Kinematic, as the lift is driven by its script; gravity and riders must not push it down.
    o.add_component<engine::rigid_body>().is_kinematic = true;
    // A square box stands in for the round disc. For a radius of 2 it is 3.2 wide, so its sides
    // lie 0.4 inside the rim and its corners reach 0.26 past it.
    o.add_component<engine::box_collider>().size = vec3{radius * 1.6f, kThickness, radius * 1.6f};
    auto& rider = o.add_component<engine::box_collider>();
    rider.size = vec3{radius * 1.6f, 1.2f, radius * 1.6f};
    // Sits exactly on the solid box: centred 0.85 above the lift's centre and 1.2 high, it covers
    // 0.25 to 1.45, where a rider stands. Raising it would leave a gap at the rider's feet.
    rider.center = vec3{0, kThickness * 0.5f + 0.6f, 0};
    rider.is_trigger = true;
    auto& lift = o.add_component<CylinderInMove>();
    lift.YMovementDistance = distance;
    return lift;
}

engine::object& AddVanishingBlock(engine::world& w, const std::string& name, vec3 top, vec3 size) {
    engine::object& o = w.create_object(name);
    o.transform().set_position(top - vec3{0, size.y * 0.5f, 0});
    // One mesh serves for drawing and for the collider, so what is seen and what carries the
    // player have the same size.
    const engine::mesh_ptr box = engine::shapes::box(size);
    // Each block fades on its own, so each has its own material.
    auto glass = engine::material::create(name, kGlass, engine::blend_mode::alpha);
    glass->set_color("_BaseColor", kGlass);
    o.add_component<engine::mesh_renderer>(box, glass);
    auto& solid = o.add_component<engine::mesh_collider>();
    solid.mesh = engine::make_collision_mesh(box->positions, box->indices, name);
    auto& volume = o.add_component<engine::box_collider>();
    volume.size = vec3{size.x, 0.6f, size.z};
    // The trigger begins at the block's top face and is 0.6 high, so it answers to someone
    // standing on the block and not to someone passing below.
    volume.center = vec3{0, size.y * 0.5f + 0.3f, 0};
    volume.is_trigger = true;
    o.add_component<TransparentOnPlayerTrigger>();
    return o;
}

// `feet` is the ground under the gate. The zone lies `zoneDistance` before it on -X, so that the
// player reaches it first. Keep the distance above 1.05, half the zone plus half the gate, or the
// two overlap.
engine::object& AddSinkingGate(engine::world& w, vec3 feet, float width, float zoneDistance) {
    engine::object& gate = kit::AddBlock(w, "SinkingGate", {0.6f, 2.4f, width}, kGate, {.position = feet + vec3{0, 1.2f, 0}});
    engine::object& zone = kit::AddZone(w, "GreenZone", {1.5f, 2, width}, {.position = feet + vec3{-zoneDistance, 1, 0}});
    // This link is the only tie between zone and gate; the zone acts on whatever object it is
    // given.
    zone.add_component<ActionGreenZone>().ObjectUsing = &gate;
    // The zone's centre is one unit up, so -0.99 lays the mark right on the ground.
    kit::AddShape(w, "GreenZoneMark", engine::shapes::box({1.5f, 0.02f, width}),
                  Glow(w, "GreenZone", kZoneGreen, 0.8f, engine::blend_mode::alpha), {.position = {0, -0.99f, 0}, .parent = &zone});
    return gate;
}

engine::object& AddTurntable(engine::world& w, const std::string& name, vec3 top, float radius, float speed) {
    engine::object& disc = kit::AddShape(w, name, engine::shapes::cylinder(radius, 0.4f, 40), kit::Material(w, "Turntable", kTurntable),
                                         {.position = top - vec3{0, 0.2f, 0}});
    // 1.4 times the radius is just under the square that fits inside the disc (1.414), so no
    // corner of the box sticks out past the rim: a radius of 3 gives a half diagonal of 2.97.
    disc.add_component<engine::box_collider>().size = vec3{radius * 1.4f, 0.4f, radius * 1.4f};
    // Stripes show it turning.
    for (float yaw : {0.0f, 90.0f})
        kit::AddShape(w, "Stripe", engine::shapes::box({radius * 2 - 0.2f, 0.02f, 0.4f}), kit::Material(w, "TurntableStripe", kHazardRed),
                      {.position = {0, 0.21f, 0}, .rotation = {0, yaw, 0}, .parent = &disc});
    auto& riders = disc.add_component<engine::box_collider>();
    riders.size = vec3{radius * 1.4f, 1.2f, radius * 1.4f};
    // Covers 0.2 to 1.4 above the disc's centre, beginning right at the top face, so it holds
    // those who stand on the disc.
    riders.center = vec3{0, 0.8f, 0};
    riders.is_trigger = true;
    auto& turn = disc.add_component<RotationAndPositionObj>();
    // The disc is its own pivot, so it turns about its middle and stays in place.
    turn.pivotPoint = &disc;
    turn.RotationDirection = vec3{0, 1, 0};
    turn.RotateSpeed = speed;
    return disc;
}

// The collider and the turning component are both on the hub, so the trigger turns with the bar
// that is drawn as its child. `length` is the whole bar: 6 reaches 3 to each side of the pivot.
engine::object& AddSweeper(engine::world& w, const std::string& name, vec3 pivot, float length, float speed) {
    engine::object& hub = kit::AddShape(w, name, engine::shapes::cylinder(0.3f, 0.6f, 16), kit::Material(w, "SweeperHub", kPost),
                                        {.position = pivot});
    kit::AddShape(w, "Bar", engine::shapes::box({length, 0.35f, 0.35f}), Glow(w, "SweeperBar", kHazardRed, 0.3f),
                  {.parent = &hub});
    auto& bar = hub.add_component<engine::box_collider>();
    // Repeats the size of the drawn bar; change both together, or the player would be caught by
    // something that isn't seen. As a trigger it doesn't push or block.
    bar.size = vec3{length, 0.35f, 0.35f};
    bar.is_trigger = true;
    hub.add_component<RestartOnTrigger>();
    auto& turn = hub.add_component<RotationObj>();
    turn.RotationDirection = vec3{0, 1, 0};
    turn.RotateSpeed = speed;
    return hub;
}

// `at` is the ball's centre, so put it at least `radius` above the slope. The collider is solid
// and the body isn't made kinematic, which lets physics roll it, unlike the lift and the bot.
engine::object& AddRollingBall(engine::world& w, const std::string& name, vec3 at, float radius) {
    engine::object& ball = kit::AddShape(w, name, engine::shapes::sphere(radius, 24, 16), Glow(w, "Ball", kHazardRed, 0.15f),
                                         {.position = at});
    ball.add_component<engine::sphere_collider>().radius = radius;
    auto& body = ball.add_component<engine::rigid_body>();
    body.mass = 20;
    ball.add_component<RestartOnTrigger>();
    ball.add_component<SphereLevel>();
    return ball;
}

engine::object& AddBubbleGun(engine::world& w, vec3 at, float yaw) {
    // The post runs from y = 0 up to `at.y`, so the gun expects ground at height zero and a
    // positive `at.y`: 1.5 gives a post centred at 0.75.
    kit::AddBlock(w, "BubbleGunPost", {0.5f, at.y, 0.5f}, kPost, {.position = {at.x, at.y * 0.5f, at.z}});
    // The barrel lies along the gun's +Z.
    static const engine::mesh_ptr barrel =
        engine::shapes::combine({{engine::shapes::cylinder(0.3f, 0.9f, 16), glm::mat4_cast(engine::euler(90, 0, 0))}});
    engine::object& gun = kit::AddShape(w, "BubbleGun", barrel, Glow(w, "BubbleGun", vec4{0.35f, 0.4f, 0.95f, 1}, 0.2f),
                                        {.position = at + vec3{0, 0.3f, 0}, .rotation = {0, yaw, 0}});
    engine::object& bubbles = w.create_object("BubbleGunParticles", &gun);
    // The barrel is 0.9 long and ends at 0.45, so the bubbles appear just in front of it and not
    // inside.
    bubbles.transform().set_local_position({0, 0, 0.5f});
    auto& ps = bubbles.add_component<engine::particle_system>();
    engine::particle_settings& s = ps.settings;
    s.duration = 2.5f;
    s.looping = true;
    // No steady stream: each cycle gives three bursts of 6 within half a second. The last bubbles
    // are gone by 0.5 + 2.0 = 2.5 s, just as the cycle ends, which leaves the player a regular
    // pause to pass in.
    s.rate_over_time = 0;
    s.bursts = {{0.1f, 6}, {0.3f, 6}, {0.5f, 6}};
    s.start_lifetime = {1.6f, 2.0f};
    s.start_speed = {4, 5};
    s.start_size = {0.35f, 0.6f};
    s.start_color = kBubble;
    s.cone_angle = 8;
    s.radius = 0.2f;
    s.color_over_life = true;
    s.color_over_life_end = vec4{1, 1, 1, 0.3f};
    s.collision = true;
    // Returns the particle object, not the gun, so a caller can add what should react to the
    // bubbles.
    return bubbles;
}

// `from` is the middle of the bridge's near edge, at walking height, and the bridge runs on along
// +X. It adds rails and triggers only; the floor itself has to come from elsewhere, for instance
// `AddPlatform`.
void AddRailedBridge(engine::world& w, vec3 from, float length, float width) {
    engine::object& box = w.create_object("LevelBox");
    box.transform().set_position(from + vec3{length * 0.5f, 0, 0});
    auto& level = box.add_component<LevelBox>();
    // The rails: one collider for both sides, faint glass that turns solid while the box is on.
    engine::object& rails = w.create_object("Rails", &box);
    std::vector<engine::shapes::mesh_part> parts;
    // Each rail is 0.2 thick and centred 0.1 outside the path, so its inner face lies right on the
    // edge and the full width stays free: a width of 3 puts the centres at ±1.6.
    for (float z : {-width * 0.5f - 0.1f, width * 0.5f + 0.1f})
        parts.push_back({engine::shapes::box({length, 1.2f, 0.2f}), glm::translate(engine::mat4(1.0f), vec3{0, 0.6f, z})});
    const engine::mesh_ptr railMesh = engine::shapes::combine(parts);
    rails.add_component<engine::mesh_renderer>(railMesh, kit::Material(w, "Rail", kRail, 0, engine::blend_mode::alpha));
    // One mesh for both rails means one collider to switch. It has to keep its two separate walls;
    // a convex version would fill the path between them.
    auto& wall = rails.add_component<engine::mesh_collider>();
    wall.mesh = engine::make_collision_mesh(railMesh->positions, railMesh->indices, "Rails");
    // Wall and volume both start disabled, so the bridge is open until its `LevelBox`, which gets
    // both below, switches them.
    wall.set_enabled(false);
    // Its volume: the bridge itself, so the box is on while it is crossed.
    engine::object& inside = w.create_object("BoxVolume", &box);
    const engine::mesh_ptr volumeMesh = engine::shapes::box({length, 2, width});
    auto& volume = inside.add_component<engine::mesh_collider>();
    volume.mesh = engine::make_collision_mesh(volumeMesh->positions, volumeMesh->indices, "BoxVolume");
    volume.convex = true;
    volume.is_trigger = true;
    // Two units high and raised by one, the volume stands on the walking surface.
    inside.transform().set_local_position({0, 1, 0});
    volume.set_enabled(false);
    level.LevelBoxCollider = &wall;
    level.ActivateLevelTrigger = &volume;

    // Covers the first unit of the bridge, so the player is already between the rails when it
    // fires; placed earlier, the wall could turn solid in front of them.
    kit::AddZone(w, "BridgeEntry", {1, 2.5f, width}, {.position = from + vec3{0.5f, 1.25f, 0}})
        .add_component<ActivateLevelBoxTrigger>()
        .LevelBox = &level;
    // Lies wholly beyond the bridge, from `length` to `length` + 1, so the rails aren't let go
    // while the player is still on it.
    kit::AddZone(w, "BridgeExit", {1, 2.5f, width}, {.position = from + vec3{length + 0.5f, 1.25f, 0}})
        .add_component<DisableLevelBoxWall>()
        .LevelBox = &level;
}

// The lane runs from `zFrom` to `zTo` in either direction. For 10 to -10, `dir` is -1 and `span`
// 20. The lane object stands at `zFrom`, so its children use distances from the start, and each
// must be multiplied by `dir` to lie on the right side.
RoadLeveLineController& AddCarLane(engine::world& w, const std::string& name, float x, float y, float zFrom, float zTo,
                                   int cars, vec4 color) {
    engine::object& lane = w.create_object(name);
    lane.transform().set_position(vec3{x, y, zFrom});
    auto& controller = lane.add_component<RoadLeveLineController>();
    const float dir = zTo > zFrom ? 1.0f : -1.0f;
    engine::object& start = w.create_object("LaneStart", &lane);
    start.transform().set_local_position({0, 0.6f, 0});
    controller.initPos = &start;
    engine::object& target = w.create_object("LaneTarget", &lane);
    // Three units past the end of the lane, so a car is still moving when it meets the end trigger
    // at `zTo` and doesn't stop short of it.
    target.transform().set_local_position({0, 0.6f, (zTo - zFrom) + dir * 3});
    const float span = std::abs(zTo - zFrom);
    // Just before the middle of the lane: 9 units from the start when the span is 20.
    kit::AddZone(w, "ActivateTrigger", {2.5f, 2, 1}, {.position = {0, 1, dir * span * 0.45f}, .parent = &lane})
        .add_component<ActivateCarTriggerRoadLevel>();
    kit::AddZone(w, "EndTrigger", {2.5f, 2, 1}, {.position = {0, 1, (zTo - zFrom)}, .parent = &lane})
        .add_component<CarInEndTriggerRoadLevel>();
    // The lane's name is part of the material's name, as each lane brings its own colour; glass
    // and wheels look the same on every lane.
    auto body = kit::Material(w, name + "Car", color);
    auto glass = kit::Material(w, "CarGlass", vec4{0.15f, 0.2f, 0.3f, 1});
    auto wheel = kit::Material(w, "CarWheel", vec4{0.08f, 0.08f, 0.08f, 1});
    for (int i = 0; i < cars; ++i) {
        // Parked behind the start, out of the way.
        engine::object& car = w.create_object("RoadLevelCar");
        // Cars aren't children of the lane, so these are world positions. They queue 4, 9 and 14
        // units behind the start; at 3.6 long, that leaves 1.4 between them.
        car.transform().set_position(vec3{x, y + 0.6f, zFrom - dir * (4.0f + 5.0f * static_cast<float>(i))});
        kit::AddShape(w, "Body", engine::shapes::box({1.8f, 0.7f, 3.6f}), body, {.parent = &car});
        kit::AddShape(w, "Cabin", engine::shapes::box({1.5f, 0.55f, 1.8f}), glass, {.position = {0, 0.6f, -0.2f}, .parent = &car});
        for (float wx : {-0.85f, 0.85f})
            for (float wz : {-1.2f, 1.2f})
                kit::AddShape(w, "Wheel", engine::shapes::cylinder(0.32f, 0.25f, 14), wheel,
                              {.position = {wx, -0.35f, wz}, .rotation = {0, 0, 90}, .parent = &car});
        auto& hit = car.add_component<engine::box_collider>();
        hit.size = vec3{1.8f, 1.2f, 3.6f};
        // A trigger doesn't shove the player: contact is left to the `RestartOnTrigger` added
        // next.
        hit.is_trigger = true;
        car.add_component<RestartOnTrigger>();
        auto& c = car.add_component<CarRoadLevel>();
        c.targetPoint = &target;
        // Listed from the car nearest the start to the farthest. With `cars` at 0 the list stays
        // empty and nothing can drive.
        controller.CarsInStart.push_back(&c);
    }
    // The parked cars stand on a pad behind the lane's start.
    const float padLength = 5.0f * static_cast<float>(cars) + 1.5f;
    kit::AddBlock(w, "CarPad", {3, 0.6f, padLength}, kRoad,
                  {.position = {0, -0.3f, -dir * (1.5f + padLength * 0.5f)}, .parent = &lane});
    // The asphalt with its lane line.
    kit::AddShape(w, "Asphalt", engine::shapes::box({3, 0.02f, span}), kit::Material(w, "Road", kRoad),
                  {.position = {0, 0.01f, dir * span * 0.5f}, .parent = &lane});
    return controller;
}

// The agent walks the bot, so `feet` should be on a surface made for navigation, such as an
// `AddPlatform` block, with enough of it round about for `radius`.
engine::object& AddWanderingBot(engine::world& w, vec3 feet, float radius) {
    engine::object& bot = w.create_object("WanderingBot");
    bot.transform().set_position(feet);
    // No contestant here: over the figure it wears a random cap, wings and body colour.
    AddRandomSkinItems(w, AddContestantFigure(w, bot));
    auto& agent = bot.add_component<engine::nav_agent>();
    agent.set_speed(3.5f);
    agent.set_radius(0.4f);
    auto& body = bot.add_component<engine::rigid_body>();
    // Kinematic, so that physics and the nav agent don't both move the bot; it still has a body
    // for others to run into.
    body.is_kinematic = true;
    body.freeze_rotation = true;
    auto& box = bot.add_component<engine::box_collider>();
    box.size = vec3{0.7f, 1.8f, 0.7f};
    // The box is 1.8 high and centred at 0.9, as the bot's origin is at its feet.
    box.center = vec3{0, 0.9f, 0};
    auto& wander = bot.add_component<BotStupid>();
    wander.wanderRadius = radius;
    return bot;
}

}  // namespace content::course
