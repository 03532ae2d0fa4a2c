/*
 * Builds the arena's fighters and effects and registers them with a world as named templates. The
 * bot builder sets up the moving root, then a human figure below it, and passes them to two shared
 * helpers: AddMeleeParts lets a figure hit, and AddFighterDisplay gives a root its health bar,
 * damage sound and markers. A meme builder makes a figure with melee parts but no body, health or
 * display of its own. The rig has to exist before AddMeleeParts, which looks the hands up by joint
 * name. MemePicture stands apart: it paints portraits in a temporary world and caches them.
 */
#include "content/templates/arena_templates.h"

#include <map>

#include "arena/ArenaMarkers.h"
#include "arena/AttackTrigger.h"
#include "arena/BotItalianAnimal.h"
#include "arena/CharacterAttackController.h"
#include "arena/DestroyToCharacter.h"
#include "arena/HealthCanvas.h"
#include "arena/TeamRing.h"
#include "arena/WithHealth.h"
#include "content/models/humanoid_rig.h"
#include "content/models/meme_animator.h"
#include "content/models/meme_models.h"
#include "content/models/portrait.h"
#include "content/sounds/sound_bank.h"
#include "content/templates/bot_templates.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;
namespace joints = models::joints;

// Width, height and depth of a bot's body. The root stands at the feet, so the box is centred half
// the height up, at 0.9.
constexpr vec3 kBodySize{0.8f, 1.8f, 0.8f};
// The holder hangs this far below the feet and the human figure inside is raised by the same
// amount, so the two cancel out and the figure stands at 0.
constexpr float kHolderDrop = 0.82f;
// Height of a meme's figure above its template root. A form placed 0.09 below the holder has its
// root at -0.82 - 0.09 = -0.91, and this lift brings it back to 0. Change it together with
// kHolderDrop.
constexpr float kFormLift = 0.91f;
// Radius of the hit trigger round a hand. It is much wider than the hand, so it decides how close
// a target has to be for a swing to touch it.
constexpr float kHandReach = 0.55f;

// Each clip sits on a named child of its own, so one parent can carry several sounds and the
// caller can add a marker to just one of them.
engine::audio_source& AddSound(engine::world& w, engine::object& parent, const std::string& name, const char* clip) {
    return w.create_object(name, &parent).add_component<engine::audio_source>(sound_bank::shared().find(clip));
}

// Anchors are fractions of the parent's rectangle, and `size` is added to the stretched area: with
// anchors 0 to 1, a size of 0 fills the parent and -6 makes the rectangle 6 units smaller each
// way.
engine::ui::rect_transform& Rect(engine::object& o, vec2 anchorMin, vec2 anchorMax, vec2 size = vec2{0}) {
    auto& r = o.add_component<engine::ui::rect_transform>();
    r.set_anchors(anchorMin, anchorMax);
    r.size_delta = size;
    return r;
}

void AddHealthBar(engine::world& w, engine::object& root, bool isPlayer) {
    engine::object& bar = w.create_object("HealthBar", &root);
    // The user's own bar sits close to the camera: smaller, so that it does not hide the fight.
    bar.transform().set_local_position({0, isPlayer ? 2.2f : 2.45f, 0});
    // Turns canvas units into world units: the 130 by 44 canvas measures 1.3 by 0.44 over a bot
    // and 0.65 by 0.22 over the player.
    bar.transform().set_local_scale(vec3{isPlayer ? 0.005f : 0.01f});
    auto& canvas = bar.add_component<engine::ui::canvas>();
    canvas.mode = engine::ui::render_mode::world_space;
    auto& rect = bar.add_component<engine::ui::rect_transform>();
    rect.size_delta = {130, 44};
    rect.pivot = {0.5f, 0.5f};
    bar.add_component<HealthCanvas>();

    engine::object& sliderObject = w.create_object("SliderHealthBar", &bar);
    // The slider takes the lower 45% of the canvas and the win count the upper half, so the two do
    // not overlap.
    Rect(sliderObject, {0, 0}, {1, 0.45f});
    auto& slider = sliderObject.add_component<engine::ui::slider>();
    slider.interactable = false;
    engine::object& back = w.create_object("Background", &sliderObject);
    Rect(back, {0, 0}, {1, 1});
    back.add_component<engine::ui::image>(vec4{0.1f, 0.1f, 0.12f, 0.85f}, engine::ui::rounded_rect_sprite(6, 16))
        .type = engine::ui::image_type::sliced;
    engine::object& area = w.create_object("Fill Area", &sliderObject);
    // The negative size leaves a dark rim of the background visible round the fill.
    Rect(area, {0, 0}, {1, 1}, {-6, -6});
    engine::object& fill = w.create_object("Fill", &area);
    auto& fillRect = Rect(fill, {0, 0}, {1, 1});
    fill.add_component<engine::ui::image>(HealthCanvas::HealthyColor, engine::ui::rounded_rect_sprite(4, 16)).type =
        engine::ui::image_type::sliced;
    // The slider shows its value by resizing this rectangle. Its range is a fraction, not health
    // points, so the same bar suits fighters with different maximum health. It starts full,
    // without raising a change event.
    slider.fill_rect = &fillRect;
    slider.set_range(0, 1);
    slider.set_value_without_notify(1);

    engine::object& wins = w.create_object("AmountWins", &bar);
    Rect(wins, {0, 0.5f}, {1, 1});
    auto& label = wins.add_component<engine::ui::text>("0");
    label.set_font_size(22);
    wins.add_component<AmountWinsForSearch>();
}

}  // namespace

// Call it once per root, since each call creates a new set of children.
void AddFighterDisplay(engine::world& w, engine::object& root, bool isPlayer) {
    AddHealthBar(w, root, isPlayer);
    AddSound(w, root, "TakeDamageSound", "damage").object().add_component<TakeDamageSoundForSearch>();
    engine::object& ring = w.create_object("TeamRing", &root);
    ring.transform().set_local_position({0, 0.03f, 0});
    // The mesh is made once and shared, while the material is created per call, so that one
    // fighter's ring can be tinted apart from the others.
    static const engine::mesh_ptr disc = engine::shapes::cylinder(0.62f, 0.04f, 28);
    auto& r = ring.add_component<engine::mesh_renderer>(disc, engine::material::create("TeamRing", vec4{1}));
    // The component sits on the root, not on the ring, because the ring's object is switched off
    // just below and would take the component with it.
    root.add_component<TeamRing>().ring = &r;
    ring.set_active(false);
    if (isPlayer) return;
    engine::object& pointer = w.create_object("EnemyPointer", &root);
    pointer.transform().set_local_position({0, 2.95f, 0});
    // Half a turn about X makes the cone's tip point down at the fighter.
    pointer.transform().set_local_rotation(engine::euler(180, 0, 0));
    static const engine::mesh_ptr arrow = engine::shapes::cone(0.16f, 0.32f, 12);
    pointer.add_component<engine::mesh_renderer>(arrow, engine::material::create("EnemyPointer", {0.95f, 0.2f, 0.15f, 1}));
    pointer.add_component<EnemyPointerToSearch>();
}

void AddMeleeParts(engine::world& w, engine::object& model) {
    auto& driver = model.add_component<CharacterAttackController>();
    driver.AttackSound = &AddSound(w, model, "AttackSound", "punch");
    for (const char* hand : {joints::hand_r, joints::hand_l}) {
        // A rig without the named joint still gets its volume, but on the model's root, where it
        // does not follow the arm.
        engine::object* joint = model.find_child(hand);
        engine::object& volume = w.create_object("HitVolume", joint ? joint : &model);
        volume.transform().set_local_position({0, -0.08f, 0});
        auto& sphere = volume.add_component<engine::sphere_collider>();
        sphere.radius = kHandReach;
        // A trigger reports overlaps without pushing the bodies it touches.
        sphere.is_trigger = true;
        volume.add_component<AttackTrigger>();
    }
}

engine::ui::sprite_ptr MemePicture(const std::string& memeName) {
    static std::map<std::string, engine::ui::sprite_ptr> cache;
    // A new name gets an empty entry, filled in below through this reference. If the figure cannot
    // be built the entry stays empty, so the call returns null and the next one tries again.
    engine::ui::sprite_ptr& picture = cache[memeName];
    if (picture) return picture;
    vec4 accent{0.5f, 0.5f, 0.5f, 1};
    for (const auto& d : models::meme_designs())
        if (d.name == memeName) accent = d.accent;
    // A scratch world of its own, so that the figure never appears in a scene.
    engine::world scratch;
    engine::object& root = scratch.create_object(memeName);
    if (!models::build_meme_figure(root, memeName)) return nullptr;
    // Accent channels from 0 to 1 land between 0.35 and 0.85, which keeps the backdrop in the
    // middle tones. The grey used for an unknown name gives 0.35 + 0.25 = 0.6.
    const vec4 backdrop{0.35f + accent.x * 0.5f, 0.35f + accent.y * 0.5f, 0.35f + accent.z * 0.5f, 1};
    picture = models::paint_portrait(root, 160, backdrop);
    return picture;
}

std::string MemeVoice(const std::string& memeName) { return "voice_" + memeName; }

namespace {

void BuildArenaBot(engine::object& root) {
    engine::world& w = root.world();
    auto& body = root.add_component<engine::rigid_body>();
    // Kinematic, so that forces and collisions do not move the body against the nav agent.
    body.is_kinematic = true;
    auto& box = root.add_component<engine::box_collider>();
    box.size = kBodySize;
    box.center = vec3{0, kBodySize.y * 0.5f, 0};
    auto& agent = root.add_component<engine::nav_agent>();
    // Half the body's width, so the agent's path keeps the box clear of walls.
    agent.set_radius(0.4f);
    agent.set_height(kBodySize.y);
    agent.set_speed(3.5f);
    agent.set_angular_speed(540);
    // Ordinary bots are lighter than the big bot of each team (30 health, damage 3).
    auto& health = root.add_component<WithHealth>();
    // Both are set together, so the bot starts at full health.
    health.Health = health.MaxHealth = 15;
    health.DamageAmount = 2;
    root.add_component<BotItalianAnimal>();

    engine::object& wrapper = w.create_object("BotWrapper", &root);
    engine::object& holder = w.create_object("BOT_WITH_RANDOM_SKIN", &wrapper);
    holder.transform().set_local_position({0, -kHolderDrop, 0});
    engine::object& figure = w.create_object("character2", &holder);
    figure.transform().set_local_position({0, kHolderDrop, 0});
    // The skin items and the melee parts below hang on joints of this rig, so it has to be built
    // first.
    models::build_humanoid(figure);
    AddRandomSkinItems(w, figure);
    models::add_meme_animator(figure);
    AddMeleeParts(w, figure);

    AddSound(w, root, "stepSound", "steps");
    AddSound(w, root, "jumpSound", "jump");
    AddSound(w, root, "transformSound", "transform");
    AddFighterDisplay(w, root, false);
}

void BuildMeme(engine::object& root, const std::string& name) {
    engine::world& w = root.world();
    engine::object& model = w.create_object("Model", &root);
    model.transform().set_local_position({0, kFormLift, 0});
    models::build_meme_figure(model, name);
    models::add_meme_animator(model);
    AddMeleeParts(w, model);
}

// One burst of 40 particles at time 0 and no steady emission. They fade to alpha 0 as they age,
// and the stop action then destroys the object.
void BuildTransformEffect(engine::object& root) {
    auto& ps = root.add_component<engine::particle_system>();
    engine::particle_settings& s = ps.settings;
    s.duration = 0.6f;
    s.looping = false;
    s.play_on_awake = true;
    s.start_lifetime = {0.5f, 1.0f};
    s.start_speed = {2, 5};
    s.start_size = {0.1f, 0.22f};
    s.start_color = {0.95f, 0.85f, 0.3f, 1};
    s.gravity_modifier = 0.5f;
    s.rate_over_time = 0;
    s.bursts = {{0, 40}};
    s.shape = engine::particle_shape::sphere;
    s.radius = 0.6f;
    s.color_over_life = true;
    s.color_over_life_start = {1, 0.5f, 0.9f, 1};
    s.color_over_life_end = {0.4f, 0.9f, 1, 0};
    s.stop_action = engine::stop_action::destroy;
    root.transform().set_local_scale(vec3{1});
}

// Unlike the transform effect it has no stop action: its removal is left to DestroyToCharacter.
// The burst comes at time 0 and lives 1.6 s at most, so the smoke is gone by then.
void BuildDeathEffect(engine::object& root) {
    auto& ps = root.add_component<engine::particle_system>();
    engine::particle_settings& s = ps.settings;
    s.duration = 0.8f;
    s.looping = false;
    s.play_on_awake = true;
    s.start_lifetime = {0.8f, 1.6f};
    s.start_speed = {0.8f, 2.5f};
    s.start_size = {0.25f, 0.5f};
    s.start_color = {0.75f, 0.75f, 0.78f, 0.9f};
    // Negative gravity makes the smoke rise.
    s.gravity_modifier = -0.15f;
    s.rate_over_time = 0;
    s.bursts = {{0, 36}};
    s.shape = engine::particle_shape::sphere;
    s.radius = 0.5f;
    s.color_over_life = true;
    s.color_over_life_start = {0.9f, 0.9f, 0.95f, 0.9f};
    s.color_over_life_end = {0.5f, 0.5f, 0.55f, 0};
    root.add_component<DestroyToCharacter>();
}

}  // namespace

// Run it on a world before creating objects from these names. A meme's template name is its
// design's name, so a new design needs no change here.
void register_arena_templates(engine::world& w) {
    w.register_template(arena_bot_template, BuildArenaBot);
    for (const auto& d : models::meme_designs())
        w.register_template(d.name, [name = d.name](engine::object& root) { BuildMeme(root, name); });
    w.register_template(transform_effect_template, BuildTransformEffect);
    w.register_template(death_effect_template, BuildDeathEffect);
}

}  // namespace content
