#include "content/scenes/scene_setup.h"

#include <optional>

#include "platform/physics/physics_world.h"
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

}  // namespace content
