/*
 * Builds the worlds that the challenge tests run in, out of small functions that each add one
 * part: floor, contestant, guard player, bots, finish, level or kill order. A test passes a
 * function calling them to Build, which registers it as a scene, bakes the navigation mesh after
 * it and loads the scene at once. The parts are wired by hand through component fields and object
 * names, so names and tags here must match what the components look up. Further helpers fire a
 * guard's shot or hold the light in one state without waiting for timers.
 */
#include "tests/challenge/challenge_fixture.h"

#include "challenge/bots/BotCommon.h"
#include "challenge/bots/KillPlayerNumberText.h"
#include "challenge/bots/SecurityController.h"
#include "challenge/bots/killPlayerMessage.h"
#include "challenge/red_light/BatController.h"
#include "challenge/red_light/BatControllerUser.h"
#include "challenge/red_light/BotController.h"
#include "challenge/red_light/RedLightController.h"
#include "challenge/red_light/RocketScript.h"
#include "challenge/red_light/WinnerBlockTrigger.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input_state.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/outline.h"
#include "platform/ui/text.h"
#include "player/AnimationControl.h"
#include "player/Player.h"
#include "player/PlayerBasic.h"
#include "player/PlayerSecurity.h"

namespace challenge_test {

using engine::vec3;

// The box is 1 high and centred at -0.5, so its top lies at y = 0, and the navigation plane is
// raised by 0.5 to the same height. The floor covers x from -25 to 45 and z from -30 to 70;
// whatever has to stand or walk must be placed inside that.
void AddFloor(engine::world& w) {
    engine::object& floor = w.create_object("Floor");
    floor.transform().set_position(vec3{10, -0.5f, 20});
    auto& box = floor.add_component<engine::box_collider>();
    box.size = vec3{70, 1, 100};
    floor.add_component<engine::nav_mesh_source>().add_plane(vec3{0, 0.5f, 0}, engine::vec2{70, 100});
}

namespace {

// Hangs a bat 1 above the holder's origin, with a trigger sphere whose radius is its reach. The
// animator is left to the caller, as are the bot fields when a bot holds it.
BatController& AddBat(engine::world& w, engine::object& holder, const std::string& name, float reach) {
    engine::object& bat = w.create_object(name, &holder);
    bat.transform().set_local_position(vec3{0, 1, 0});
    auto& volume = bat.add_component<engine::sphere_collider>();
    volume.radius = reach;
    volume.is_trigger = true;
    auto& controller = bat.add_component<BatController>();
    engine::object& model = w.create_object("BatMesh", &bat);
    controller.BatMeshModel = &model;
    return controller;
}

}  // namespace

engine::object& AddContestant(engine::world& w, vec3 at) {
    engine::object& o = w.create_object("Player");
    o.set_tag("Player");
    o.transform().set_position(at);
    o.add_component<PlayerBasic>();
    auto& body = o.add_component<engine::rigid_body>();
    // Keeps physics from tipping the capsule over.
    body.freeze_rotation = true;
    auto& capsule = o.add_component<engine::capsule_collider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    // Half the height, so the capsule runs from 0 to 1.8 and the object's origin is at the feet.
    capsule.center = vec3{0, 0.9f, 0};
    engine::object& model = w.create_object("Model", &o);
    auto& animator = model.add_component<engine::animator>();
    o.add_component<AnimationControl>();
    o.add_component<Player>();

    engine::object& trigger = w.create_object("PlayerTrigger", &o);
    // The child has the same tag as its parent, so a search by "Player" finds two objects for one
    // contestant.
    trigger.set_tag("Player");
    trigger.transform().set_local_position(vec3{0, 0.9f, 0});
    auto& volume = trigger.add_component<engine::sphere_collider>();
    volume.radius = 0.6f;
    volume.is_trigger = true;

    BatController& bat = AddBat(w, o, "PlayerBat", 1.5f);
    // The bat swings through the contestant's own model animator, not one of its own.
    bat.animator = &animator;
    o.add_component<BatControllerUser>().batController = &bat;
    return o;
}

// Unlike the contestant, the guard gets no body, collider or bat: it acts through its camera.
engine::object& AddGuardPlayer(engine::world& w, vec3 at) {
    engine::object& o = w.create_object("Player");
    o.set_tag("Player");
    o.transform().set_position(at);
    o.add_component<PlayerSecurity>();
    // The camera the guard's shots start from (the player takes it when it starts).
    w.create_object("GuardCamera", &o).add_component<engine::camera>();
    o.add_component<Player>();
    return o;
}

namespace {

void AddBotBody(engine::world& w, engine::object& o, vec3 at) {
    o.set_tag("Bot");
    o.transform().set_position(at);
    auto& body = o.add_component<engine::rigid_body>();
    // Kinematic, so forces and gravity leave the bot alone and the navigation agent can move it.
    body.is_kinematic = true;
    auto& box = o.add_component<engine::box_collider>();
    box.size = vec3{0.8f, 1.8f, 0.8f};
    box.center = vec3{0, 0.9f, 0};
    o.add_component<engine::nav_agent>().set_radius(0.4f);
    o.add_component<engine::animator>();
    // The outline sits on a child, so code that wants it has to search the children and not just
    // the bot itself.
    engine::object& model = w.create_object("BotModel", &o);
    model.add_component<engine::outline>();
}

// Runs on across worlds and is never reset, so bot names are unique in the process, but their
// numbers depend on which tests ran before.
int next_bot = 0;

}  // namespace

// A full contestant bot, with its own controller and a bat. The finish pointer is stored as given
// and must belong to the same world.
engine::object& AddBot(engine::world& w, vec3 at, engine::object* finish) {
    engine::object& o = w.create_object("Bot" + std::to_string(++next_bot));
    AddBotBody(w, o, at);
    o.add_component<BotCommon>();
    auto& controller = o.add_component<BotController>();
    controller.FinishObject = finish;
    controller.BotAnimator = o.get_component<engine::animator>();
    BatController& bat = AddBat(w, o, "Bat", 1.2f);
    bat.isBot = true;
    // Bat and controller are tied together here; the controller's animator has to be set before
    // the bat copies it below.
    bat.BotControllerScript = &controller;
    bat.animator = controller.BotAnimator;
    return o;
}

// The plain variant, without controller or bat, for tests that need no more than a bot that can
// fail and die.
engine::object& AddCommonBot(engine::world& w, vec3 at) {
    engine::object& o = w.create_object("Bot" + std::to_string(++next_bot));
    AddBotBody(w, o, at);
    o.add_component<BotCommon>();
    return o;
}

// The line object marks the x position, while the separate trigger zone detects arrivals. The zone
// reaches 1 to either side of kFinishX, from the floor up to 2, and along z from -13 to 56.
engine::object& AddFinish(engine::world& w) {
    engine::object& line = w.create_object("FinishObject");
    line.transform().set_position(vec3{kFinishX, 0, 0});
    engine::object& zone = w.create_object("WinnerBlock");
    zone.transform().set_position(vec3{kFinishX, 1, 21.5f});
    auto& box = zone.add_component<engine::box_collider>();
    box.size = vec3{2, 2, 69};
    box.is_trigger = true;
    zone.add_component<WinnerBlockTrigger>();
    return line;
}

engine::audio_clip_ptr TestClip(float seconds) {
    // 0.5 s gives 22050 equal samples. Tests need the length alone, not the sound.
    return engine::audio_clip::make("tone", 1, std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.25f));
}

void RegisterTemplates(engine::world& w) {
    w.register_template("Rocket", [](engine::object& root) {
        auto& body = root.add_component<engine::rigid_body>();
        // Without gravity the rocket keeps its height, and the strong drag soon stops it unless
        // something keeps driving it.
        body.use_gravity = false;
        body.drag = 10;
        auto& sphere = root.add_component<engine::sphere_collider>();
        sphere.radius = 0.3f;
        sphere.is_trigger = true;
        root.add_component<RocketScript>();
    });
    w.register_template("BatPickUp", [](engine::object& root) {
        root.set_tag("BatPrefabTag");
        root.add_component<engine::rigid_body>().freeze_rotation = true;
        root.add_component<engine::box_collider>().size = vec3{0.3f, 0.3f, 1.0f};
    });
}

RedLightController& AddLevel(engine::world& w) {
    // Comes first, since the level refers to both templates by name further down.
    RegisterTemplates(w);
    engine::object& o = w.create_object("RedLightController");
    auto& level = o.add_component<RedLightController>();
    level.animator = &o.add_component<engine::animator>();
    engine::object& doll = w.create_object("Doll");
    doll.transform().set_position(vec3{40, 0, 20});
    doll.transform().set_euler_angles(vec3{0, 90, 0});
    level.BarbieObj = &doll;
    level.GreenLightAudio = &w.create_object("GreenLightSound", &o).add_component<engine::audio_source>(TestClip(0.5f));
    level.RedLightAudio = &w.create_object("RedLightSound", &o).add_component<engine::audio_source>(TestClip(0.5f));
    engine::object& point = w.create_object("RocketPoint");
    point.transform().set_position(vec3{0, 6, 70});
    // Turned by 180 degrees, the point looks along negative z, from the far edge of the floor back
    // over the field.
    point.transform().set_euler_angles(vec3{0, 180, 0});
    // With a single point, the start of a rocket is known in advance.
    level.PointsSpanRocket = {&point};
    level.BatObject = "BatPickUp";
    level.RocketTemplate = "Rocket";
    return level;
}

SecurityController& AddKillOrder(engine::world& w) {
    engine::object& o = w.create_object("SecurityController");
    auto& order = o.add_component<SecurityController>();
    // The clip's length matters: the alert test waits for this 1 s to run out before it expects
    // silence.
    w.create_object("messageSound", &o).add_component<engine::audio_source>(TestClip(1.0f));
    engine::object& panel = w.create_object("KillPanel");
    panel.add_component<killPlayerMessage>();
    engine::object& label = w.create_object("KillNumber", &panel);
    label.add_component<engine::ui::text>();
    label.add_component<KillPlayerNumberText>();
    return order;
}

// Fires one shot that is meant to hit the given bot. The guard must have started already, as that
// is when it takes its camera. A missing camera or box is reported as a test failure and ends the
// helper before the shot.
void GuardShot(Player& guard, engine::object& bot) {
    engine::camera* cam = guard._camera.get();
    ASSERT_NE(cam, nullptr) << "the guard has no camera";
    const auto* box = bot.get_component<engine::box_collider>();
    ASSERT_NE(box, nullptr);
    // Brings the colliders up to date with objects moved since the last physics step; otherwise
    // the bounds read below could be those of an old position.
    engine::physics_world::of(guard.world()).sync_transforms();
    // From just above the bot's body, straight down, so that nothing else is in the way.
    const engine::vec3 at = box->world_bounds().center;
    // For a bot standing at y = 0 the centre is 0.9 and the half height 0.9, so the camera goes to
    // 2.2, which is 0.4 above the top of the box.
    cam->transform().set_position(at + engine::vec3{0, box->world_bounds().extents.y + 0.4f, 0});
    // The slight tilt along z matters: looking exactly downwards would be parallel to the up axis
    // and leave the rotation undefined.
    cam->transform().set_rotation(engine::look_rotation(engine::vec3{0, -1, 0.05f}));
    guard._timerShoot = guard.timeReload;  // the gun is ready
    guard.Shoot();
}

std::vector<RocketScript*> Rockets(const engine::world& w) { return w.find_components<RocketScript>(); }

int CountTagged(const engine::world& w, const std::string& tag) {
    return static_cast<int>(w.find_all_with_tag(tag).size());
}

engine::world& ChallengeTest::Build(const std::function<void(engine::world&)>& build, std::uint64_t seed) {
    NewWorld(seed);
    // The function is captured by value, so the registered scene keeps its own copy after this
    // call returns.
    w->register_scene("Fixture", [build](engine::world& s) {
        build(s);
        // Must follow the build, because the bake can take in just the surfaces that exist by
        // then.
        engine::nav_world::of(s).bake();
    });
    EXPECT_TRUE(w->load_scene_now("Fixture"));
    return *w;
}

// Holds the red light. The first cancel drops a switch that is already pending, the second drops
// whatever RedLightFun has scheduled, so the light stays until the test changes it.
void ChallengeTest::ForceRedLight(RedLightController& level) {
    level.cancel_invoke();
    level.RedLightFun();
    level.cancel_invoke();
}

void ChallengeTest::ForceGreenLight(RedLightController& level) {
    level.cancel_invoke();
    // Runs between the two cancels for the same reason: what it schedules must not end the green
    // phase during the test.
    level.GreenLightFun();
    level.cancel_invoke();
}

}  // namespace challenge_test
