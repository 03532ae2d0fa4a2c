#pragma once
// The two volumes that switch a LevelBox: a collider tagged "Player" entering an
// ActivateLevelBoxTrigger switches its box on, one entering a DisableLevelBoxWall switches it off.

#include "obstacle/course/LevelBox.h"
#include "platform/physics/contact_listener.h"

class ActivateLevelBoxTrigger : public engine::component, public engine::contact_listener {
public:
    engine::handle<::LevelBox> LevelBox;
    void on_trigger_enter(engine::collider& other) override;
};

class DisableLevelBoxWall : public engine::component, public engine::contact_listener {
public:
    engine::handle<::LevelBox> LevelBox;
    void on_trigger_enter(engine::collider& other) override;
};
