/*
 * Steers an avatar by mouse and W, one frame per call: WalkToward measures the ground distance,
 * has TurnToward swing the view, and holds W only while the view is roughly on target.
 */
#include "tests/content/run/walk.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"

namespace run_test {

float TurnToward(Hands& hands, const engine::world& w, engine::vec3 from, engine::vec3 target) {
    const engine::camera* cam = engine::camera::current(w);
    // No camera to turn: 180 is over WalkToward's limit of 30, so W stays up.
    if (!cam) return 180;
    engine::vec3 view = cam->transform().forward();
    view.y = 0;
    engine::vec3 to = target - from;
    to.y = 0;
    if (engine::magnitude(view) < 1e-4f || engine::magnitude(to) < 1e-4f) return 0;
    // An error of 10 degrees gives 20 pixels; from 60 degrees on the cap of 120 holds.
    const float angle = engine::signed_angle(view, to, engine::vec3_up);
    // A couple of pixels per degree: the view closes in on the target over a few frames whatever
    // the look sensitivity.
    hands.Look({std::clamp(angle * 2.0f, -120.0f, 120.0f), 0});
    return angle;
}

bool WalkToward(Hands& hands, const engine::world& w, const engine::object& avatar, engine::vec3 target, float reach) {
    const engine::vec3 at = avatar.transform().position();
    const engine::vec3 flat{target.x - at.x, 0, target.z - at.z};
    if (engine::magnitude(flat) <= reach) {
        hands.Hold(engine::key_code::w, false);
        return true;
    }
    const float angle = TurnToward(hands, w, at, target);
    // At 30 degrees or more he turns on the spot.
    hands.Hold(engine::key_code::w, std::abs(angle) < 30);
    return false;
}

}  // namespace run_test
