/*
 * Setting an opacity clamps it, with either infinity stored as 0 like NaN.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void canvas_group::set_alpha(float a) { alpha_ = std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : 0.0f; }

}  // namespace engine::ui
