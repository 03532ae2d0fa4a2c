#pragma once
// An outline around every mesh renderer on the object and its children: the mesh is drawn
// again, pushed out along its smoothed normals by `width` pixels, showing only its back faces
// (an inverted hull) in a flat colour. The component's enabled switch shows or hides it.

#include <cmath>

#include "platform/core/world.h"

namespace engine {

class outline : public component {
public:
    vec4 color() const { return color_; }
    void set_color(vec4 c) { color_ = c; }
    float width() const { return width_; }
    /// Pixels; negative or non-finite values read as 0.
    void set_width(float px) { width_ = std::isfinite(px) && px > 0 ? px : 0.0f; }

private:
    vec4 color_{1, 1, 1, 1};
    float width_ = 2.0f;
};

}  // namespace engine
