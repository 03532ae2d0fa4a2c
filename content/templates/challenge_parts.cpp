/*
 * Builds the objects that challenge levels use out of primitive shapes, particles and UI elements.
 * The rocket and the bat pick-up are handed to the world as named builder functions, while the bat
 * model, the kill order and the round-end panels are created directly by their Add functions.
 * Round-end blocks share one animator controller, whose clip and event open the panel. Meshes and
 * that controller are function statics shared by every user; materials are made anew on each call.
 */
#include "content/templates/challenge_parts.h"

#include <string>

#include "challenge/bots/KillPlayerNumberText.h"
#include "challenge/bots/SecurityController.h"
#include "challenge/bots/killPlayerMessage.h"
#include "challenge/red_light/RocketScript.h"
#include "content/sounds/sound_bank.h"
#include "content/templates/ui_parts.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/ContenieGameAfterRound.h"
#include "shell/LoadSceneByName.h"
#include "shell/RestartButton.h"
#include "shell/RoundEndBlock.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

constexpr float kRocketDrag = 10;
constexpr vec4 kGold{1.0f, 0.78f, 0.2f, 1.0f};
constexpr vec4 kDanger{0.86f, 0.16f, 0.18f, 1.0f};

// Position and rotation are relative to the parent, so moving the parent carries the whole model.
// The mesh and material handles are taken by value and then moved, which leaves a caller's shared
// static mesh handle intact. No collider is added; parts are only drawn.
engine::object& AddPart(engine::world& w, engine::object& parent, const std::string& name, engine::mesh_ptr mesh,
                        engine::material_ptr material, vec3 position, vec3 eulerDegrees = vec3{0}) {
    engine::object& o = w.create_object(name, &parent);
    o.transform().set_local_position(position);
    o.transform().set_local_rotation(engine::euler(eulerDegrees));
    o.add_component<engine::mesh_renderer>(std::move(mesh), std::move(material));
    return o;
}

// The strength scales the emission and not the base colour: the rocket flame's {1.0, 0.62, 0.15}
// at 2.5 emits {2.5, 1.55, 0.375}. Each call makes a new material, so changing one glow leaves the
// others alone.
engine::material_ptr Glowing(const std::string& name, vec4 color, float strength,
                             engine::blend_mode mode = engine::blend_mode::opaque) {
    auto m = engine::material::create(name, color, mode);
    m->set_color(engine::material::emission_property, color * strength);
    m->enable_keyword(engine::material::emission_keyword);
    return m;
}

// The rocket's look along +Z: a white body with a red nose and fins, and a flame out of the tail.
void BuildRocketLook(engine::world& w, engine::object& root) {
    static const auto bodyMesh = engine::shapes::cylinder(0.16f, 0.9f, 16);
    static const auto noseMesh = engine::shapes::cone(0.16f, 0.32f, 16);
    static const auto finMesh = engine::shapes::box({0.03f, 0.22f, 0.22f});
    static const auto flameMesh = engine::shapes::cone(0.12f, 0.4f, 12);
    const auto white = engine::material::create("RocketBody", {0.93f, 0.93f, 0.95f, 1});
    const auto red = engine::material::create("RocketTrim", {0.85f, 0.12f, 0.12f, 1});
    const auto flame = Glowing("RocketFlame", {1.0f, 0.62f, 0.15f, 1}, 2.5f);

    engine::object& look = w.create_object("RocketModel", &root);
    // The meshes stand along +Y; pitched by 90 degrees they lie along +Z.
    AddPart(w, look, "Body", bodyMesh, white, {0, 0, 0}, {90, 0, 0});
    // The body is 0.9 long, so its front end is at 0.45; half of the 0.32 nose cone adds 0.16,
    // which puts the nose's centre at 0.61 and its base flush with the body.
    AddPart(w, look, "Nose", noseMesh, red, {0, 0, 0.61f}, {90, 0, 0});
    for (int i = 0; i < 4; ++i) {
        // Rolls of 45, 135, 225 and 315 degrees. Turning the offset by the same roll as the fin
        // keeps it pointing outward: 0.17 out with a height of 0.22 spans 0.06 to 0.28 from the
        // axis, so the fin's root is sunk in the body of radius 0.16.
        const float roll = 45.0f + 90.0f * static_cast<float>(i);
        AddPart(w, look, "Fin" + std::to_string(i), finMesh, red, engine::euler(0, 0, roll) * vec3{0, 0.17f, -0.36f},
                {0, 0, roll});
    }
    AddPart(w, look, "Flame", flameMesh, flame, {0, 0, -0.62f}, {-90, 0, 0});

    engine::object& exhaust = w.create_object("Exhaust", &look);
    exhaust.transform().set_local_position({0, 0, -0.6f});
    // Particles leave along the object's +Z, so a half turn sends them out behind the rocket.
    exhaust.transform().set_local_rotation(engine::euler(0, 180, 0));
    auto& ps = exhaust.add_component<engine::particle_system>();
    engine::particle_settings& s = ps.settings;
    s.duration = 1;
    s.looping = true;
    s.start_lifetime = {0.25f, 0.5f};
    s.start_speed = {1.5f, 3};
    s.start_size = {0.2f, 0.45f};
    s.start_color = {1.0f, 0.7f, 0.3f, 0.9f};
    s.rate_over_time = 40;
    s.cone_angle = 12;
    s.color_over_life = true;
    s.color_over_life_start = {1, 1, 1, 1};
    s.color_over_life_end = {0.5f, 0.5f, 0.5f, 0};
    s.size_over_life = true;
    s.size_over_life_start = 0.6f;
    s.size_over_life_end = 1.6f;
}

// The collider is a trigger, so the rocket reports touches without pushing what it meets. The
// sphere sits at the root's origin with radius 0.3, wider than the body but short of the nose tip
// at 0.77, so contact counts from the rocket's middle.
void BuildRocket(engine::object& root) {
    engine::world& w = root.world();
    auto& body = root.add_component<engine::rigid_body>();
    body.use_gravity = false;
    body.drag = kRocketDrag;
    auto& sphere = root.add_component<engine::sphere_collider>();
    sphere.radius = 0.3f;
    sphere.is_trigger = true;
    root.add_component<RocketScript>();
    BuildRocketLook(w, root);
}

void BuildBatPickUp(engine::object& root) {
    engine::world& w = root.world();
    root.set_tag("BatPrefabTag");
    // With free rotation the physics could tip the box over, and the ring with it.
    root.add_component<engine::rigid_body>().freeze_rotation = true;
    root.add_component<engine::box_collider>().size = vec3{0.3f, 0.3f, 1.0f};
    engine::object& bat = AddBatModel(w, root);
    // The bat model runs from its origin to about 0.9 along +Z; shifting it back by half of that
    // centres it in the collider, which is 1.0 long.
    bat.transform().set_local_position({0, 0, -0.45f});
    // A glowing ring around it, so a pick-up stands out on the sand.
    static const auto ringMesh = engine::shapes::cylinder(0.7f, 0.02f, 24);
    // The box reaches 0.15 below the root. A ring 0.02 thick at -0.14 fills the lowest 0.02 of
    // that, so it lies on the ground when the pick-up rests.
    AddPart(w, root, "Glow", ringMesh, Glowing("BatGlow", {1.0f, 0.85f, 0.3f, 0.55f}, 1.5f, engine::blend_mode::alpha),
            {0, -0.14f, 0});
}

// Made once and shared by the round-end blocks. Each block's own animator keeps its own state, so
// a trigger on one leaves the other hidden. Shown has no transition out, so the controller does
// not close a block again.
engine::controller_ptr RoundEndController() {
    static const engine::controller_ptr controller = [] {
        auto c = std::make_shared<engine::animator_controller>();
        c->add_parameter("BlockRestartView", engine::parameter_type::trigger);
        c->add_state("Hidden", nullptr);
        auto pop = std::make_shared<engine::animation_clip>("BlockPopIn", 0.32f, false);
        // The path is relative to the block that carries the animator, so it must match the Panel
        // and Box names given in AddRoundEndBlock. The box grows from 0.6 to 1.06 by 0.2 seconds,
        // then settles at 1.
        pop->scale("Panel/Box", {{0.0f, vec3{0.6f}}, {0.2f, vec3{1.06f}}, {0.32f, vec3{1}}});
        // Raised at the clip's first moment, so the panel appears at the small starting size and
        // not after the pop.
        pop->event(0, RoundEndBlock::ShowEvent);
        c->add_state("Shown", pop);
        c->add_transition("Hidden", "Shown", {engine::when_trigger("BlockRestartView")}).duration = 0;
        c->default_state = "Hidden";
        return engine::controller_ptr(c);
    }();
    return controller;
}

}  // namespace

// The block itself stays active because it carries the animator that waits for the trigger; only
// the child Panel is switched off. The caller fills the returned row with buttons, which are
// therefore hidden and shown with the panel.
engine::object& AddRoundEndBlock(engine::world& w, engine::object& canvas, const BlockLook& look) {
    engine::object& block = w.create_object(look.name, &canvas);
    Fill(block);
    engine::object& panel = w.create_object("Panel", &block);
    Fill(panel);
    panel.add_component<engine::ui::image>(vec4{0.02f, 0.02f, 0.05f, 0.6f});

    engine::object& box = AddPanel(w, panel, "Box", {720, 400}, palette::panel_solid);
    // The centre pivot makes the pop-in scale the box about its middle.
    Place(box, {0.5f, 0.5f}, {0, 0}, {720, 400}).pivot = {0.5f, 0.5f};
    AddColumn(box, 20);
    engine::object& stripe = AddPanel(w, box, "Stripe", {620, 10}, look.accent);
    stripe.get_component<engine::ui::image>()->raycast_target = false;
    engine::object& title = AddLabel(w, box, "TitleText", look.title, {660, 96}, 68);
    title.get_component<engine::ui::text>()->color = look.accent;
    // Why the round ended, in one line between the title and the subtitle (shown once it is said).
    engine::object& causeLine = AddElement(w, box, "CauseText", {660, 40});
    auto& cause = causeLine.add_component<engine::ui::text>("");
    cause.set_font_size(30);
    cause.color = palette::ink;
    cause.raycast_target = false;
    causeLine.set_active(false);
    engine::object& subtitle = AddLabel(w, box, "SubtitleText", look.subtitle, {660, 44}, 28);
    subtitle.get_component<engine::ui::text>()->color = palette::soft_ink;
    engine::object& row = AddElement(w, box, "Buttons", {660, 84});
    AddRow(row, 24);

    auto& animator = block.add_component<engine::animator>();
    animator.set_controller(RoundEndController());
    auto& view = block.add_component<RoundEndBlock>();
    view.panel = &panel;
    view.causeLabel = &cause;
    view.jingle = &w.create_object("BlockSound", &block).add_component<engine::audio_source>(
        sound_bank::shared().find(look.jingle));
    panel.set_active(false);
    return row;
}

void register_challenge_templates(engine::world& w) {
    w.register_template(rocket_template, BuildRocket);
    w.register_template(bat_pick_up_template, BuildBatPickUp);
}

// Parts lie along +Z from the knob at the origin: the grip covers 0 to 0.4 and the barrel, centred
// at 0.62 with a length of 0.55, about 0.345 to 0.895. The overlap of some 0.05 leaves no gap at
// the joint.
engine::object& AddBatModel(engine::world& w, engine::object& parent) {
    static const auto handleMesh = engine::shapes::cylinder(0.03f, 0.4f, 12);
    static const auto barrelMesh = engine::shapes::capsule(0.065f, 0.55f, 12, 4);
    static const auto knobMesh = engine::shapes::cylinder(0.045f, 0.03f, 12);
    const auto wood = engine::material::create("BatWood", {0.78f, 0.58f, 0.34f, 1});
    const auto grip = engine::material::create("BatGrip", {0.15f, 0.15f, 0.17f, 1});
    engine::object& bat = w.create_object("BatMesh", &parent);
    AddPart(w, bat, "Knob", knobMesh, grip, {0, 0, 0}, {90, 0, 0});
    AddPart(w, bat, "Grip", handleMesh, grip, {0, 0, 0.2f}, {90, 0, 0});
    AddPart(w, bat, "Barrel", barrelMesh, wood, {0, 0, 0.62f}, {90, 0, 0});
    return bat;
}

SecurityController& AddKillOrder(engine::world& w) {
    engine::object& o = w.create_object("SecurityController");
    auto& order = o.add_component<SecurityController>();
    w.create_object("messageSound", &o).add_component<engine::audio_source>(sound_bank::shared().find("alert"));

    // Layer 4 keeps the kill order under the round-end panels, which use 20.
    engine::object& canvas = AddScreenCanvas(w, "KillOrderCanvas", 4);
    // At the left edge under the levels' top row (banner, timer; as wide as a portrait screen),
    // clear of the far end of the field, which the guard looks down on from his stand.
    engine::object& panel = AddPanel(w, canvas, "KillPlayerMessage", {300, 132}, vec4{0.45f, 0.05f, 0.08f, 0.92f});
    Place(panel, {0, 1}, {24, -96}, {300, 132});
    panel.get_component<engine::ui::image>()->raycast_target = false;
    panel.add_component<killPlayerMessage>();
    AddColumn(panel, 0);
    engine::object& caption = AddLabel(w, panel, "KillPlayerCaption", {"Shoot player", "Застрели игрока", "Oyuncuyu vur"},
                                       {280, 40}, 26);
    caption.get_component<engine::ui::text>()->color = palette::soft_ink;
    engine::object& number = AddElement(w, panel, "KillPlayerNumber", {280, 80});
    auto& label = number.add_component<engine::ui::text>("000");
    label.set_font_size(64);
    label.color = kGold;
    label.raycast_target = false;
    number.add_component<KillPlayerNumberText>();
    return order;
}

void AddRoundEndPanels(engine::world& w) {
    engine::object& canvas = AddScreenCanvas(w, "RoundEndCanvas", 20);

    engine::object& winRow = AddRoundEndBlock(
        w, canvas,
        {"WinBlock", {"You made it!", "Вы прошли!", "Başardın!"},
         {"The round is won. On to the next one?", "Раунд пройден. Дальше?", "Tur kazanıldı. Sıradakine geçelim mi?"},
         kGold, "win"});
    // What a button does comes from the component added to it. The two buttons and their gap take
    // 300 + 24 + 220 = 544 of the row's 660.
    AddButton(w, winRow, "ContinueButton", {"Continue", "Продолжить", "Devam"}, {300, 76}, palette::teal)
        .add_component<ContenieGameAfterRound>();
    AddButton(w, winRow, "WinMenuButton", {"Menu", "Меню", "Menü"}, {220, 76}, palette::muted)
        .add_component<LoadSceneByName>()
        .SceneName = "MenuMain";

    engine::object& restartRow = AddRoundEndBlock(
        w, canvas,
        {"RestartBlock", {"Eliminated", "Вы выбыли", "Elendin"},
         {"Try the round again?", "Попробовать ещё раз?", "Turu tekrar dene?"}, kDanger, "fail"});
    AddButton(w, restartRow, "RestartButton", {"Try again", "Ещё раз", "Tekrar dene"}, {300, 76}, palette::accent)
        .add_component<RestartButton>();
    AddButton(w, restartRow, "RestartMenuButton", {"Menu", "Меню", "Menü"}, {220, 76}, palette::muted)
        .add_component<LoadSceneByName>()
        .SceneName = "MenuMain";
}

}  // namespace content
