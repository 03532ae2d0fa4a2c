#pragma once
// The clicker station's envelope: its object has a collider that takes pointer presses. A press
// fires its own animator's trigger "click1" or "click2" (even chance) and counts one press on the
// first active EnvelopeGameController. Without either, that step is skipped.

#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/physics/pointer_listener.h"

class EnvelopeGameController;

class EnvelopeBlueForClicker : public engine::component, public engine::pointer_listener {
public:
    /// Taken at the start.
    engine::handle<engine::animator> _animator;
    engine::handle<EnvelopeGameController> _envelopeGameController;

    void start() override;
    void on_pointer_down() override;
};
