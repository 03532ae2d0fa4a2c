/*
 * Installs a handler that turns a press into a camera ray for the physics world. It captures
 * nothing and looks up the camera and screen size at each press, so changes to either count
 * immediately.
 */
#include "platform/physics/scene_presses.h"

#include "platform/input/input_state.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"

namespace engine {

void enable_scene_presses(world& w) {
    ui::event_system::of(w).on_scene_press = [](world& at, vec2 pixel) {
        const camera* cam = camera::current(at);
        if (!cam) return;
        const vec2 screen = input_state::of(at).screen_size();
        physics_world::of(at).pointer_down(
            cam->screen_point_to_ray(pixel, static_cast<int>(screen.x), static_cast<int>(screen.y)));
    };
}

}  // namespace engine
