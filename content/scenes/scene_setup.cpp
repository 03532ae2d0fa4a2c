/*
 * Gives a world's render settings and its particle collisions a probe each, a callback that
 * answers from that world's physics raycasts. Both cast against the default layers and turn the
 * physics hit into the small result type their caller expects, or nullopt for a miss. The
 * callbacks hold the world by reference, so they must not run after it is gone.
 */
#include "content/scenes/scene_setup.h"

#include <optional>

#include "platform/physics/physics_world.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_collisions.h"
#include "platform/render/render_settings.h"

namespace content {

void UsePhysicsForShadows(engine::world& w) {
    engine::render_settings::of(w).probe = [&w](engine::vec3 from,
                                                float maxDistance) -> std::optional<engine::ground_hit> {
        auto hit = engine::physics_world::of(w).raycast(from, -engine::vec3_up, maxDistance,
                                                       engine::default_raycast_layers, false);
        if (!hit) return std::nullopt;
        return engine::ground_hit{hit->point, hit->normal};
    };
}

void UsePhysicsForParticles(engine::world& w) {
    engine::particle_collisions::of(w).probe = [&w](engine::vec3 from,
                                                   engine::vec3 to) -> std::optional<engine::particle_hit> {
        const engine::vec3 step = to - from;
        const float length = glm::length(step);
        // The negated comparison turns away a NaN length as well as a near-zero one, which the
        // division below could not take.
        if (!(length > 1e-6f)) return std::nullopt;
        auto hit = engine::physics_world::of(w).raycast(from, step / length, length, engine::default_raycast_layers,
                                                       false);
        if (!hit) return std::nullopt;
        return engine::particle_hit{&hit->collider->object(), hit->point};
    };
}

}  // namespace content
