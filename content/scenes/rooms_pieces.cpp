/*
 * Builds the parts of the rooms level: a room with its shell, door, lamp, label and triggers, then
 * the bots, the disco ball, the door button and the round report. AddRoom poses the room object
 * first, because Upright reads its position to lay the other parts out in an untilted frame, while
 * the door stays in the tilted one and turns about its Z. The button and the report hold on to the
 * level's controller, so it has to exist before them and outlive them.
 */
#include "content/scenes/rooms_pieces.h"

#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "challenge/rooms/BotRoomLevel.h"
#include "challenge/rooms/KeepTurning.h"
#include "challenge/rooms/RoomDoorCollider.h"
#include "challenge/rooms/RoomItem.h"
#include "challenge/rooms/RoomItemCollider.h"
#include "challenge/rooms/RoomsGameController.h"
#include "challenge/rooms/RoundReport.h"
#include "content/kit/scene_kit.h"
#include "content/templates/bot_templates.h"
#include "content/templates/ui_parts.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/world_text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shapes.h"
#include "player/UpLift.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;

constexpr float kHalf = room_inner_size * 0.5f;
constexpr float kWallHeight = 2.6f;
constexpr float kWallThickness = 0.3f;
constexpr float kDoorWidth = 1.8f;
constexpr float kDoorHeight = 2.3f;
constexpr float kDoorThickness = 0.12f;
// Half a wall thickness beyond the inner edge, which puts the wall's inner face exactly at -kHalf.
// The door panel, lamp, label and DoorZone are all placed from this value.
constexpr float kFrontZ = -(kHalf + kWallThickness * 0.5f);  // the front wall's middle plane
// The door's closed pose turns its panel 52.35 degrees off the room object's X axis; this turn
// lines the panel up with the front wall.
constexpr float kDoorLineUp = 52.35f;

engine::material_ptr Grey(engine::world& w) { return kit::Material(w, "Material.022", {0.46f, 0.47f, 0.5f, 1}); }
engine::material_ptr Purple(engine::world& w) {
    return kit::Material(w, "Material.022 1", {0.56f, 0.22f, 0.78f, 1}, 0.25f);
}

engine::mat4 At(vec3 offset) { return glm::translate(engine::mat4{1.0f}, offset); }

// A direct child of the room laid out in the room's upright frame: `offset` is along the room's
// own right, up and back (the doorway at -Z).
engine::object& Upright(engine::world& w, engine::object& room, const std::string& name, vec3 offset,
                        engine::quat facing) {
    engine::object& o = w.create_object(name, &room);
    // World position and rotation are set, not local ones, which cancels the room object's own
    // tilt. With a facing of -90, the offset {0, 0, -1} becomes {1, 0, 0}: the doorway of a room
    // on the west side looks east.
    o.transform().set_position(room.transform().position() + facing * offset);
    o.transform().set_rotation(facing);
    return o;
}

void AddWall(engine::world& w, engine::object& shell, const std::string& name, vec3 center, vec3 size) {
    kit::AddBlock(w, name, size, kit::Material(w, "RoomWall", {0.93f, 0.9f, 0.84f, 1}),
                  {.position = center, .parent = &shell}, kit::Nav::obstacle)
        .set_layer(UpLift::NotClimbableLayer);  // rooms are entered by their doors only
}

void AddShell(engine::world& w, engine::object& shell) {
    const float h = kWallHeight, t = kWallThickness, y = kWallHeight * 0.5f;
    const float outer = room_inner_size + 2 * t;
    // The back wall and the front pieces reach the outer width and so fill the corners; the side
    // walls cover the inner length only, so no two walls overlap.
    AddWall(w, shell, "BackWall", {0, y, kHalf + t * 0.5f}, {outer, h, t});
    AddWall(w, shell, "LeftWall", {-(kHalf + t * 0.5f), y, 0}, {t, h, room_inner_size});
    AddWall(w, shell, "RightWall", {kHalf + t * 0.5f, y, 0}, {t, h, room_inner_size});
    const float side = (outer - kDoorWidth) * 0.5f;
    // Each front piece runs from 0.9 off the middle to the outer edge: its centre is 0.9 + side /
    // 2 and its half width side / 2. That leaves the 1.8 wide doorway between them.
    AddWall(w, shell, "FrontLeft", {-(kDoorWidth + side) * 0.5f, y, kFrontZ}, {side, h, t});
    AddWall(w, shell, "FrontRight", {(kDoorWidth + side) * 0.5f, y, kFrontZ}, {side, h, t});
    // The lintel: drawn, not walked under by the nav mesh's reckoning (it is above head height).
    kit::AddShape(w, "Lintel", engine::shapes::box({kDoorWidth, h - kDoorHeight, t}),
                  kit::Material(w, "RoomWall", {0.93f, 0.9f, 0.84f, 1}),
                  {.position = {0, (kDoorHeight + h) * 0.5f, kFrontZ}, .parent = &shell});
    // Raised 0.015 above the room's base, since the yard's ground has its top at the same height
    // and two coplanar surfaces would flicker.
    kit::AddShape(w, "Floor", engine::shapes::plane({room_inner_size, room_inner_size}),
                  kit::Material(w, "RoomFloor", {0.35f, 0.62f, 0.6f, 1}), {.position = {0, 0.015f, 0}, .parent = &shell});
}

engine::object& AddTrigger(engine::object& o, vec3 size) {
    auto& box = o.add_component<engine::box_collider>();
    box.size = size;
    box.is_trigger = true;
    return o;
}

}  // namespace

RoomItem& AddRoom(engine::world& w, int n, vec3 floor, float facing) {
    const engine::quat upright = engine::euler(0, facing, 0);
    engine::object& room = w.create_object("Room " + std::to_string(n));
    room.transform().set_position(floor);
    // The door's poses turn it about the room object's Z: that axis points up here.
    room.transform().set_rotation(engine::euler(0, facing + kDoorLineUp, 0) * engine::euler(-90, 0, 0));

    AddShell(w, Upright(w, room, "Shell", vec3{0}, upright));

    // The panel in the door's own frame: width along X, height along Z (up), across Y; the
    // closed pose puts it in the doorway, the open one 97 degrees round, in the left wall.
    engine::object& door = w.create_object("door", &room);
    // The room's tilt points local Y out through the doorway, so -kFrontZ is a positive distance.
    // The centre at half height puts the panel's foot on the floor. The door's origin stays near
    // the room's middle, so a turn carries the panel round the room at wall distance instead of
    // swinging it on a hinge at its edge.
    const vec3 panelAt{0, -kFrontZ, kDoorHeight * 0.5f};
    // The 0.04 taken off the width leaves a gap of 0.02 on either side of the closed panel.
    const vec3 panel{kDoorWidth - 0.04f, kDoorThickness, kDoorHeight};
    door.add_component<engine::mesh_renderer>(engine::shapes::combine({{engine::shapes::box(panel), At(panelAt)}}),
                                              Purple(w));
    door.set_layer(UpLift::NotClimbableLayer);
    // The collider repeats the size and offset baked into the mesh, so what blocks the way turns
    // together with what is drawn. Change both through panel and panelAt.
    auto& solid = door.add_component<engine::box_collider>();
    solid.size = panel;
    solid.center = panelAt;
    // Every door starts open (RoomItem's open pose).
    door.transform().set_local_euler_angles({0, 0, 44.552223f});
    // The open turn of 44.55 degrees lies 96.9 from the closed one at -52.35, which is what
    // carries the panel from the front wall to the left wall.
    door.transform().set_local_position({-0.04241007f, -0.018158378f, 0.00053325173f});

    engine::object& lamp = Upright(w, room, "lamp", {0, kWallHeight + 0.3f, kFrontZ - 0.1f}, upright);
    lamp.add_component<engine::mesh_renderer>(engine::shapes::sphere(0.22f, 18, 12),
                                              kit::Material(w, "RoomLamp", {1.0f, 0.86f, 0.35f, 1}, 2.0f));

    engine::object& label = Upright(w, room, "label", {0, kWallHeight + 0.95f, kFrontZ - 0.1f}, upright);
    auto& text = label.add_component<engine::world_text>("0");
    text.set_size(0.8f);
    text.set_color({1, 1, 1, 1});

    // Two units high from the floor up. Moved 0.1 towards the back, the box ends 0.25 short of the
    // front wall's inner face but only 0.05 short of the back wall's.
    AddTrigger(Upright(w, room, "Volume", {0, 1, 0.1f}, upright), {room_inner_size - 0.3f, 2, room_inner_size - 0.3f})
        .add_component<RoomItemCollider>();
    // Centred on the front wall and 2.4 deep, so it reaches 1.2 to either side of the wall's
    // middle plane: the door can be used from inside and outside. It therefore overlaps Volume.
    AddTrigger(Upright(w, room, "DoorZone", {0, 1, kFrontZ}, upright), {kDoorWidth + 0.4f, 2, 2.4f})
        .add_component<RoomDoorCollider>();

    auto& item = room.add_component<RoomItem>();
    // Set after add_component returns, so code that runs while the component is being added can't
    // count on these materials.
    item.GreyMaterialDoor = Grey(w);
    item.PurpleMaterialDoor = Purple(w);
    return item;
}

engine::object& AddRoomBot(engine::world& w, int n, vec3 feet) {
    engine::object& bot = AddWalkingContestant(w, "RoomBot " + std::to_string(n), feet, 0);
    bot.add_component<BotRoomLevel>();
    return bot;
}

engine::object& AddDiscoBall(engine::world& w, vec3 at) {
    engine::object& ball = w.create_object("RotationObj");
    ball.transform().set_position(at);
    ball.add_component<engine::mesh_renderer>(engine::shapes::sphere(1.1f, 12, 8),
                                              kit::Material(w, "DiscoBall", {0.85f, 0.88f, 0.95f, 1}, 0.6f));
    // Mirror tiles: a ring of coloured facets that catch the eye as the ball turns.
    const vec4 colors[] = {{1, 0.3f, 0.6f, 1}, {0.3f, 0.8f, 1, 1}, {1, 0.9f, 0.3f, 1}, {0.5f, 1, 0.5f, 1}};
    for (int i = 0; i < 12; ++i) {
        engine::object& tile = w.create_object("Facet", &ball);
        const float yaw = 30.0f * static_cast<float>(i);
        tile.transform().set_local_rotation(engine::euler(0, yaw, 0));
        // The same yaw turns the facet and its offset, so its thin side always points outwards:
        // facet 3, at 90 degrees, sits at x = 1.08. Its outer face is at 1.08 + 0.03 = 1.11, just
        // proud of the 1.1 ball.
        tile.transform().set_local_position(engine::euler(0, yaw, 0) * vec3{0, 0, 1.08f});
        const std::string name = "DiscoFacet" + std::to_string(i % 4);
        tile.add_component<engine::mesh_renderer>(engine::shapes::box({0.35f, 0.35f, 0.06f}),
                                                  kit::Material(w, name, colors[i % 4], 1.5f));
    }
    ball.add_component<KeepTurning>();
    engine::object& cord = w.create_object("DiscoCord", &ball);
    // Five long and centred 3.5 up, the cord runs from 1 to 6 above the ball's centre, so its
    // lower end is hidden inside the ball.
    cord.transform().set_local_position(vec3{0, 3.5f, 0});
    cord.add_component<engine::mesh_renderer>(engine::shapes::cylinder(0.04f, 5, 6),
                                              kit::Material(w, "DiscoCord", {0.15f, 0.15f, 0.17f, 1}));
    return ball;
}

void AddDoorButton(engine::world& w, engine::object& canvas, RoomsGameController& level) {
    engine::object& panel = w.create_object("DoorButtons", &canvas);
    Place(panel, {0.5f, 0}, {0, 150}, {360, 76});
    engine::object& button = w.create_object("DoorButton", &panel);
    Fill(button);
    button.add_component<engine::ui::image>(palette::accent, engine::ui::rounded_rect_sprite(18));
    button.add_component<engine::ui::button>();
    // The callback holds the controller by reference, and the fields set below are plain pointers
    // the other way, so neither side keeps the other alive.
    OnClick(button, level, [&level] { level.OnClickToggleDoor(); });
    engine::object& openLook =
        AddLabel(w, button, "OpenLook", {"Open the door (E)", "Открыть дверь (E)", "Kapıyı aç (E)"}, {360, 76}, 30);
    engine::object& closeLook =
        AddLabel(w, button, "CloseLook", {"Close the door (E)", "Закрыть дверь (E)", "Kapıyı kapat (E)"}, {360, 76}, 30);
    Fill(openLook);
    Fill(closeLook);
    // Doors start open, so the "close" look is the one left on for the first time the panel is
    // shown.
    openLook.set_active(false);
    panel.set_active(false);
    level.buttonsTriggerButtonUI = &panel;
    level.buttonsTriggerButtonOpenUI = &openLook;
    level.buttonsTriggerButtonCloseUI = &closeLook;
}

void AddRoundReport(engine::world& w, RoomsGameController& level) {
    w.create_object("RoomsReport").add_component<RoundReport>().level = &level;
}

}  // namespace content
