#include "content/register.h"

#include "content/scenes/scenes.h"

namespace content {

void register_content(engine::world& w) {
    w.register_scene(boot_scene, build_boot);
    w.register_scene("MenuMain", build_menu_main);
}

}  // namespace content
