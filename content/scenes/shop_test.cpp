// "ShopTest": a sandbox of the hub's shop entries (content/templates/meta_entries.h) in a small lit
// room, without the hub's plaza and player.

#include "content/kit/scene_kit.h"
#include "content/scenes/scene_setup.h"
#include "content/scenes/scenes.h"
#include "content/templates/meta_entries.h"
#include "content/templates/ui_parts.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"

namespace content {

void build_shop_test(engine::world& w) {
    add_persistent_services(w);
    engine::object& sun = w.create_object("Directional Light");
    sun.transform().set_rotation(engine::euler(50, -30, 0));
    sun.add_component<engine::directional_light>();
    kit::AddBlock(w, "Ground", {30, 1, 30}, {0.35f, 0.4f, 0.5f, 1}, {.position = {0, -0.5f, 0}});
    engine::object& eye = w.create_object("Main Camera");
    eye.transform().set_position({0, 6, -12});
    eye.transform().look_at({0, 0, 0});
    eye.add_component<engine::camera>();

    engine::object& canvas = AddScreenCanvas(w, "SandboxCanvas", 3);
    AddMetaEntries(w, canvas, {20, -20});
}

}  // namespace content
