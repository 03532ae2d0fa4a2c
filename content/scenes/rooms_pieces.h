#pragma once
// The door rooms' own pieces: a room with its walls, door, lamp, label and volumes, the room bots,
// the spinning disco ball of the dance phase and the door button on screen.

#include <string>

#include "platform/core/world.h"

class RoomItem;
class RoomsGameController;

namespace content {

/// Inside size of a room, units (square, open at the top so the camera sees in).
inline constexpr float room_inner_size = 4.0f;

/// A room "Room <n>" centred on `floor` (the middle of its floor), its doorway facing `facing`
/// (yaw in degrees; 0 faces -Z). The room object is turned so that the door's own poses swing
/// it about the vertical: closed it fills the doorway, open it lies in the left wall. Its
/// direct children: "Shell" (walls, solid and on the nav mesh as obstacles, and the room's floor
/// tile), "door" (the panel with its solid collider), "lamp" (a glowing bulb over the doorway),
/// "label" (the bots-inside count over the doorway, read from the dance floor), "Volume" (the
/// room volume) and "DoorZone" (the door zone, straddling the doorway). The door materials are the
/// level's shared grey and purple ones.
RoomItem& AddRoom(engine::world& w, int n, engine::vec3 floor, float facing);

/// A room contestant "RoomBot <n>" (tag "Bot") at `feet`: the contestant figure, a nav agent
/// (radius 0.4), a kinematic body with a solid box collider on the feet, `BotGlassesLevel` for
/// its walking and `BotRoomLevel`.
engine::object& AddRoomBot(engine::world& w, int n, engine::vec3 feet);

/// The disco ball "RotationObj" hanging at `at`: a mirrored ball that keeps turning, with its
/// cord (a child, so that it goes when the ball is hidden).
engine::object& AddDiscoBall(engine::world& w, engine::vec3 at);

/// The door button under `canvas`: the hidden panel "DoorButtons" holding the button
/// "DoorButton" (click: the controller's OnClickToggleDoor) and its two looks "OpenLook" and
/// "CloseLook" (the captions "Open the door (E)" and "Close the door (E)"). Sets the controller's
/// three references; the "close" look shows first, as every door starts open.
void AddDoorButton(engine::world& w, engine::object& canvas, RoomsGameController& level);

/// The object "RoomsReport": logs what a rooms phase comes to, for whoever reads the log. While
/// the timer runs, each door that closes on somebody ("Room 4 closed: 2 bots, 2 places"); at the judgement,
/// the rooms that hold their players exactly ("Room 4 holds 2 of 2"); and each bot that dies
/// ("RoomBot 7 is out").
void AddRoundReport(engine::world& w, RoomsGameController& level);

}  // namespace content
