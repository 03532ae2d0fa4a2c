#pragma once
// Keeps the blob shadow under the character: every frame, after the updates, a ray straight down
// from its object (`_rayDistance` units, on the layers of `IgnoreLayer`) looks for ground; on a
// hit the decal takes `ShadowSize` (its x is the disc's diameter) and `fadeScale` (its opacity).
// On a miss the decal keeps the values of the last hit. Without a decal nothing happens.

#include "platform/core/world.h"
#include "platform/physics/physics_types.h"

namespace engine {
class blob_shadow;
}

class ShadowController : public engine::component {
public:
    engine::handle<engine::blob_shadow> DecalShadow;
    engine::layer_mask IgnoreLayer = engine::default_raycast_layers;
    int _rayDistance = 50;
    engine::vec3 ShadowSize{1};
    float fadeScale = 0.6f;

    void late_update() override;
};
