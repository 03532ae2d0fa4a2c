#pragma once
// One button of the memory station, on either panel: its object has a mesh renderer and a
// collider that takes pointer presses. A press on a player's button (`isForPlayer`) flashes it and
// hands its `number` to the station; a press on a display button does nothing. A flash shows the
// station's `ClickedMaterial` for 0.3 s, then `BasicMaterial` again.

#include <cstdint>

#include "platform/core/world.h"
#include "platform/physics/pointer_listener.h"

namespace engine {
class mesh_renderer;
}
class PurpleGameButtonsController;

class PurpleGameButtonsPlayer : public engine::component, public engine::pointer_listener {
public:
    /// The button's own renderer and the station on "PurpleGameButtonsController", taken at the start.
    engine::handle<engine::mesh_renderer> _meshRenderer;
    engine::handle<::PurpleGameButtonsController> PurpleGameButtonsController;
    /// 0 to 8, compared with the sequence. Set in the scene.
    std::int32_t number = 0;
    /// True on the player's panel. Set in the scene.
    bool isForPlayer = false;

    void start() override;
    void on_pointer_down() override;

    void ShowPressEffect();
    void SetClickedColor();
    void SetBasicColor();
};
