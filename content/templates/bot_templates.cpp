/*
 * Builds the bots of the challenge levels and the random looks that other figures borrow. The
 * red-light bot and the guard are registered as templates, while AddWalkingContestant creates its
 * bot directly in the world. Both contestants share AddContestantFigure, which builds a humanoid
 * rig first and then hangs heads, skin groups and number patches on its joints, with the animator
 * added last. Meshes are made once and shared between bots. Variants such as heads, hats, caps and
 * wings are created switched off and handed to a skin component through its fields.
 */
#include "content/templates/bot_templates.h"

#include <string>
#include <vector>

#include "challenge/bots/BotAnimations.h"
#include "challenge/bots/BotCommon.h"
#include "challenge/bots/BotRandomSkin.h"
#include "challenge/bots/BotSecurity.h"
#include "challenge/bots/NumberPatch.h"
#include "challenge/bots/RandomBotSkinDravikGame.h"
#include "challenge/glass_bridge/BotGlassesLevel.h"
#include "challenge/red_light/BatController.h"
#include "challenge/red_light/BotController.h"
#include "content/kit/scene_kit.h"
#include "content/models/bot_animator.h"
#include "content/models/cosmetic_meshes.h"
#include "content/models/humanoid_rig.h"
#include "content/sounds/sound_bank.h"
#include "content/templates/effects.h"
#include "content/templates/skin_groups.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/world_text.h"

namespace content {
namespace {

using engine::mat4;
using engine::mesh_ptr;
using engine::vec3;
using engine::vec4;
namespace shapes = engine::shapes;
namespace joints = models::joints;

// Shared by all the bots here, whose roots stand at the feet: the boxes are centred at half the
// height, 0.9.
constexpr vec3 kBodySize{0.8f, 1.8f, 0.8f};
constexpr float kAgentRadius = 0.4f;
// Radius of the trigger round the bot's middle. Centred 1 above the feet, it spans heights from
// -0.2 to 2.2, so it covers a standing target from feet to head.
constexpr float kBatReach = 1.2f;

// Scales about the part's own origin first and moves it afterwards, so `offset` is not affected by
// `scale`.
mat4 At(vec3 offset, vec3 scale = vec3{1}) { return glm::scale(glm::translate(mat4{1.0f}, offset), scale); }
// Applied to a vertex as scale, then rotation, then offset. Angles are in degrees: {90, 0, 0} lays
// an upright cylinder along Z.
mat4 At(vec3 offset, vec3 euler, vec3 scale) {
    return glm::scale(glm::translate(mat4{1.0f}, offset) * glm::mat4_cast(engine::euler(euler.x, euler.y, euler.z)),
                      scale);
}

// The materials match the mesh's parts by index, so a merged mesh takes one and the bot face takes
// three. The returned object belongs to the world.
engine::object& AddPart(engine::world& w, engine::object& parent, const std::string& name, vec3 position,
                        const mesh_ptr& mesh, std::vector<engine::material_ptr> materials) {
    engine::object& o = w.create_object(name, &parent);
    o.transform().set_local_position(position);
    o.add_component<engine::mesh_renderer>(mesh).set_shared_materials(std::move(materials));
    return o;
}

engine::audio_source& AddSound(engine::world& w, engine::object& parent, const std::string& name, const char* clip) {
    return w.create_object(name, &parent).add_component<engine::audio_source>(sound_bank::shared().find(clip));
}

// ---- Heads. Head-joint space: the face is a sphere of 0.14 centred 0.17 above the joint.

struct HeadMeshes {
    mesh_ptr face;  // skin, then the two eyes
    mesh_ptr short_hair, long_hair, mohawk;
    mesh_ptr top_hat, beanie, party_hat;
};

// The meshes are built on the first call and kept for the process, so references to them stay
// valid for callers such as the hat table in AddHeads.
const HeadMeshes& Heads() {
    static const HeadMeshes m = [] {
        HeadMeshes h;
        // The `false` keeps the three pieces as separate parts, so that skin and eyes can have
        // their own materials; the hair and hats are merged into one part. The eyes are centred
        // about 0.136 from the middle of the face, just inside its 0.14 surface, and with their
        // radius of 0.024 stand out by about 0.02.
        h.face = shapes::combine({{shapes::sphere(0.14f, 20, 14), At({0, 0.17f, 0})},
                                  {shapes::sphere(0.024f, 8, 6), At({-0.05f, 0.185f, 0.125f})},
                                  {shapes::sphere(0.024f, 8, 6), At({0.05f, 0.185f, 0.125f})}},
                                 false, "bot face");
        h.short_hair = shapes::combine({{shapes::sphere(0.146f, 20, 14), At({0, 0.225f, -0.012f}, {1, 0.55f, 1})}},
                                       true, "bot short hair");
        // The cap of hair is a little larger than the face and set back, which leaves the eyes
        // free. The box hangs down behind the neck, from 0.25 to -0.05.
        h.long_hair = shapes::combine({{shapes::sphere(0.152f, 20, 14), At({0, 0.215f, -0.018f}, {1, 0.75f, 1})},
                                       {shapes::box({0.27f, 0.3f, 0.09f}), At({0, 0.1f, -0.1f})},
                                       {shapes::sphere(0.06f, 12, 8), At({0, 0.3f, -0.13f})}},
                                      true, "bot long hair");
        h.mohawk = shapes::combine({{shapes::box({0.05f, 0.1f, 0.28f}), At({0, 0.31f, -0.01f})},
                                    {shapes::cone(0.035f, 0.12f, 8), At({0, 0.39f, 0.08f}, {-20, 0, 0}, vec3{1})},
                                    {shapes::cone(0.035f, 0.14f, 8), At({0, 0.4f, -0.01f})},
                                    {shapes::cone(0.035f, 0.12f, 8), At({0, 0.39f, -0.1f}, {20, 0, 0}, vec3{1})}},
                                   true, "bot mohawk");
        // The crown is 0.22 high round 0.39, so it starts at 0.28, the height of the brim.
        h.top_hat = shapes::combine({{shapes::cylinder(0.21f, 0.02f, 20), At({0, 0.28f, 0})},
                                     {shapes::cylinder(0.12f, 0.22f, 20), At({0, 0.39f, 0})}},
                                    true, "top hat");
        h.beanie = shapes::combine({{shapes::sphere(0.155f, 20, 14), At({0, 0.235f, -0.01f}, {1, 0.72f, 1})},
                                    {shapes::sphere(0.045f, 10, 8), At({0, 0.355f, -0.01f})}},
                                   true, "beanie");
        h.party_hat = shapes::combine({{shapes::cone(0.1f, 0.26f, 16), At({0, 0.42f, 0})}}, true, "party hat");
        return h;
    }();
    return m;
}

// One material per hair style and hat, shared by every bot as an imported model's would be;
// the hair colour goes to each renderer's own copy.
struct HeadMaterials {
    engine::material_ptr short_hair = engine::material::create("HatHeadHair", {0.2f, 0.14f, 0.1f, 1});
    engine::material_ptr long_hair = engine::material::create("WomanHair", {0.45f, 0.3f, 0.15f, 1});
    engine::material_ptr mohawk = engine::material::create("MohawkHair", {0.8f, 0.2f, 0.3f, 1});
    engine::material_ptr top_hat = engine::material::create("TopHat", {0.08f, 0.08f, 0.1f, 1});
    engine::material_ptr beanie = engine::material::create("Beanie", {0.85f, 0.2f, 0.2f, 1});
    engine::material_ptr party_hat = engine::material::create("PartyHat", {0.95f, 0.8f, 0.2f, 1});
};

const HeadMaterials& HeadLooks() {
    static const HeadMaterials m;
    return m;
}

// The alternative head `name`: the face in this rig's skin and eyes, its hair as first child.
engine::object& AddHead(engine::world& w, engine::object& joint, const char* name,
                        const std::vector<engine::material_ptr>& face, const mesh_ptr& hair,
                        const engine::material_ptr& hairMaterial) {
    // The head sits at the joint's own origin, because its mesh is already modelled in head-joint
    // space; the same holds for the hair and hats.
    engine::object& head = AddPart(w, joint, name, vec3{0}, Heads().face, face);
    AddPart(w, head, "Hair", vec3{0}, hair, {hairMaterial});
    // Left off, so that a bot shows its default head until another is chosen. Switching this
    // object also switches its hair and hats.
    head.set_active(false);
    return head;
}

// Sets up the default head and the three alternatives for RandomBotSkinDravikGame.
void AddHeads(engine::world& w, engine::object& model, engine::object& joint) {
    auto* rigHead = joint.get_component<engine::mesh_renderer>();
    // Materials 0, 2 and 3 are read below. A rig with fewer than four keeps its own head and gets
    // no skin component.
    if (!rigHead || rigHead->shared_materials().size() < 4) return;
    const std::vector<engine::material_ptr> rigMaterials = rigHead->shared_materials();  // skin, hair, eyes, eyes
    // Leaves out the rig's hair material at index 1, which gives skin, eye, eye: the order of the
    // parts in the face mesh.
    const std::vector<engine::material_ptr> face{rigMaterials[0], rigMaterials[2], rigMaterials[3]};
    const HeadMeshes& mesh = Heads();
    const HeadMaterials& look = HeadLooks();

    // The rig's own head becomes the default head, so that it can be hidden on its own.
    engine::object& defaultHead = AddPart(w, joint, "DefaultHead", vec3{0}, rigHead->mesh(), rigMaterials);
    // Hides the renderer alone. Switching off the joint's object would also hide the heads hung on
    // it here.
    rigHead->set_enabled(false);

    auto& skin = model.add_component<RandomBotSkinDravikGame>();
    skin.defaultHead = defaultHead;
    engine::object& hatHead = AddHead(w, joint, "ForHatHead", face, mesh.short_hair, look.short_hair);
    skin.ForHatHead = hatHead;
    skin.WomanHead = AddHead(w, joint, "WomanHead", face, mesh.long_hair, look.long_hair);
    skin.changeColorHead = AddHead(w, joint, "ChangeColorHead", face, mesh.mohawk, look.mohawk);
    const struct {
        const char* name;
        const mesh_ptr& mesh;
        const engine::material_ptr& material;
    } hats[] = {{"TopHat", mesh.top_hat, look.top_hat},
                {"Beanie", mesh.beanie, look.beanie},
                {"PartyHat", mesh.party_hat, look.party_hat}};
    for (const auto& h : hats) {
        // Hats are children of the hat head, so one shows up when both it and that head are
        // active.
        engine::object& hat = AddPart(w, hatHead, h.name, vec3{0}, h.mesh, {h.material});
        hat.set_active(false);
        skin.hats.emplace_back(hat);
    }
}

// The white patches on the tracksuit's back and chest, with the bot's number.
void AddNumberPatches(engine::world& w, engine::object& model, engine::object& spine) {
    // One mesh serves both patches of every bot.
    static const mesh_ptr patch = shapes::box({0.2f, 0.15f, 0.012f});
    const engine::material_ptr white = kit::Material(w, "NumberPatch", {0.96f, 0.96f, 0.94f, 1});
    auto& numbers = model.add_component<NumberPatch>();
    // The sign picks the side: -1 puts the patch 0.125 behind the spine joint, +1 as far in front
    // of it.
    for (const float side : {-1.0f, 1.0f}) {
        const bool back = side < 0;
        engine::object& o = AddPart(w, spine, back ? "BackPatch" : "ChestPatch", {0, 0.3f, 0.125f * side}, patch, {white});
        engine::object& label = w.create_object("Number", &o);
        // The patch is 0.012 thick, so its surface lies 0.006 from its centre. At 0.008 the number
        // floats 0.002 in front and does not flicker against it.
        label.transform().set_local_position({0, 0, 0.008f * side});
        // A label reads along its object's +Z: the back one as seen from behind, the chest one turned round.
        if (!back) label.transform().set_local_rotation(engine::euler(0, 180, 0));
        auto& text = label.add_component<engine::world_text>("000");
        text.set_size(0.1f);
        text.set_color({0.08f, 0.08f, 0.08f, 1});
        // Order matters to whoever indexes the list: back first, then chest.
        numbers.labels.emplace_back(text);
    }
}

// ---- Random items for BotRandomSkin.

engine::object& PointOr(engine::object& model, const char* path) {
    engine::object* p = model.find_child(path);
    return p ? *p : model;
}

// ---- Bodies.

void AddGun(engine::world& w, engine::object& hand) {
    // The long box is 0.42 deep round z = 0.08 and so ends at 0.29. The 0.32 given to
    // AddMuzzleFlash is 0.03 beyond that; change both together.
    static const mesh_ptr gun = shapes::combine({{shapes::box({0.07f, 0.1f, 0.42f}), At({0, 0, 0.08f})},
                                                 {shapes::box({0.05f, 0.14f, 0.07f}), At({0, -0.09f, -0.05f})},
                                                 {shapes::box({0.05f, 0.08f, 0.05f}), At({0, -0.06f, 0.18f})}},
                                                true, "guard gun");
    engine::object& o = AddPart(w, hand, "Gun", {0, -0.1f, 0.1f}, gun,
                                {engine::material::create("Gun", {0.1f, 0.1f, 0.12f, 1})});
    AddMuzzleFlash(w, o, 0.32f);
}

models::humanoid_look GuardLook() {
    models::humanoid_look look;
    look.skin = {0.07f, 0.07f, 0.08f, 1};  // mask and gloves
    look.hair = {0.07f, 0.07f, 0.08f, 1};  // the hood
    look.shirt = {0.88f, 0.2f, 0.42f, 1};
    look.shorts = {0.76f, 0.16f, 0.36f, 1};
    look.boots = {0.08f, 0.08f, 0.08f, 1};
    look.eyes = {0.95f, 0.95f, 0.95f, 1};
    return look;
}

// The head and the hand are optional: a rig lacking either gets no mask sign or no gun, and the
// rest is still built.
engine::object& AddGuardFigure(engine::world& w, engine::object& guard) {
    engine::object& model = w.create_object("Model", &guard);
    // The guard's object turns its forward axis away from what it aims at.
    model.transform().set_local_rotation(engine::euler(0, 180, 0));
    const models::humanoid_rig rig = models::build_humanoid(model, GuardLook());
    if (engine::object* head = rig.head.get()) {
        // At this height the face's surface is about 0.131 in front of the joint. The disc, 0.01
        // thick and centred at 0.137, begins at 0.132 and so lies just on the mask.
        static const mesh_ptr sign = shapes::combine(
            {{shapes::cylinder(0.04f, 0.01f, 20), At({0, 0.12f, 0.137f}, {90, 0, 0}, vec3{1})}}, true, "mask sign");
        AddPart(w, *head, "MaskSign", vec3{0}, sign, {engine::material::create("MaskSign", {0.95f, 0.95f, 0.95f, 1})});
    }
    if (engine::object* hand = model.find_child(joints::hand_r)) AddGun(w, *hand);
    models::add_guard_bot_animator(model);
    model.add_component<BotAnimations>();
    return model;
}

// The figure comes before the bat, because the bat needs the figure's animator and its right hand.
void BuildRedLightBot(engine::object& root) {
    engine::world& w = root.world();
    root.set_tag("Bot");
    auto& body = root.add_component<engine::rigid_body>();
    // The nav agent moves the bot, so physics must not push it.
    body.is_kinematic = true;
    auto& box = root.add_component<engine::box_collider>();
    box.size = kBodySize;
    box.center = vec3{0, kBodySize.y * 0.5f, 0};
    auto& agent = root.add_component<engine::nav_agent>();
    agent.set_radius(kAgentRadius);
    agent.set_height(kBodySize.y);
    agent.set_angular_speed(360);
    root.add_component<BotCommon>();
    auto& controller = root.add_component<BotController>();

    engine::object& model = AddContestantFigure(w, root);
    auto* animator = model.get_component<engine::animator>();
    // The same animator goes to the bat controller below, so walking and swinging act on one
    // figure.
    controller.BotAnimator = animator;

    // The reach hangs on the root, not on the hand, so that it stays in place while the arm
    // swings.
    engine::object& bat = w.create_object("Bat", &root);
    bat.transform().set_local_position({0, 1, 0});
    auto& reach = bat.add_component<engine::sphere_collider>();
    reach.radius = kBatReach;
    reach.is_trigger = true;
    auto& batController = bat.add_component<BatController>();
    batController.isBot = true;
    batController.BotControllerScript = &controller;
    batController.animator = animator;
    // The bat itself is held in the right hand, so that it follows the swing.
    static const mesh_ptr batMesh = shapes::combine({{shapes::cylinder(0.035f, 0.75f, 12), At({0, 0, 0.3f}, {90, 0, 0}, vec3{1})},
                                                     {shapes::capsule(0.05f, 0.4f, 12, 4), At({0, 0, 0.55f}, {90, 0, 0}, vec3{1})}},
                                                    true, "bat");
    const engine::material_ptr wood = kit::Material(w, "Bat", {0.62f, 0.42f, 0.22f, 1});
    engine::object* hand = model.find_child(joints::hand_r);
    // Without a right hand the mesh goes on the reach object, so BatMeshModel is set in either
    // case.
    engine::object& batModel = AddPart(w, hand ? *hand : bat, "BatMesh", {0, -0.08f, 0}, batMesh, {wood});
    batController.BatMeshModel = &batModel;
}

// The guard gets neither a rigid body nor a nav agent, so nothing added here makes it walk.
void BuildGuardBot(engine::object& root) {
    engine::world& w = root.world();
    auto& box = root.add_component<engine::box_collider>();
    box.size = kBodySize;
    box.center = vec3{0, kBodySize.y * 0.5f, 0};
    root.add_component<BotSecurity>();
    AddSound(w, root, "shootSound", "shot");
    AddGuardFigure(w, root);
}

}  // namespace

// Serves both template builders and direct calls. `bot` needs to be the root, since the figure and
// the sounds become its children.
engine::object& AddContestantFigure(engine::world& w, engine::object& bot) {
    engine::object& model = w.create_object("Model", &bot);
    const models::humanoid_rig rig = models::build_humanoid(model);  // the default look is the tracksuit
    // The joints exist once the rig is built. A missing head or spine skips its extras and leaves
    // the figure usable.
    if (engine::object* head = rig.head.get()) AddHeads(w, model, *head);
    AddSkinGroups(w, model, true);
    if (engine::object* spine = model.find_child(joints::spine)) AddNumberPatches(w, model, *spine);
    // The outline is present but off, so showing it later takes just enabling the component.
    model.add_component<engine::outline>().set_enabled(false);
    models::add_contestant_bot_animator(model);

    // Sounds hang on the bot, not on the model, so hiding the figure does not switch them off.
    AddSound(w, bot, "stepSound", "steps");
    AddSound(w, bot, "jumpSound", "jump");
    return model;
}

// Expects a model whose rig is already built; before that, the items would land on the model's
// origin and no body parts would be found for recolouring.
BotRandomSkin& AddRandomSkinItems(engine::world& w, engine::object& model) {
    // Outside a builder, components wake as they are added: hold the draw until the lists are set.
    const bool wasActive = model.active_self();
    // A template builder needs no such hold, so the active flag is left alone there.
    if (!w.building()) model.set_active(false);

    const models::cosmetic_meshes& mesh = models::cosmetics();
    auto& skin = model.add_component<BotRandomSkin>();
    // Creates one list object with its items as children, switched off and sharing one material.
    // The returned pointer refers to an object owned by the world.
    auto addItems = [&](engine::object& parent, const char* name,
                        std::initializer_list<std::pair<const char*, const mesh_ptr*>> items, vec4 color) {
        engine::object& list = w.create_object(name, &parent);
        auto material = engine::material::create(name, color);
        for (const auto& [itemName, itemMesh] : items) AddPart(w, list, itemName, vec3{0}, *itemMesh, {material}).set_active(false);
        return &list;
    };
    skin.CapsArr = addItems(PointOr(model, joints::cap_point), "CapsArr",
                            {{"BaseballCap", &mesh.baseball_cap}, {"Crown", &mesh.crown}, {"Horns", &mesh.horns}},
                            {0.95f, 0.78f, 0.2f, 1});
    skin.WingsArr = addItems(PointOr(model, joints::wings_point), "WingsArr",
                             {{"AngelWings", &mesh.angel_wings}, {"BatWings", &mesh.bat_wings},
                              {"ButterflyWings", &mesh.butterfly_wings}},
                             {0.97f, 0.97f, 1.0f, 1});

    // Each child carries one body material for the random choice. A new colour is a new row in the
    // table.
    engine::object& swatches = w.create_object("MaterialsArr", &model);
    swatches.set_active(false);  // only their materials matter
    const struct {
        const char* name;
        vec4 color;
    } colors[] = {{"BodyRed", {0.85f, 0.2f, 0.2f, 1}},   {"BodyBlue", {0.2f, 0.35f, 0.85f, 1}},
                  {"BodyYellow", {0.95f, 0.8f, 0.2f, 1}}, {"BodyPurple", {0.55f, 0.25f, 0.75f, 1}},
                  {"BodyBlack", {0.12f, 0.12f, 0.14f, 1}}};
    for (const auto& c : colors) AddPart(w, swatches, c.name, vec3{0}, mesh.swatch, {engine::material::create(c.name, c.color)});
    skin.MaterialsArr = &swatches;
    // The parts that take the chosen body material: the trunk and the upper arms. Joints the rig
    // lacks are left out, so the list holds no empty entries.
    for (const char* part : {joints::spine, joints::upper_arm_l, joints::upper_arm_r})
        if (engine::object* o = model.find_child(part)) skin.DetailsForMaterialView.emplace_back(*o);

    // Runs after the lists are filled, which is when the skin component may wake. A model that was
    // inactive before the call stays so.
    if (!w.building()) model.set_active(wasActive);
    return skin;
}

// `feet` is the world position of the root and `yaw` a turn about the vertical in degrees. Outside
// a builder, components wake as they are added, so the order here matters: the bot is placed
// before its agent is added.
engine::object& AddWalkingContestant(engine::world& w, const std::string& name, vec3 feet, float yaw) {
    engine::object& bot = w.create_object(name);
    bot.set_tag("Bot");
    bot.transform().set_position(feet);
    bot.transform().set_rotation(engine::euler(0, yaw, 0));
    bot.add_component<engine::rigid_body>().is_kinematic = true;
    auto& box = bot.add_component<engine::box_collider>();
    box.size = kBodySize;
    box.center = vec3{0, kBodySize.y * 0.5f, 0};
    auto& agent = bot.add_component<engine::nav_agent>();
    agent.set_radius(kAgentRadius);
    // The agent does not steer round others, so it keeps to its own path.
    agent.obstacle_avoidance = false;
    AddContestantFigure(w, bot);
    // Added last, so that it finds the agent and the complete figure when it wakes.
    bot.add_component<BotGlassesLevel>();
    return bot;
}

// Has to run on a world before bots are created from these two names. AddWalkingContestant does
// not depend on it.
void register_bot_templates(engine::world& w) {
    w.register_template(red_light_bot_template, BuildRedLightBot);
    w.register_template(guard_bot_template, BuildGuardBot);
}

}  // namespace content
