#pragma once
// Particle collisions. A particle system with `settings.collision` on tests every live particle's
// move of each frame against the world's probe; a particle that hits something dies at the hit,
// and every enabled component of the hit object that derives from particle_collision_listener
// hears `on_particle_collision` with the system's object, once per particle hit, after the
// frame's moves. Without a probe particles pass through everything.
//
//   class Player : public engine::component, public engine::particle_collision_listener {
//       void on_particle_collision(engine::object& emitter) override;
//   };
//
// The probe is installed by whoever knows the world's solids (the physics, in the game's scenes).

#include <functional>
#include <optional>

#include "platform/core/world.h"

namespace engine {

struct particle_hit {
    /// The object hit. Never null in a hit handed out by a probe.
    object* hit = nullptr;
    vec3 point{0};
};

/// The first thing on the segment from `from` to `to`, or nothing.
using particle_probe = std::function<std::optional<particle_hit>(vec3 from, vec3 to)>;

class particle_collision_listener {
public:
    virtual ~particle_collision_listener() = default;
    /// A particle of the system on `emitter` hit this object.
    virtual void on_particle_collision(object& emitter) = 0;
};

class particle_collisions {
public:
    particle_probe probe;

    /// The world's probe holder, attached on first use.
    static particle_collisions& of(world& w);
};

}  // namespace engine
