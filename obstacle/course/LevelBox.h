#pragma once
// A level box: two colliders (the wall and the activation volume) that are always switched
// together, on by ActivateLevelBox and off by DisableLevelBox. Unset colliders are skipped.

#include "platform/core/world.h"
#include "platform/physics/collider.h"

class LevelBox : public engine::component {
public:
    engine::handle<engine::collider> LevelBoxCollider;
    engine::handle<engine::collider> ActivateLevelTrigger;

    void ActivateLevelBox() { SetCollidersEnabled(true); }
    void DisableLevelBox() { SetCollidersEnabled(false); }

private:
    void SetCollidersEnabled(bool on);
};
