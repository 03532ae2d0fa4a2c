/*
 * Assembles the playable character in two variants, contestant and guard, from one builder steered
 * by a flag, and also the spark effect of a hit. The root carries the body, the input and the game
 * logic; the figure, the death pose, the camera rig, the shadow, the dust, the sounds and the
 * touch controls are children made by helpers. The helpers return what other parts need, and the
 * builder connects these references at the end, once both sides exist. Several lookups go by
 * object name or by component, so names and the order of building matter.
 */
#include "content/templates/player_template.h"

#include <functional>
#include <string>

#include "challenge/bots/AimedBotNumber.h"
#include "content/models/humanoid_rig.h"
#include "content/models/player_animator.h"
#include "content/sounds/sound_bank.h"
#include "content/templates/effects.h"
#include "content/templates/skin_groups.h"
#include "content/templates/ui_parts.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/camera_position_smoother.h"
#include "platform/kit/ceiling_detector.h"
#include "platform/kit/floating_joystick.h"
#include "platform/kit/input_action_relay.h"
#include "platform/kit/keyboard_character_input.h"
#include "platform/kit/mouse_camera_input.h"
#include "platform/kit/mover.h"
#include "platform/kit/third_person_camera.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"
#include "player/AdvancedWalkerController.h"
#include "player/AnimationControl.h"
#include "player/AudioControl.h"
#include "player/CameraController.h"
#include "player/FloatingJoystickPlayer.h"
#include "player/JoystickView.h"
#include "player/Player.h"
#include "player/PlayerBasic.h"
#include "player/PlayerSecurity.h"
#include "player/ShadowController.h"
#include "player/TolmarCameraRotation.h"
#include "player/TurnTowardVelocity.h"
#include "player/UpLift.h"
#include "shell/HideInPC.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

// The figure: about 1.9 high, feet at the origin.
constexpr float kHeight = 1.9f;
constexpr float kRadius = 0.4f;
// The mover's step height, well below the figure's 1.9.
constexpr float kStep = 0.35f;

// An empty look keeps the defaults that humanoid_look declares for itself.
models::humanoid_look ContestantLook() { return {}; }

models::humanoid_look GuardLook() {
    models::humanoid_look look;
    look.skin = {0.08f, 0.08f, 0.09f, 1};  // the mask
    look.hair = {0.08f, 0.08f, 0.09f, 1};
    look.shirt = {0.86f, 0.22f, 0.42f, 1};
    look.shorts = {0.74f, 0.17f, 0.36f, 1};
    look.boots = {0.1f, 0.1f, 0.1f, 1};
    look.eyes = {0.95f, 0.95f, 0.95f, 1};
    return look;
}

// The box is centred on `position`, and `name` serves both the object and its material.
engine::object& AddBox(engine::world& w, engine::object& parent, const std::string& name, vec3 position, vec3 size,
                       vec4 color) {
    engine::object& o = w.create_object(name, &parent);
    o.transform().set_local_position(position);
    o.add_component<engine::mesh_renderer>(engine::shapes::box(size), engine::material::create(name, color));
    return o;
}

// Each sound gets an object of its own, so several can play at once and each can be told apart by
// name.
engine::audio_source& AddSound(engine::world& w, engine::object& parent, const std::string& name, const char* clip) {
    return w.create_object(name, &parent).add_component<engine::audio_source>(sound_bank::shared().find(clip));
}

// The turning component sits on "ModelRoot" and not on the player's root, so the figure can face
// its direction of travel without swinging the camera rig, which is a sibling under the same root.
engine::animator& AddFigure(engine::world& w, engine::object& root, bool guard) {
    engine::object& modelRoot = w.create_object("ModelRoot", &root);
    modelRoot.add_component<TurnTowardVelocity>();
    engine::object& model = w.create_object("Model", &modelRoot);
    engine::object& figure = w.create_object("character2", &model);
    // This has to come first: the skin groups are attached to the built figure, and the hand joint
    // searched for below exists only after this call.
    models::build_humanoid(figure, guard ? GuardLook() : ContestantLook());
    // The contestant wears what the player chose in the shop; the guard wears the uniform.
    if (!guard) AddSkinGroups(w, figure, false);
    if (guard)
        if (engine::object* hand = figure.find_child(models::joints::hand_r)) {
            // As a child of the hand joint, the gun follows the arm through the animations. If the
            // joint isn't found, the guard is built without a gun or flash.
            engine::object& gun = AddBox(w, *hand, "Gun", {0, -0.08f, 0.12f}, {0.08f, 0.12f, 0.4f}, {0.1f, 0.1f, 0.12f, 1});
            // The gun is 0.4 long and centred on its origin, so its front end lies at 0.2; an
            // offset of 0.3 puts the flash 0.1 ahead of it.
            AddMuzzleFlash(w, gun, 0.3f);
        }
    return models::add_player_animator(figure);
}

// The pose is a second, complete figure that already lies down, built in advance and kept
// inactive. It uses the same look as the standing one, so a change of look must go through the
// shared look functions to reach both.
engine::object& AddDeathPose(engine::world& w, engine::object& root, bool guard) {
    engine::object& details = w.create_object("DieDetails", &root);
    engine::object& lying = w.create_object("LyingFigure", &details);
    lying.transform().set_local_position({0, 0.15f, -0.9f});
    lying.transform().set_local_rotation(engine::euler(-90, 0, 0));
    models::build_humanoid(lying, guard ? GuardLook() : ContestantLook());
    details.set_active(false);
    return details;
}

// The rig is a chain with one task per link: the root object smooths the position, the pivot below
// it turns, and the camera hangs behind the pivot. The pivot is returned because the walker takes
// it as its reference for direction and the touch look area is connected to its controller.
engine::object& AddCameraRig(engine::world& w, engine::object& root, bool guard) {
    engine::object& cameraRoot = w.create_object("CameraRoot", &root);
    // The guard looks over his right shoulder from high above it, down onto the field: the middle
    // of the view is free to aim, and his own figure sits at the bottom, below the field he
    // watches from his stand, instead of in front of it.
    cameraRoot.transform().set_local_position(guard ? vec3{0.55f, 3.0f, 0} : vec3{0, 1.6f, 0});
    cameraRoot.add_component<engine::camera_position_smoother>();

    engine::object& pivot = w.create_object("CameraControls", &cameraRoot);
    pivot.set_tag("CameraControls");
    // The pitch also lifts the camera, as it sits behind the pivot. For the guard that is 3 * sin
    // 20° = 1.03 above the pivot's 3.0, so about 4.0 up; for the contestant 4.5 * sin 12° = 0.94
    // above 1.6, so about 2.5.
    pivot.transform().set_local_rotation(engine::euler(guard ? 20.0f : 12.0f, 0, 0));
    pivot.add_component<engine::mouse_camera_input>();
    auto& rig = pivot.add_component<engine::third_person_camera>();
    rig.read_input = false;  // the camera controller turns the pivot
    rig.apply_rotation = false;
    rig.distance = guard ? 3.0f : 4.5f;

    engine::object& cam = w.create_object("Camera", &pivot);
    // Taken from the rig's own distance, so the camera starts where the rig expects it, for
    // example at z = -3 for the guard.
    cam.transform().set_local_position({0, 0, -rig.distance});
    cam.add_component<engine::camera>().set_clip_planes(0.1f, 500);
    pivot.add_component<CameraController>();
    return pivot;
}

// Size 0.9 and strength 0.55 are given to the decal and again to its controller. Change them in
// both places, or the shadow may look different once the controller takes over.
void AddShadow(engine::world& w, engine::object& root) {
    engine::object& o = w.create_object("Shadow", &root);
    o.transform().set_local_position({0, 0.05f, 0});
    auto& decal = o.add_component<engine::blob_shadow>();
    decal.set_size(0.9f);
    decal.set_opacity(0.55f);
    decal.set_fade_distance(6);
    decal.set_max_distance(50);
    auto& shadow = o.add_component<ShadowController>();
    shadow.DecalShadow = &decal;
    shadow.ShadowSize = {0.9f, 0.9f, 2};
    shadow.fadeScale = 0.55f;
}

engine::particle_system& AddDust(engine::world& w, engine::object& root) {
    engine::object& o = w.create_object("StepDust", &root);
    o.transform().set_local_position({0, 0.05f, 0});
    // Particles leave along +Z, so this turn sends the dust upward from the feet.
    o.transform().set_local_rotation(engine::euler(-90, 0, 0));
    auto& ps = o.add_component<engine::particle_system>();
    engine::particle_settings& s = ps.settings;
    s.duration = 1;
    s.looping = true;
    // The effect loops but starts silent; the walker receives it in BuildPlayer as its step
    // effect.
    s.play_on_awake = false;
    s.start_lifetime = {0.3f, 0.5f};
    s.start_speed = {0.3f, 0.8f};
    s.start_size = {0.12f, 0.22f};
    s.start_color = {0.8f, 0.76f, 0.68f, 0.6f};
    // With lifetimes of 0.3 to 0.5 s, 14 per second keeps about five or six puffs in the air.
    s.rate_over_time = 14;
    s.cone_angle = 40;
    s.radius = 0.2f;
    s.color_over_life = true;
    return ps;
}

// `raycast` has no default, so each caller must decide whether its image catches presses or lets
// them through to what lies beneath.
engine::ui::image& AddImage(engine::object& o, vec4 color, engine::ui::sprite_ptr sprite, bool raycast) {
    auto& img = o.add_component<engine::ui::image>(color, std::move(sprite));
    img.raycast_target = raycast;
    return img;
}

// The parts of the touch controls that components outside them need. BuildPlayer passes the stick
// and its hint to the walker, and the look area to the camera controller.
struct TouchControls {
    engine::handle<TolmarCameraRotation> look;
    engine::handle<engine::floating_joystick> stick;
    engine::handle<engine::object> moveTip;
};

// Splits the screen between two thumbs: the stick takes the left 40 % up to 80 % of the height,
// the look area the right 60 % at full height. The border of 0.4 appears in both, so moving it in
// one place alone opens a gap or makes the two overlap.
TouchControls AddTouchControls(engine::world& w, engine::object& root, bool guard) {
    engine::object& controls = w.create_object("PlayerControls", &root);
    controls.add_component<engine::ui::canvas>().sorting_order = 5;
    controls.add_component<HideInPC>();  // hidden on desktop, shown on touch devices

    engine::object& lookArea = w.create_object("LookArea", &controls);
    auto& lookRect = lookArea.add_component<engine::ui::rect_transform>();
    lookRect.set_anchors({0.4f, 0}, {1, 1});
    lookRect.size_delta = {0, 0};
    AddImage(lookArea, vec4{0}, nullptr, true);  // invisible; it only catches the drags
    auto& look = lookArea.add_component<TolmarCameraRotation>();
    // On a plate about 540 wide over the look area of a landscape screen and 400 over a portrait
    // one's (the area is 768 or 432 wide), wrapped where it must.
    engine::object& lookTip = AddHintPlate(w, lookArea, "RotationTooltip",
                                           {"Drag here to look around", "Проведите здесь, чтобы осмотреться",
                                            "Etrafa bakmak için burada kaydırın"},
                                           0, 26);
    auto& lookTipRect = *lookTip.get_component<engine::ui::rect_transform>();
    // The anchors span 0.42 of the look area and the 220 below is added to that: 0.42 * 768 + 220
    // is about 543 in landscape, and 0.42 * 432 + 220 about 401 in portrait.
    lookTipRect.set_anchors({0.29f, 0.5f}, {0.71f, 0.5f});
    lookTipRect.size_delta.x = 220;
    lookTipRect.pivot = {0.5f, 0.5f};
    lookTipRect.anchored_position = {0, 120};
    look.RotationTooltip = &lookTip;

    engine::object& stickObject = w.create_object("Joystick", &controls);
    Fill(stickObject);
    auto& stick = stickObject.add_component<engine::floating_joystick>();
    stick.area_min = {0, 0};
    stick.area_max = {0.4f, 0.8f};
    stick.handle_range = 110;
    stickObject.add_component<FloatingJoystickPlayer>();
    auto& view = stickObject.add_component<JoystickView>();
    view.Stick = &stick;
    engine::object& stickBase = w.create_object("StickBackground", &stickObject);
    // Both stick images are anchored to the lower left corner and pivoted at their centre, so a
    // position given to them is the centre of the disc measured from that corner.
    view.Background = &Place(stickBase, {0, 0}, {0, 0}, {240, 240});
    view.Background->pivot = {0.5f, 0.5f};
    AddImage(stickBase, {1, 1, 1, 0.16f}, engine::ui::circle_sprite(256), false);
    engine::object& stickHandle = w.create_object("StickHandle", &stickObject);
    view.Handle = &Place(stickHandle, {0, 0}, {0, 0}, {100, 100});
    view.Handle->pivot = {0.5f, 0.5f};
    AddImage(stickHandle, {1, 1, 1, 0.45f}, engine::ui::circle_sprite(128), false);
    // Over the stick's corner, below the power-up buttons on the left edge: 16 in from the edge,
    // about 400 wide on a landscape screen and 340 on a portrait one.
    engine::object& moveTip = AddHintPlate(w, stickObject, "TooltipMover",
                                           {"Move with the stick", "Двигайтесь стиком", "Çubukla hareket edin"}, 0, 26);
    auto& moveTipRect = *moveTip.get_component<engine::ui::rect_transform>();
    // The same way of sizing: 0.107 of the width plus 263 gives about 400 on a screen 1280 wide
    // and 340 on one 720 wide. The pivot on the left edge makes the 16 a true margin.
    moveTipRect.set_anchors({0, 0.18f}, {0.107f, 0.18f});
    moveTipRect.size_delta.x = 263;
    moveTipRect.pivot = {0, 0.5f};
    moveTipRect.anchored_position = {16, 0};

    // The buttons hold a handle to the player and look the component up at each press, so a press
    // after the player is destroyed, or without the component, does nothing.
    engine::handle<engine::object> self(root);
    AddPressButton(w, controls, "JumpButton", {"Jump", "Прыжок", "Zıpla"}, {-60, 60}, [self] {
        if (engine::object* o = self.get())
            if (auto* walker = o->get_component<AdvancedWalkerController>()) walker->SetJumpIsActive();
    });
    if (guard)
        AddPressButton(w, controls, "ShootButton", {"Shoot", "Огонь", "Ateş"}, {-240, 60}, [self] {
            if (engine::object* o = self.get())
                if (auto* player = o->get_component<Player>()) player->Shoot();
        });
    return {look, stick, moveTip};
}

// Call this after the Player component has been added to `root`, since the aimed-number component
// takes its guard from there.
void AddCrosshair(engine::world& w, engine::object& root) {
    engine::object& canvas = w.create_object("Crosshair", &root);
    // One below the touch controls' 5, so the buttons are drawn over the crosshair where they
    // meet.
    canvas.add_component<engine::ui::canvas>().sorting_order = 4;
    engine::object& mark = w.create_object("CrosshairMark", &canvas);
    Place(mark, {0.5f, 0.5f}, {0, 0}, {14, 14});
    AddImage(mark, {1, 1, 1, 0.85f}, engine::ui::circle_sprite(32), false);

    // Above and to the right of the mark, clear of the contestant it rests on even close by, his
    // number, large enough to read whatever the distance, on a dark plate that keeps it clear on
    // sand and sky alike.
    engine::object& plate = AddPanel(w, canvas, "AimedBotNumber", {104, 56}, {0.05f, 0.05f, 0.08f, 0.62f});
    // Centred 74 to the right and 104 wide, the plate begins 22 from the middle, while the mark
    // ends at 7; vertically it covers 8 to 64 above the middle.
    Place(plate, {0.5f, 0.5f}, {74, 36}, {104, 56});
    plate.get_component<engine::ui::image>()->raycast_target = false;
    engine::object& number = w.create_object("AimedBotNumberText", &plate);
    Fill(number);
    auto& text = number.add_component<engine::ui::text>("000");
    text.set_font_size(40);
    text.color = palette::ink;
    text.raycast_target = false;
    auto& aimed = canvas.add_component<AimedBotNumber>();
    aimed.Guard = root.get_component<Player>();
    // The label is the whole plate and not just the text, so the dark background can be shown and
    // hidden together with the number.
    aimed.Label = &plate;
    aimed.Number = &text;
}

// Builds either variant on an empty root. Components on the root come first, then the children,
// then the connections between them; a helper that searches the root, such as AddCrosshair, relies
// on that order.
void BuildPlayer(engine::object& root, bool guard) {
    engine::world& w = root.world();
    root.set_name("Player");  // found by this exact name, never as a "(Clone)"
    root.set_tag("Player");

    // The body first, so that the mover takes these rather than making its own.
    root.add_component<engine::rigid_body>();
    root.add_component<engine::capsule_collider>();
    auto& mover = root.add_component<engine::mover>();
    mover.set_collider_height(kHeight);
    mover.set_collider_radius(kRadius);
    mover.set_step_height(kStep);
    // The offset raises the capsule's centre to half its height, 0.95, so that its lower end meets
    // the feet at the origin. It follows kHeight, so the two can't drift apart.
    mover.set_collider_offset({0, kHeight * 0.5f, 0});
    root.add_component<engine::ceiling_detector>();
    root.add_component<engine::keyboard_character_input>();
    auto& relay = root.add_component<engine::input_action_relay>();
    auto& walker = root.add_component<AdvancedWalkerController>();
    root.add_component<AnimationControl>();
    auto& audio = root.add_component<AudioControl>();
    auto& player = root.add_component<Player>();
    if (guard)
        root.add_component<PlayerSecurity>();
    else
        root.add_component<PlayerBasic>();

    AddFigure(w, root, guard);
    engine::object& details = AddDeathPose(w, root, guard);
    engine::object& pivot = AddCameraRig(w, root, guard);
    // The probe has its own turning component, so it turns toward the movement independently of
    // "ModelRoot".
    engine::object& probe = w.create_object("UpLiftProbe", &root);
    probe.add_component<UpLift>();
    probe.add_component<TurnTowardVelocity>();
    AddShadow(w, root);
    engine::particle_system& dust = AddDust(w, root);

    const sound_bank& bank = sound_bank::shared();
    audio.audioSource = &AddSound(w, root, "FootstepsSound", "steps");
    // The first of the three variants is also the clip the source starts with.
    audio.footStepClips = {bank.find("steps"), bank.find("steps_2"), bank.find("steps_3")};
    audio.jumpClip = bank.find("jump");
    audio.landClip = bank.find("land");
    audio.checkPointClip = bank.find("checkpoint");
    if (guard) {
        // The returned sources aren't kept here, so the object names are all that identifies these
        // three; keep their spelling exactly as it is.
        AddSound(w, root, "shootSound", "shot");
        AddSound(w, root, "ypsSound", "wrong_shot");
        AddSound(w, root, "succesShot", "success");
    }

    const TouchControls touch = AddTouchControls(w, root, guard);
    if (guard) AddCrosshair(w, root);

    // The walker gets both sources of movement, the relay and the touch stick, on all devices; the
    // device only decides whether the touch canvas is shown.
    walker.MoveInputs = &relay;
    walker.StepSpheresEffect = &dust;
    walker.MyDynamicJoystickMover = touch.stick;
    walker.TooltipMover = touch.moveTip;
    walker.cameraTransform = &pivot;
    // The result is used without a null check, so AddCameraRig must go on placing the
    // CameraController on the very pivot it returns.
    pivot.get_component<CameraController>()->TolmarCameraRotation = touch.look;

    player.PlayerDetailsForDie = &details;
    // Found by the name AddFigure gives it, so this must run after that call, and a rename there
    // has to be repeated here.
    player.PlayerBasicBody = root.find_child("ModelRoot");
}

// Needs no caller to start or remove it: it plays on creation, throws 14 sparks at once and
// destroys its object when it stops. Looping has to stay off, because an effect that never stops
// would never be destroyed and each hit would leave one behind.
void BuildHitEffect(engine::object& root) {
    auto& ps = root.add_component<engine::particle_system>();
    engine::particle_settings& s = ps.settings;
    s.duration = 0.3f;
    s.looping = false;
    s.play_on_awake = true;
    s.start_lifetime = {0.15f, 0.35f};
    s.start_speed = {1.5f, 4};
    s.start_size = {0.05f, 0.12f};
    s.start_color = {1.0f, 0.8f, 0.35f, 1};
    s.gravity_modifier = 0.6f;
    s.rate_over_time = 0;
    s.bursts = {{0, 14}};
    // A sphere throws the sparks in all directions, and the gravity above then bends their paths
    // downward.
    s.shape = engine::particle_shape::sphere;
    s.size_over_life = true;
    s.stop_action = engine::stop_action::destroy;
}

}  // namespace

// Both player templates run the same builder and differ only in the flag, so a change in
// BuildPlayer outside its guard branches reaches both.
void register_player_templates(engine::world& w) {
    w.register_template(player_template, [](engine::object& root) { BuildPlayer(root, false); });
    w.register_template(player_security_template, [](engine::object& root) { BuildPlayer(root, true); });
    w.register_template(hit_effect_template, BuildHitEffect);
}

}  // namespace content
