#pragma once
// Axis-aligned rectangles in canvas space (canvas units, origin at the canvas's bottom-left
// corner, y up), and the nine-way alignment that layout groups and labels share.

#include <algorithm>

#include "platform/core/math.h"

namespace engine::ui {

struct rect {
    vec2 min{0}, max{0};

    vec2 size() const { return max - min; }
    vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    /// Edges included; false for a rectangle with NaN corners.
    bool contains(vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// The overlap of two rectangles (empty, with max == min, when they do not meet).
    rect intersect(const rect& o) const {
        rect r{glm::max(min, o.min), glm::min(max, o.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
    bool operator==(const rect&) const = default;
};

/// Where content sits inside a box: rows upper/middle/lower, columns left/center/right.
enum class alignment {
    upper_left, upper_center, upper_right,
    middle_left, middle_center, middle_right,
    lower_left, lower_center, lower_right,
};

/// 0 (left), 0.5 (center) or 1 (right).
inline float horizontal_fraction(alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
/// 0 (lower), 0.5 (middle) or 1 (upper): the fraction measured from the bottom.
inline float vertical_fraction(alignment a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

/// Space kept free inside a box, in canvas units.
struct rect_offset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

}  // namespace engine::ui
