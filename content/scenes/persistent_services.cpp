#include "platform/anim/animator.h"
#include "content/scenes/scenes.h"
#include "shell/GameControllerDravikGame.h"
#include "shell/Language.h"
#include "shell/SceneManagerCustom.h"

namespace content {

void add_persistent_services(engine::world& w) {
    w.create_object("GameControllerDravikGame").add_component<GameControllerDravikGame>();

    engine::object& loader = w.create_object("SceneManager");
    loader.add_component<engine::animator>();
    loader.add_component<SceneManagerCustom>();

    w.create_object("Language").add_component<Language>();
}

}  // namespace content
