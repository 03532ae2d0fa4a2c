#include "content/register.h"

#include "content/scenes/scenes.h"
#include "content/templates/templates.h"
#include "content/templates/player_template.h"

namespace content {

/// "PlayerTest", the player sandbox (content/scenes/player_test.cpp).
void build_player_test(engine::world& w);

void register_content(engine::world& w) {
    register_templates(w);
    register_player_templates(w);
    w.register_scene(boot_scene, build_boot);
    w.register_scene("MenuMain", build_menu_main);
    w.register_scene("PlayerTest", build_player_test);
}

}  // namespace content
