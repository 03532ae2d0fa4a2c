/*
 * Validates the settings of a ground shadow and computes how its opacity falls with height. A
 * refused value leaves the previous one in place, so the stored numbers stay finite and not
 * negative, which opacity_at() relies on.
 */
#include "platform/render/blob_shadow.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool usable(float v) {
    return std::isfinite(v) && v >= 0;
}
}  // namespace

void blob_shadow::set_size(float s) {
    if (usable(s))
        size_ = s;
    else
        logf("blob_shadow '", object().name(), "': size ", s, " refused");
}

void blob_shadow::set_opacity(float o) {
    // NaN has to be caught before the clamp, which would let it through; 1.5 is accepted and
    // becomes 1.
    if (std::isfinite(o))
        opacity_ = std::clamp(o, 0.0f, 1.0f);
    else
        logf("blob_shadow '", object().name(), "': opacity ", o, " refused");
}

void blob_shadow::set_fade_distance(float d) {
    if (usable(d))
        fade_ = d;
    else
        logf("blob_shadow '", object().name(), "': fade distance ", d, " refused");
}

void blob_shadow::set_max_distance(float d) {
    if (usable(d))
        max_distance_ = d;
    else
        logf("blob_shadow '", object().name(), "': max distance ", d, " refused");
}

float blob_shadow::opacity_at(float height) const {
    // A zero fade distance makes a hard step at the ground and avoids dividing by zero.
    if (fade_ <= 0)
        return height <= 0 ? opacity_ : 0.0f;
    // With opacity 0.6 and fade distance 4, height 1 gives 0.6 * 0.75 = 0.45, height 4 or more
    // gives 0, and a height below the ground gives the full 0.6.
    return opacity_ * std::clamp(1 - std::max(height, 0.0f) / fade_, 0.0f, 1.0f);
}

}  // namespace engine
