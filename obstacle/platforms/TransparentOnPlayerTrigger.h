#pragma once
// A vanishing block. When a collider whose root is tagged "Player" enters its trigger volume and
// no fade-out is running, the block fades out in steps of `SleepStep` seconds (alpha lowered by
// SleepStep / HideTime per step, from the lower of 1 and each material's alpha), then its solid
// mesh collider goes off for 2 s and it fades back in, solid again from the first fade-in step.
// An entry during the fade-in starts a new fade-out and ends the fade-in. Fading writes the
// materials' "_BaseColor" (the colour drawn once set). Empty material slots are skipped. Without a
// renderer it fades nothing; without a mesh collider nothing is switched.

#include <vector>

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/material.h"

class TransparentOnPlayerTrigger : public engine::component, public engine::contact_listener {
public:
    /// Seconds of the fade-out.
    float HideTime = 1;
    /// Seconds between two fade steps.
    float SleepStep = 0.1f;
    /// The renderer's own material instances, taken when it starts.
    std::vector<engine::material_ptr> materials;
    /// A fade-out is running or the block is gone.
    bool blockIsHidden = false;
    /// Alpha change per step: SleepStep / HideTime (1 when that is not a positive number).
    float alphaDecrement = 0.1f;
    engine::handle<engine::mesh_collider> meshCollider;

    void start() override;
    void on_trigger_enter(engine::collider& other) override;

    engine::routine HideBlock();
    engine::routine ShowBlock();

private:
    void Paint(float alpha);
};
