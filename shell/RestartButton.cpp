#include "shell/RestartButton.h"

#include "platform/ui/button.h"
#include "shell/SceneManagerCustom.h"

void RestartButton::start() {
    auto* b = object().get_component<engine::ui::button>();
    if (!b) {
        engine::logf("RestartButton: no button on '", object().name(), "'");
        return;
    }
    b->on_click.add(*this, [this] { OnClickBtn(); });
}

void RestartButton::OnClickBtn() {
    // Kept objects come first in lookups, so this is the live loader whenever it is switched on.
    for (SceneManagerCustom* loader : world().find_components<SceneManagerCustom>())
        if (loader->is_active_and_enabled()) {
            loader->start_routine(loader->LoadSceneAsync(world().active_scene_name()));
            return;
        }
}
