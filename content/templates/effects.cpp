/*
 * Builds a one-shot particle burst as a child of a gun, so the flash follows every movement of the
 * weapon and fires from the same spot on it.
 */
#include "content/templates/effects.h"

#include "platform/render/particle_system.h"

namespace content {

engine::object& AddMuzzleFlash(engine::world& w, engine::object& gun, float offset) {
    engine::object& flash = w.create_object("MuzzleFlash", &gun);
    flash.transform().set_local_position({0, 0, offset});
    auto& ps = flash.add_component<engine::particle_system>();
    engine::particle_settings& s = ps.settings;
    s.duration = 0.1f;
    s.looping = false;
    s.play_on_awake = false;
    s.start_lifetime = {0.06f, 0.1f};
    s.start_speed = {1, 3};
    s.start_size = {0.15f, 0.3f};
    s.start_color = {1.0f, 0.85f, 0.4f, 1};
    // No steady stream: the 8 particles released at time 0 are the whole flash, and the
    // longest-lived is gone 0.1 s later.
    s.rate_over_time = 0;
    s.bursts = {{0, 8}};
    s.cone_angle = 15;
    s.size_over_life = true;
    return flash;
}

}  // namespace content
