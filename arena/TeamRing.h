#pragma once
// The coloured ring under a fighter that shows its side in the fight: red or blue while the
// fighter is in that team's list, hidden otherwise (free time, the user without a team).

#include "platform/core/world.h"

namespace engine {
class mesh_renderer;
}
class ItalianMemGameController;
class WithHealth;

class TeamRing : public engine::component {
public:
    static constexpr engine::vec4 Red{0.92f, 0.18f, 0.2f, 1};
    static constexpr engine::vec4 Blue{0.15f, 0.4f, 0.95f, 1};

    engine::handle<engine::mesh_renderer> ring;

    void start() override;
    void late_update() override;

private:
    engine::handle<ItalianMemGameController> arena_;
    engine::handle<WithHealth> fighter_;
    int shown_ = -1;  // 0 none, 1 red, 2 blue
};
