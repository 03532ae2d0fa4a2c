/*
 * Builds the test level from plain objects and then drives it by moving bodies and raising key
 * events. Make fills the world through the builder given to Build, keeps raw pointers to what the
 * tests read, and runs one frame. The movers and key helpers only change state, so a test has to
 * step the world before it checks a reaction. Each Make starts a new level and refills the
 * pointers, which is how one test can loop over many seeds.
 */
#include "tests/challenge/rooms/rooms_fixture.h"

#include <string>

#include "challenge/bots/BotSecurity.h"
#include "challenge/glass_bridge/BotGlassesLevel.h"
#include "challenge/rooms/BotRoomLevel.h"
#include "challenge/rooms/RoomDoorCollider.h"
#include "challenge/rooms/RoomItem.h"
#include "challenge/rooms/RoomItemCollider.h"
#include "challenge/rooms/RoomsGameController.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input_state.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/outline.h"
#include "platform/render/world_text.h"
#include "platform/ui/text.h"
#include "player/Player.h"

namespace rooms_test {

using engine::vec3;
using namespace challenge_test;

namespace {

// Rooms fill rows of eight: room 9 has i % 8 = 1 and i / 8 = 1, so it stands at x = 16, z = 20.
RoomItem& AddRoom(engine::world& w, int i) {
    engine::object& o = w.create_object("Room" + std::to_string(i));
    o.transform().set_position(
        vec3{12.0f + 4.0f * static_cast<float>(i % 8), 0, 12.0f + 8.0f * static_cast<float>(i / 8)});
    // The door: the last child named like "door" is taken; an earlier one must not be.
    w.create_object("doorFrame", &o);
    engine::object& door = w.create_object("door", &o);
    // Two slots are needed because the tests check that a recolour replaces slot 0 and leaves slot
    // 1 alone.
    door.add_component<engine::mesh_renderer>(engine::shapes::box(vec3{1, 2, 0.1f}),
                                              engine::material::create("wood", engine::vec4{0.5f, 0.3f, 0.1f, 1}))
        .set_materials({engine::material::create("wood"), engine::material::create("handle")});
    w.create_object("lamp", &o);
    w.create_object("label", &o).add_component<engine::world_text>("?");

    // Centred at height 1 and 2 high, the volume spans y = 0 to 2 above the room's origin. At 3
    // wide with rooms 4 apart, neighbouring volumes keep a gap of 1, so a body at one room's
    // centre is not in the next.
    engine::object& volume = w.create_object("Volume", &o);
    volume.transform().set_local_position(vec3{0, 1, 0});
    auto& box = volume.add_component<engine::box_collider>();
    box.size = vec3{3, 2, 3};
    box.is_trigger = true;
    volume.add_component<RoomItemCollider>();

    // The zone covers z = -3 to -2 from the room's origin and the volume ends at -1.5, so the two
    // triggers do not overlap.
    engine::object& zone = w.create_object("DoorZone", &o);
    zone.transform().set_local_position(vec3{0, 1, -2.5f});
    auto& zoneBox = zone.add_component<engine::box_collider>();
    zoneBox.size = vec3{2, 2, 1};
    zoneBox.is_trigger = true;
    zone.add_component<RoomDoorCollider>();
    // Added last, when the door, lamp, label and both triggers already exist under the room.
    return o.add_component<RoomItem>();
}

// Bots stand five to a row, 2 apart: bot 7 has i % 5 = 2 and i / 5 = 1, so it starts at x = 0, z =
// -2. Up to 30 bots fit the dance area this way.
BotRoomLevel& AddRoomBot(engine::world& w, int i) {
    engine::object& o = w.create_object("RoomBot" + std::to_string(i));
    o.set_tag("Bot");
    o.transform().set_position(
        vec3{-4.0f + 2.0f * static_cast<float>(i % 5), 0, -4.0f + 2.0f * static_cast<float>(i / 5)});
    o.add_component<engine::rigid_body>().is_kinematic = true;
    auto& box = o.add_component<engine::box_collider>();
    box.size = vec3{0.8f, 1.8f, 0.8f};
    // Half the height of 1.8, so the object's origin is at the bot's feet.
    box.center = vec3{0, 0.9f, 0};
    o.add_component<engine::nav_agent>().set_radius(0.4f);
    engine::object& model = w.create_object("Model", &o);
    model.add_component<engine::animator>();
    model.add_component<engine::outline>();
    o.add_component<BotGlassesLevel>();
    return o.add_component<BotRoomLevel>();
}

BotSecurity& AddGuardBot(engine::world& w, int i) {
    engine::object& o = w.create_object("Guard" + std::to_string(i));
    o.transform().set_position(vec3{-20.0f + 4.0f * static_cast<float>(i), 0, 40});
    w.create_object("Model", &o).add_component<engine::animator>();
    w.create_object("shootSound", &o).add_component<engine::audio_source>(TestClip(0.3f));
    return o.add_component<BotSecurity>();
}

engine::ui::text& AddLabel(engine::world& w, const char* name, engine::object* parent = nullptr) {
    return w.create_object(name, parent).add_component<engine::ui::text>();
}

}  // namespace

// The mode flag is static and outlives a level, so it is set on every call, before anything is
// built. The lists are emptied too, or rooms[0] would still be a room of the previous level.
void RoomsTest::Make(const LevelSpec& spec) {
    Player::PlayerIsSecurity = spec.guardMode;
    rooms.clear();
    bots.clear();
    guards.clear();
    Build(
        [&](engine::world& s) {
            AddFloor(s);
            engine::object& area = s.create_object("RandomPosCollider");
            // A flat box of 12 by 12 around the origin gives the bounds -6 to 6 that the dance
            // checks rely on.
            area.add_component<engine::mesh_renderer>(engine::shapes::box(vec3{12, 0, 12}));
            contestant = &AddContestant(s, vec3{0, 0, 20});
            guard = &AddGuardPlayer(s, vec3{0, 0, 25});
            AddKillOrder(s);

            engine::object& o = s.create_object("RoomsGameController");
            level = &o.add_component<RoomsGameController>();
            timerObj = &s.create_object("timer");
            minutesLabel = &AddLabel(s, "minutes", timerObj);
            secondsLabel = &AddLabel(s, "seconds", timerObj);
            placesLabel = &AddLabel(s, "AmountPlaceInRoom");
            rotationObj = &s.create_object("RotationObj");
            for (const char* name : {"roomsSound", "actionSound", "pipSound"})
                s.create_object(name).add_component<engine::audio_source>(TestClip(0.5f));
            pressSound = &s.create_object("pressSound").add_component<engine::audio_source>(TestClip(0.5f));
            buttonPanel = &s.create_object("DoorButtons");
            level->buttonsTriggerButtonUI = buttonPanel;
            openLook = &s.create_object("OpenLook", buttonPanel);
            closeLook = &s.create_object("CloseLook", buttonPanel);
            level->buttonsTriggerButtonOpenUI = openLook;
            level->buttonsTriggerButtonCloseUI = closeLook;
            // The panel starts hidden. Tests read the looks through active_self, their own flag,
            // so they can be checked while the panel is off.
            buttonPanel->set_active(false);
            s.create_object("RestartOnTriggerCube");

            for (int i = 0; i < spec.rooms; ++i) rooms.push_back(&AddRoom(s, i));
            for (int i = 0; i < spec.bots; ++i) bots.push_back(&AddRoomBot(s, i));
            for (int i = 0; i < spec.guards; ++i) guards.push_back(&AddGuardBot(s, i));
        },
        spec.seed);
    Step();
}

// The agent is switched off first so that it does not steer the bot away from the spot. The
// contestant has no agent, hence the null test. The height of 0.1 lies inside the volume, which
// begins at the floor.
void RoomsTest::MoveInto(engine::object& o, const RoomItem& room) {
    if (auto* a = o.get_component<engine::nav_agent>()) a->set_enabled(false);
    o.transform().set_position(room.transform().position() + vec3{0, 0.1f, 0});
}

void RoomsTest::MoveOut(engine::object& o) {
    if (auto* a = o.get_component<engine::nav_agent>()) a->set_enabled(false);
    o.transform().set_position(vec3{-20, 0.1f, -20});
}

void RoomsTest::PressKey(int code) { engine::input_state::of(*w).key_down(static_cast<engine::key_code>(code)); }

void RoomsTest::ReleaseKey(int code) { engine::input_state::of(*w).key_up(static_cast<engine::key_code>(code)); }

Player& RoomsTest::ContestantPlayer() const { return *contestant->get_component<Player>(); }

Player& RoomsTest::GuardPlayer() const { return *guard->get_component<Player>(); }

// The limit of 20 s leaves slack over the longest dance of 16 s. A failed ASSERT here leaves only
// this helper, so the calling test runs on.
void RoomsTest::RunToRoomsPhase() {
    ASSERT_TRUE(RunUntil([this] { return level->timerActive; }, 20));
}

}  // namespace rooms_test
