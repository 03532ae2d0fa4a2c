/*
 * Compares contact normals with the object's own down axis and latches the flag at the first
 * match.
 */
#include "platform/kit/ceiling_detector.h"

namespace engine {

void ceiling_detector::check(const collision& c) {
    const vec3 down = -transform().up();
    for (const contact_point& p : c.contacts)
        if (angle(p.normal, down) < ceiling_angle_limit) {
            hit_ceiling_ = true;
            return;
        }
}

}  // namespace engine
