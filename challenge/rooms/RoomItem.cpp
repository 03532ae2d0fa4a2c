/*
 * Holds a room's state and applies door changes to the scene. OpenDoor and CloseDoor snap the door
 * between two fixed poses, record the result in `doorClosed` and refresh the controller's shared
 * button looks; the toggle and the delayed close go through them. The counters are only stored
 * here: the room volume and the round controller change them and call the setters to show the
 * result.
 */
#include "challenge/rooms/RoomItem.h"

#include <string>

#include "challenge/rooms/RoomsGameController.h"
#include "platform/input/input_state.h"
#include "platform/render/mesh_renderer.h"

namespace {
constexpr float kCloseDelay = 0.5f;

// Door poses relative to the door's parent, fitted to the door model.
constexpr engine::vec3 kOpenEulers{0, 0, 44.552223f};
constexpr engine::vec3 kOpenPosition{-0.04241007f, -0.018158378f, 0.00053325173f};
// 307.65 degrees equals -52.35, so the closed pose lies about 96.9 degrees from the open one
// around z.
constexpr engine::vec3 kClosedEulers{1.2311767e-5f, -1.3661756e-5f, 307.65222f};
constexpr engine::vec3 kClosedPosition{0.00271f, -0.00177f, 0.0005f};

constexpr const char* kGreyName = "Material.022";
constexpr const char* kPurpleName = "Material.022 1";
}  // namespace

void RoomItem::start() {
    BotsInRoomText = object().get_component_in_children<engine::world_text>();
    // Must follow the label lookup, since it writes through that handle.
    SetBotInRoomAmount(0);
    if (!GreyMaterialDoor) GreyMaterialDoor = engine::material::create(kGreyName, {0.45f, 0.45f, 0.45f, 1});
    if (!PurpleMaterialDoor) PurpleMaterialDoor = engine::material::create(kPurpleName, {0.55f, 0.2f, 0.75f, 1});
    if (engine::object* c = world().find("RoomsGameController"))
        _RoomsGameController = c->get_component<RoomsGameController>();
    lampGO = object().find_child("lamp");
    for (engine::object* child : object().children())
        if (child->name().find("door") != std::string::npos) doorGO = child;
    if (!doorGO) engine::logf("RoomItem '", object().name(), "': no child named like \"door\"");
}

void RoomItem::update() {
    if (engine::input_state::of(world()).get_key_down(engine::key_code::b)) ToggleRoomDoor();
}

void RoomItem::OpenDoor() {
    // The flag changes even when there is no door model, so code that reads `doorClosed` still
    // sees the room as open.
    doorClosed = false;
    if (engine::object* door = doorGO.get()) {
        door->transform().set_local_euler_angles(kOpenEulers);
        door->transform().set_local_position(kOpenPosition);
    }
    ShowButtonLooks(false);
}

void RoomItem::CloseDoor() {
    // Leaves before the flag, the pose and the buttons are touched, so a refused close changes
    // nothing. A delayed close meets this test when it fires, not when it is scheduled.
    if (forceOpenDoor) return;
    doorClosed = true;
    if (engine::object* door = doorGO.get()) {
        door->transform().set_local_euler_angles(kClosedEulers);
        door->transform().set_local_position(kClosedPosition);
    }
    ShowButtonLooks(true);
}

// With `forceOpenDoor` set, an open door stays open, because the closing branch is refused in
// CloseDoor.
void RoomItem::ToggleRoomDoor() {
    if (doorClosed)
        OpenDoor();
    else
        CloseDoor();
}

void RoomItem::CloseDoorInvoke() { invoke(&RoomItem::CloseDoor, kCloseDelay); }

void RoomItem::SetGreyMaterialDoor() { SetDoorMaterial(GreyMaterialDoor); }

void RoomItem::SetPurpleMaterialDoor() { SetDoorMaterial(PurpleMaterialDoor); }

void RoomItem::SetDoorMaterial(const engine::material_ptr& m) {
    engine::object* door = doorGO.get();
    engine::mesh_renderer* r = door ? door->get_component<engine::mesh_renderer>() : nullptr;
    if (!r || !m) return;
    // Edits a copy of the list and hands it back whole, which keeps the slots after the first. A
    // renderer without materials gets its first slot here.
    std::vector<engine::material_ptr> list = r->materials();
    if (list.empty())
        list.push_back(m);
    else
        list.front() = m;
    r->set_materials(std::move(list));
}

void RoomItem::SetBotInRoomAmount(std::int32_t amountBots) {
    if (engine::world_text* t = BotsInRoomText.get()) t->set_text(std::to_string(amountBots));
}

// The button offers the opposite of the door's state: after a close the "open" look is on and the
// "close" look off. All rooms share these two objects, so the last door to change decides what
// they show.
void RoomItem::ShowButtonLooks(bool closed) {
    RoomsGameController* c = _RoomsGameController.get();
    if (!c) return;
    if (engine::object* open = c->buttonsTriggerButtonOpenUI.get()) open->set_active(closed);
    if (engine::object* close = c->buttonsTriggerButtonCloseUI.get()) close->set_active(!closed);
}
