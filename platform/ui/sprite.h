#pragma once
// A picture a UI image draws: RGBA8 pixels, top row first, shared and immutable once made.
// `border` (left, bottom, right, top, in pixels) marks the edges that a sliced image keeps
// unstretched; one sprite pixel is one canvas unit there.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine::ui {

class sprite;
using sprite_ptr = std::shared_ptr<const sprite>;

class sprite {
public:
    static constexpr int max_side = 4096;

    /// nullptr with a log line when a side is outside 1..max_side or the pixel count does not
    /// match. Border values are clamped to the picture (negative or NaN read as 0).
    static sprite_ptr create(int width, int height, std::vector<std::uint8_t> rgba, vec4 border = vec4{0},
                             std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    vec4 border() const { return border_; }
    const std::string& name() const { return name_; }

private:
    sprite() = default;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
    vec4 border_{0};
    std::string name_;
};

}  // namespace engine::ui
