#include "content/scenes/scenes.h"
#include "shell/LoadSceneOnStart.h"

namespace content {

void build_boot(engine::world& w) {
    add_persistent_services(w);
    w.create_object("BootLoader").add_component<LoadSceneOnStart>().SceneName = "MenuMain";
}

}  // namespace content
