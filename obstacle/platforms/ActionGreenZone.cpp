/*
 * Lowers the linked object once, then sets TriggerActive and disables the zone, both of which the
 * entry check tests before it acts.
 */
#include "obstacle/platforms/ActionGreenZone.h"

#include "platform/physics/collider.h"

void ActionGreenZone::on_trigger_enter(engine::collider& other) {
    if (!other.object().compare_tag("Player")) return;
    engine::object* lowered = ObjectUsing.get();
    const ActionGreenZone* zone = object().get_component<ActionGreenZone>();
    if (!lowered || !zone || !zone->enabled() || TriggerActive) return;
    lowered->transform().translate(engine::vec3{0, -2.5f, 0});
    TriggerActive = true;
    set_enabled(false);
}
