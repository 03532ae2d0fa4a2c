/*
 * Puts together a playable cycle-test level in code, so that the tests need no scene asset. Make
 * is the entry point: it sets the game mode, hands Build a lambda that creates the objects, and
 * then runs a frame. The helpers above it each create one kind of object, while the lambda wires
 * the controller's handles and the triggers' stations and keeps raw pointers in the fixture's
 * members. The remaining methods read those objects or poke them, so they are valid only after
 * Make.
 */
#include "tests/challenge/cycle_tests/cycle_fixture.h"

#include <string>

#include "challenge/bots/BotAnimations.h"
#include "challenge/bots/BotSecurity.h"
#include "challenge/cycle_tests/BotCycleTests.h"
#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "challenge/cycle_tests/stations/CyclesTestLevelTrigger.h"
#include "platform/anim/animation_events.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/floating_joystick.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/ui/text.h"
#include "player/FloatingJoystickPlayer.h"
#include "player/Player.h"
#include "shell/DemoMenu.h"

namespace cycle_test {

using engine::vec3;
using namespace challenge_test;

namespace {

// The index matters more than the value: entry i goes to triggers[i] and to slot i of the
// controller, so index 5, number 99, becomes FinalTrigger. Make loops up to triggers.size(), so
// the table needs an entry for each of the six triggers.
constexpr std::int32_t kTriggerNumbers[] = {1, 2, 3, 4, 5, 99};

// The box reaches 1 unit from its centre in each direction. Make passes a centre at y = 1, so the
// volume spans y = 0 to 2 and a player standing on the floor is inside it.
CyclesTestLevelTrigger& AddTrigger(engine::world& s, std::int32_t number, vec3 at) {
    engine::object& o = s.create_object("Trigger" + std::to_string(number));
    o.transform().set_position(at);
    auto& box = o.add_component<engine::box_collider>();
    box.size = vec3{2};
    box.is_trigger = true;
    auto& trigger = o.add_component<CyclesTestLevelTrigger>();
    trigger.LevelNumber = number;
    return trigger;
}

// BotCycleTests goes on last, when the "points" and "BotWrapper" children already exist. Bots
// stand 4 units apart along x, so bot 0 is at x = -12 and bot 3 at x = 0.
BotCycleTests& AddCircuitBot(engine::world& s, int index, const CircuitLayout& layout) {
    engine::object& o = s.create_object("CycleBot" + std::to_string(index));
    const vec3 at{-12.0f + 4.0f * static_cast<float>(index), 0, 0};
    o.transform().set_position(at);
    engine::object& points = s.create_object("points", &o);
    // The factor k + 1 puts the first point one step ahead of the bot and not under it: with three
    // waypoints they lie at z = 3, 6 and 9. The bot's own position is added because the points are
    // placed in world space.
    for (int k = 0; k < layout.waypoints; ++k)
        s.create_object("point" + std::to_string(k), &points)
            .transform()
            .set_position(at + vec3{0, 0, kWaypointStep * static_cast<float>(k + 1)});
    engine::object& wrapper = s.create_object("BotWrapper", &o);
    wrapper.add_component<engine::animator>();
    wrapper.add_component<engine::outline>();
    // Without walkingBots the wrapper has no agent at all, so code run against such a layout must
    // cope with its absence.
    if (layout.walkingBots) {
        auto& agent = wrapper.add_component<engine::nav_agent>();
        agent.set_radius(0.3f);
        agent.set_speed(6);
        agent.set_acceleration(40);
    }
    return o.add_component<BotCycleTests>();
}

// The guard bots share the name "Guard", so tests tell them apart through the guards vector, by
// index. The child name "GuardModel" is what ShotEvent searches for; rename both together.
BotSecurity& AddGuardBot(engine::world& s, vec3 at) {
    engine::object& o = s.create_object("Guard");
    o.transform().set_position(at);
    auto& guard = o.add_component<BotSecurity>();
    s.create_object("shootSound", &o).add_component<engine::audio_source>(TestClip(0.2f));
    engine::object& model = s.create_object("GuardModel", &o);
    model.add_component<engine::animator>();
    model.add_component<BotAnimations>();
    // The effect must not start by itself, or a test could not tell a shot from the level's start.
    model.add_component<engine::particle_system>().settings.play_on_awake = false;
    return guard;
}

engine::ui::text& AddLabel(engine::world& s, const char* name) {
    return s.create_object(name).add_component<engine::ui::text>();
}

}  // namespace

// A test may call this several times. The member pointers are then replaced, so references taken
// from an earlier level must be fetched again.
void CircuitTest::Make(const CircuitLayout& layout) {
    // The mode is static and outlives a level. It is written before Build, so components already
    // find it while they are created, and on each call, so the mode of the previous test does not
    // linger.
    Player::PlayerIsSecurity = layout.guardMode;
    // The two vectors grow by push_back; without clearing, a second call would leave the old
    // level's pointers in front. The arrays need no such step because they are overwritten by
    // index.
    bots.clear();
    guards.clear();
    Build(
        [&](engine::world& s) {
            AddFloor(s);
            contestant = &AddContestant(s, vec3{0, 0, -20});
            s.create_object("CameraRoot", contestant);
            guard = &AddGuardPlayer(s, vec3{0, 0, 30});
            order = &AddKillOrder(s);

            engine::object& o = s.create_object("CycleTestLevelController");
            level = &o.add_component<CycleTestLevelController>();
            level->triggerEnterSound = &s.create_object("enterSound", &o).add_component<engine::audio_source>(TestClip(0.5f));
            level->SuccessSound = &s.create_object("successSound", &o).add_component<engine::audio_source>(TestClip(0.5f));
            // These are addresses of the controller's own handles, in the order of
            // kTriggerNumbers, so that one loop can create a trigger and wire it.
            engine::handle<engine::object>* slots[] = {&level->TriggerTest1, &level->TriggerTest2, &level->TriggerTest3,
                                                       &level->TriggerTest4, &level->TriggerTest5, &level->FinalTrigger};
            for (std::size_t i = 0; i < triggers.size(); ++i) {
                // The triggers stand at x = 0, 10, 20, 30, 40 and 50, the last being the finish.
                triggers[i] = &AddTrigger(s, kTriggerNumbers[i], vec3{10.0f * static_cast<float>(i), 1, -10});
                *slots[i] = &triggers[i]->object();
            }
            for (std::size_t i = 0; i < stations.size(); ++i) {
                stations[i] = &s.create_object("Station" + std::to_string(i + 1));
                // Stations begin switched off, so one found active was opened during the test.
                stations[i]->set_active(false);
            }
            // Each trigger knows all five stations; which one it opens is therefore decided by its
            // LevelNumber and not by the wiring.
            for (CyclesTestLevelTrigger* t : triggers) {
                t->MemoryStation = stations[0];
                t->StoneStation = stations[1];
                t->ClickerStation = stations[2];
                t->NumbersStation = stations[3];
                t->EnvelopeStation = stations[4];
            }

            startPlace = &s.create_object("userPlaceStartLevel");
            startPlace->transform().set_position_and_rotation(vec3{-5, 0, -15}, engine::euler(vec3{0, 90, 0}));
            endPlace = &s.create_object("userPlaceEndGames");
            endPlace->transform().set_position_and_rotation(vec3{30, 0, 50}, engine::euler(vec3{0, -90, 0}));
            circle = &s.create_object("Circle.003");
            engine::object& area = s.create_object("PlaceToBotsAfterCircle");
            area.transform().set_position(vec3{30, 1, 40});
            area.add_component<engine::mesh_renderer>(engine::shapes::box(vec3{4, 2, 6}));
            if (layout.labels) {
                minutes = &AddLabel(s, "minutes");
                seconds = &AddLabel(s, "seconds");
            } else {
                // Without labels both pointers are set to null explicitly, since they could still
                // hold those of an earlier level.
                minutes = seconds = nullptr;
            }
            s.create_object("DemoControls").add_component<DemoMenu>();
            engine::object& stickObject = s.create_object("Joystick");
            stick = &stickObject.add_component<engine::floating_joystick>();
            stickObject.add_component<FloatingJoystickPlayer>();

            for (int i = 0; i < layout.bots; ++i) bots.push_back(&AddCircuitBot(s, i, layout));
            for (int i = 0; i < layout.guards; ++i)
                guards.push_back(&AddGuardBot(s, vec3{-10.0f + 6.0f * static_cast<float>(i), 0, 20}));
        },
        layout.seed);
    Step();
}

std::array<bool, 6> CircuitTest::OpenTriggers() const {
    std::array<bool, 6> open{};
    for (std::size_t i = 0; i < triggers.size(); ++i) open[i] = triggers[i]->object().active_self();
    return open;
}

// The event goes through the model's animation_events component, the route a real clip would take.
// ASSERT_TRUE leaves only this helper when dispatch reports false; the calling test carries on
// with a recorded failure.
void CircuitTest::ShotEvent(BotSecurity& guard) {
    engine::object& model = *guard.object().find_child("GuardModel");
    engine::animation_event e;
    e.function = "ShowShootEffect";
    ASSERT_TRUE(model.get_component<engine::animation_events>()->dispatch(e));
}

// The planned wait at the current point minus the time already stood there: an entry of 5 with
// stayTimer at 1.5 gives 3.5. The result turns negative once the wait is overrun, and
// currentPointIndex must be a valid index into timeToTest.
float CircuitTest::WaitLeft(const BotCycleTests& bot) {
    return static_cast<float>(bot.timeToTest[static_cast<std::size_t>(bot.currentPointIndex)]) - bot.stayTimer;
}

Player& CircuitTest::ContestantPlayer() const { return *contestant->get_component<Player>(); }
Player& CircuitTest::GuardPlayer() const { return *guard->get_component<Player>(); }

}  // namespace cycle_test
