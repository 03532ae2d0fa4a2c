/*
 * Refreshes the blob shadow's size and opacity in frames where a ray along the object's own down
 * axis, which tilts with it, hits something.
 */
#include "player/ShadowController.h"

#include "platform/physics/physics_world.h"
#include "platform/render/blob_shadow.h"

void ShadowController::late_update() {
    engine::blob_shadow* decal = DecalShadow.get();
    if (!decal) return;
    const engine::vec3 down = engine::normalized(-transform().up());
    // A zero direction can't be cast along.
    if (down == engine::vec3{0} || _rayDistance < 0) return;
    if (!engine::physics_world::of(world()).raycast(transform().position(), down, static_cast<float>(_rayDistance),
                                                    IgnoreLayer))
        return;
    decal->set_size(ShadowSize.x);
    decal->set_opacity(fadeScale);
}
