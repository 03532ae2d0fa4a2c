/*
 * Each late update looks the fighter up in the controller's two team lists and touches the ring
 * only when the side differs from the one last shown.
 */
#include "arena/TeamRing.h"

#include <algorithm>

#include "arena/AttackTrigger.h"
#include "arena/ItalianMemGameController.h"
#include "arena/WithHealth.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace {
bool Holds(const std::vector<engine::handle<WithHealth>>& list, const WithHealth* f) {
    return std::any_of(list.begin(), list.end(), [f](const auto& h) { return h.get() == f; });
}
}  // namespace

void TeamRing::start() {
    arena_ = world().find_component<ItalianMemGameController>();
    fighter_ = AttackTrigger::RootFighter(object());
}

void TeamRing::late_update() {
    const ItalianMemGameController* a = arena_.get();
    const WithHealth* f = fighter_.get();
    engine::mesh_renderer* r = ring.get();
    if (!a || !f || !r) return;
    const int side = Holds(a->RedTeamBots, f) ? 1 : Holds(a->BlueTeamBots, f) ? 2 : 0;
    // `shown_` starts at -1, which matches no side, so the first pass always applies a state and
    // hides the ring of a fighter without a team.
    if (side == shown_) return;
    shown_ = side;
    r->object().set_active(side != 0);
    if (side != 0 && !r->materials().empty()) {
        const engine::vec4 c = side == 1 ? Red : Blue;
        r->materials().front()->set_color(c);
        // The glow is the same colour at 60%, so red's 0.92 becomes 0.552.
        r->materials().front()->set_color(engine::material::emission_property, c * 0.6f);
    }
}
