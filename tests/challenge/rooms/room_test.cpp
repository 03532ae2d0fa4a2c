// The rooms themselves: door poses and looks, the forced-open door, the keys B and E and the door
// button, and the room volume's counting and self-closing.

#include "challenge/rooms/BotRoomLevel.h"
#include "challenge/rooms/RoomDoorCollider.h"
#include "challenge/rooms/RoomItem.h"
#include "challenge/rooms/RoomsGameController.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/world_text.h"
#include "tests/challenge/rooms/rooms_fixture.h"

namespace rooms_test {
namespace {

using engine::vec3;

constexpr int kKeyB = 98;
constexpr int kKeyE = 101;

bool Near(vec3 a, vec3 b) { return engine::distance(a, b) < 1e-5f; }

std::string Label(const RoomItem& room) { return room.BotsInRoomText->text(); }

bool LampOn(const RoomItem& room) { return room.lampGO->active_self(); }

engine::material_ptr DoorMaterial(const RoomItem& room, std::size_t slot) {
    return room.doorGO->get_component<engine::mesh_renderer>()->shared_materials().at(slot);
}

TEST_F(RoomsTest, DoorsTakeTheirPosesShowTheButtonLookAndStayOpenWhileForced) {
    Make({.rooms = 3, .bots = 0});
    Run(0.2f);
    RoomItem& room = *rooms[0];
    EXPECT_EQ(room.doorGO->name(), "door");
    EXPECT_EQ(Label(room), "0");

    room.CloseDoor();
    EXPECT_TRUE(room.doorClosed);
    EXPECT_TRUE(Near(room.doorGO->transform().local_position(), vec3{0.00271f, -0.00177f, 0.0005f}));
    EXPECT_TRUE(openLook->active_self());
    EXPECT_FALSE(closeLook->active_self());
    room.OpenDoor();
    EXPECT_FALSE(room.doorClosed);
    EXPECT_TRUE(Near(room.doorGO->transform().local_position(), vec3{-0.04241007f, -0.018158378f, 0.00053325173f}));
    EXPECT_NEAR(room.doorGO->transform().local_euler_angles().z, 44.552223f, 1e-3f);
    EXPECT_FALSE(openLook->active_self());
    EXPECT_TRUE(closeLook->active_self());

    // Only the first material slot changes colour.
    const engine::material_ptr handle = DoorMaterial(room, 1);
    room.SetGreyMaterialDoor();
    EXPECT_EQ(DoorMaterial(room, 0), room.GreyMaterialDoor);
    EXPECT_EQ(DoorMaterial(room, 0)->name(), "Material.022");
    EXPECT_EQ(DoorMaterial(room, 1), handle);

    room.forceOpenDoor = true;
    room.CloseDoor();
    room.CloseDoorInvoke();
    Run(0.7f);
    EXPECT_FALSE(room.doorClosed);

    // One press of B toggles every door that may move, each room on its own.
    rooms[1]->CloseDoor();
    PressKey(kKeyB);
    Step();
    ReleaseKey(kKeyB);
    Step();
    EXPECT_FALSE(rooms[0]->doorClosed);
    EXPECT_FALSE(rooms[1]->doorClosed);
    EXPECT_TRUE(rooms[2]->doorClosed);
}

TEST_F(RoomsTest, TheVolumeCountsBotsAndClosesTheRoomTheyFill) {
    Make({.rooms = 2, .bots = 3});
    Run(0.2f);
    RoomItem& room = *rooms[0];
    room.AmountPlaceInRoom = 2;

    MoveInto(bots[0]->object(), room);
    Step(2);
    EXPECT_EQ(room.AmountBotsInRoom, 1);
    EXPECT_EQ(Label(room), "1");
    EXPECT_EQ(bots[0]->RoomItem.get(), &room);
    EXPECT_TRUE(LampOn(room));

    MoveInto(bots[1]->object(), room);
    Step(2);
    EXPECT_EQ(DoorMaterial(room, 0), room.GreyMaterialDoor);
    EXPECT_FALSE(LampOn(room));
    EXPECT_FALSE(room.doorClosed);
    // A bot that comes in before the door shuts still gets in and overcrowds the room.
    MoveInto(bots[2]->object(), room);
    Step(2);
    EXPECT_EQ(room.AmountBotsInRoom, 3);
    EXPECT_FALSE(room.doorClosed);
    Run(0.4f);
    EXPECT_TRUE(room.doorClosed);

    MoveOut(bots[0]->object());
    Step(2);
    EXPECT_EQ(room.AmountBotsInRoom, 2);
    EXPECT_EQ(Label(room), "2");
    EXPECT_FALSE(bots[0]->RoomItem);

    // After a reset the count cannot go below 0 when bots that were inside leave.
    room.AmountBotsInRoom = 0;
    MoveOut(bots[1]->object());
    MoveOut(bots[2]->object());
    Step(2);
    EXPECT_EQ(room.AmountBotsInRoom, 0);
    EXPECT_EQ(Label(room), "0");
}

TEST_F(RoomsTest, ThePlayerLeavingARoomWithoutBotsDuringTheDanceClosesIt) {
    Make({.rooms = 2, .bots = 0});
    Run(1.0f);
    RoomItem& room = *rooms[1];
    MoveInto(*contestant, room);
    Step(3);
    // The player's entry alone runs no close test, although 0 bots match the 0 places.
    EXPECT_TRUE(room.PlayerInside);
    EXPECT_TRUE(LampOn(room));
    MoveOut(*contestant);
    Step(2);
    EXPECT_FALSE(room.PlayerInside);
    EXPECT_FALSE(LampOn(room));
    EXPECT_EQ(DoorMaterial(room, 0), room.GreyMaterialDoor);
    EXPECT_FALSE(room.doorClosed);
    Run(0.5f);
    EXPECT_TRUE(room.doorClosed);
    EXPECT_FALSE(rooms[0]->doorClosed);
}

TEST_F(RoomsTest, DoorZonesToggleTheirDoorByKeyEOrByTheButton) {
    Make({.rooms = 2, .bots = 0});
    Run(1.0f);
    RoomItem& room = *rooms[0];
    level->OnClickToggleDoor();
    EXPECT_FALSE(pressSound->is_playing());
    EXPECT_FALSE(room.doorClosed);

    contestant->transform().set_position(room.transform().position() + vec3{0, 0.1f, -2.5f});
    Step(2);
    auto* zone = room.object().find_child("DoorZone")->get_component<RoomDoorCollider>();
    EXPECT_TRUE(zone->PlayerInside);
    EXPECT_TRUE(buttonPanel->active_self());
    EXPECT_EQ(level->_RoomDoorCollider.get(), zone);

    // E acts when it is released, and silently.
    PressKey(kKeyE);
    Step();
    EXPECT_FALSE(room.doorClosed);
    ReleaseKey(kKeyE);
    Step();
    EXPECT_TRUE(room.doorClosed);
    EXPECT_FALSE(pressSound->is_playing());
    level->OnClickToggleDoor();
    EXPECT_FALSE(room.doorClosed);
    EXPECT_TRUE(pressSound->is_playing());

    // A second zone over the first: leaving it forgets the zone the player still stands in.
    engine::object& other = *rooms[1]->object().find_child("DoorZone");
    other.transform().set_position(zone->transform().position());
    Step(2);
    EXPECT_EQ(level->_RoomDoorCollider.get(), other.get_component<RoomDoorCollider>());
    other.transform().set_position(vec3{-20, 1, 30});
    Step(2);
    EXPECT_FALSE(level->_RoomDoorCollider);
    EXPECT_FALSE(buttonPanel->active_self());
    EXPECT_TRUE(zone->PlayerInside);
    level->OnClickToggleDoor();
    EXPECT_FALSE(room.doorClosed);
    EXPECT_FALSE(rooms[1]->doorClosed);
}

}  // namespace
}  // namespace rooms_test
