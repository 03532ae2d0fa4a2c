#pragma once
// One glass pane of the bridge. Its object carries the solid collider that one stands on (the
// first collider that is not a trigger), the mesh renderer, a trigger volume over the pane that
// the bots walk into, and a child particle effect (the shards).
//
// Only the current tester counts in the trigger volume, and only on a pane of the pair under
// test: a real pane leads every bot there; a fake one takes the tester out of the crossing and,
// in contestant mode, breaks under it, or, in guard mode, cracks and holds it (failed) until the
// guard's shot. A body landing on the pane (a solid contact, or a character whose mover stands on
// it) breaks a fake pane in contestant mode; landing on the real pane of the active pair leads
// the bots on in both modes. Falling bots are not landings. Breaking is for good.

#include <optional>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

namespace engine {
class collider;
class mesh_renderer;
class mover;
}  // namespace engine
class GlassesLevelController;

class GlassesLevelPlatform : public engine::component, public engine::contact_listener {
public:
    /// One pane of each pair is made fake at the level's start; the other keeps the scene's value.
    bool isFakeGlass = false;
    /// The controller on the object "GlassesLevelController".
    engine::handle<GlassesLevelController> _glassesLevelController;

    void start() override;
    /// Watches the characters' movers for one that starts standing on this pane.
    void fixed_update() override;
    void on_trigger_enter(engine::collider& other) override;
    void on_collision_enter(const engine::collision& c) override;

    /// Breaks the pane if it is fake: collider and renderer off, shards, the break sound.
    void DestroyFakePlatform();
    /// The other pane of the active pair (empty when there is no active pair).
    GlassesLevelPlatform* GetPlatformPair() const;
    /// The index of the first pair that holds this pane, or none.
    std::optional<int> GetIndexPairPlatform() const;

    /// The solid collider one stands on (the first non-trigger collider here), or nullptr.
    engine::collider* MeshCollider() const;
    engine::mesh_renderer* MeshRenderer() const;
    /// The solid collider is switched off.
    bool IsBroken() const;
    /// Centre of the renderer's bounds (the object's position without a renderer).
    engine::vec3 Center() const;

    /// A body came down on the pane (`body` is its object, or a child of it).
    void OnBodyLanded(engine::object& body);

private:
    struct watched_mover {
        engine::handle<engine::mover> mover;
        bool standing = false;
    };
    std::vector<watched_mover> movers_;
    bool broken_ = false;
};
