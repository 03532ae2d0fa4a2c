/*
 * Registers the star burst, a one-shot particle effect, under its template name.
 */
#include "content/templates/course_parts.h"

#include "platform/render/particle_system.h"

namespace content {
namespace {

void BuildStarBurst(engine::object& root) {
    auto& ps = root.add_component<engine::particle_system>();
    engine::particle_settings& s = ps.settings;
    s.duration = 0.6f;
    s.looping = false;
    s.start_lifetime = {0.6f, 1.1f};
    s.start_speed = {3, 6};
    s.start_size = {0.15f, 0.35f};
    s.start_color = {1.0f, 0.86f, 0.3f, 1};
    s.gravity_modifier = 0.4f;
    s.rate_over_time = 0;
    // With a rate of 0, this single burst of 30 at time 0 is the whole effect. The last star dies
    // after at most 1.1 seconds, and the stop action then removes the object.
    s.bursts = {{0, 30}};
    s.cone_angle = 40;
    s.radius = 0.4f;
    s.color_over_life = true;
    s.size_over_life = true;
    s.size_over_life_end = 0.3f;
    s.stop_action = engine::stop_action::destroy;
}

}  // namespace

void register_course_templates(engine::world& w) { w.register_template(star_burst_template, BuildStarBurst); }

}  // namespace content
