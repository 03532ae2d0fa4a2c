#pragma once
// A one-shot zone: the first collider tagged "Player" to enter it lowers `ObjectUsing` by 2.5
// units, after which the zone switches itself off. A zone switched off, or without an object to
// lower, does nothing.

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class ActionGreenZone : public engine::component, public engine::contact_listener {
public:
    engine::handle<engine::object> ObjectUsing;
    /// The zone has acted.
    bool TriggerActive = false;

    void on_trigger_enter(engine::collider& other) override;
};
