/*
 * Dresses a bot at each enable by drawing a cap, wings and a colour swatch, then applying
 * whichever draws succeeded. The three steps are independent, except that the colour comes last
 * because its early returns end the method.
 */
#include "challenge/bots/BotRandomSkin.h"

#include "platform/render/mesh_renderer.h"

engine::object* BotRandomSkin::DrawChild(engine::object* parent) {
    if (!parent || parent->child_count() == 0) return nullptr;
    // The upper bound is exclusive: three children give 0, 1 or 2.
    const int index = random().range(0, static_cast<int>(parent->child_count()));
    return parent->child(static_cast<std::size_t>(index));
}

void BotRandomSkin::Show(engine::handle<engine::object>& shown, engine::object& pick) {
    // Hiding comes first because the same child may be drawn twice running; the other order would
    // leave it switched off.
    if (engine::object* earlier = shown.get()) earlier->set_active(false);
    pick.set_active(true);
    shown = &pick;
}

void BotRandomSkin::on_enable() {
    engine::object* cap = DrawChild(CapsArr.get());
    engine::object* wings = DrawChild(WingsArr.get());
    engine::object* swatch = DrawChild(MaterialsArr.get());
    // Only a new draw replaces an earlier pick: an emptied list leaves the bot as it was.
    if (cap) Show(ShownCap, *cap);
    if (wings) Show(ShownWings, *wings);

    if (!swatch) return;
    const auto* source = swatch->get_component<engine::mesh_renderer>();
    if (!source || !source->shared_material()) return;
    const engine::material_ptr body = source->shared_material()->clone();
    for (const auto& h : DetailsForMaterialView)
        if (engine::object* part = h.get())
            if (auto* renderer = part->get_component<engine::mesh_renderer>()) renderer->set_material(body);
}
