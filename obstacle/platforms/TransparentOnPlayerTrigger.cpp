/*
 * Fades a block with two coroutines: an entry starts HideBlock, which ends by starting ShowBlock.
 * They coordinate through blockIsHidden, set by HideBlock and cleared by ShowBlock, so a fade-in
 * that finds it set again gives way to the new fade-out.
 */
#include "obstacle/platforms/TransparentOnPlayerTrigger.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_renderer.h"

namespace {
constexpr std::string_view kColor = "_BaseColor";
constexpr float kGoneSeconds = 2;
constexpr float kFadeOutEnd = -0.1f;

engine::vec4 ColorOf(const engine::material& m) {
    return m.has_property(kColor) ? m.get_color(kColor) : m.color();
}
}  // namespace

void TransparentOnPlayerTrigger::start() {
    if (auto* renderer = object().get_component<engine::mesh_renderer>()) materials = renderer->materials();
    meshCollider = object().get_component<engine::mesh_collider>();
    alphaDecrement = (1 / HideTime) / (1 / SleepStep);
    // The negated comparison also catches NaN, and a HideTime of 0 gives infinity. A step of 0 or
    // less would keep the fade-out loop from ever ending.
    if (!(alphaDecrement > 0) || !std::isfinite(alphaDecrement)) {
        engine::logf("TransparentOnPlayerTrigger ", object().path(), ": HideTime and SleepStep must be positive; fading in one step");
        alphaDecrement = 1;
    }
}

void TransparentOnPlayerTrigger::on_trigger_enter(engine::collider& other) {
    if (!other.object().root().compare_tag("Player") || blockIsHidden) return;
    start_routine(HideBlock());
}

void TransparentOnPlayerTrigger::Paint(float alpha) {
    for (const auto& m : materials) {
        if (!m) continue;  // an empty slot draws nothing and has nothing to fade
        engine::vec4 c = ColorOf(*m);
        c.a = alpha;
        m->set_color(kColor, c);
    }
}

engine::routine TransparentOnPlayerTrigger::HideBlock() {
    blockIsHidden = true;
    float alpha = 1;
    do {
        for (const auto& m : materials) {
            if (!m) continue;
            // alpha is shared by all materials, so the most transparent one pulls the rest down:
            // with alphas 1 and 0.5 and a step of 0.1, both are painted 0.4 on the second pass.
            alpha = std::min(alpha, ColorOf(*m).a);
            engine::vec4 c = ColorOf(*m);
            c.a = alpha;
            m->set_color(kColor, c);
        }
        co_await engine::wait_seconds{SleepStep};
        // With SleepStep 0.25 and HideTime 1 the passes paint 1, 0.75, 0.5, 0.25 and 0; the next
        // value, -0.25, ends the loop.
        alpha -= alphaDecrement;
    } while (alpha >= kFadeOutEnd);
    if (engine::mesh_collider* solid = meshCollider.get()) solid->set_enabled(false);
    co_await engine::wait_seconds{kGoneSeconds};
    start_routine(ShowBlock());
}

engine::routine TransparentOnPlayerTrigger::ShowBlock() {
    // Cleared before the first wait so that an entry during the fade-in is accepted.
    blockIsHidden = false;
    if (engine::mesh_collider* solid = meshCollider.get()) solid->set_enabled(true);
    float alpha = 0;
    while (alpha < 1) {
        // A new HideBlock may have started during the wait; without this check both routines would
        // write the colours in turn.
        if (blockIsHidden) co_return;
        Paint(alpha);
        co_await engine::wait_seconds{SleepStep};
        alpha += alphaDecrement;
    }
    // The steps stop short of 1; the block ends fully opaque.
    if (!blockIsHidden) Paint(1);
}
