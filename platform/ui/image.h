#pragma once
// A coloured rectangle, optionally showing a sprite.
//   simple: the sprite stretched over the rectangle (a plain colour without a sprite);
//   sliced: the sprite's borders kept at their size (times `border_scale`) and its middle
//           stretched, for panels and buttons of any size; borders larger than the rectangle
//           shrink to fit;
//   filled: only the part `fill_amount` (0..1) of the rectangle, cut horizontally (from the left
//           or right), vertically (from the bottom or top) or radially around the centre,
//           starting at the middle of the `fill_start` edge and sweeping clockwise or not.

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace engine::ui {

enum class image_type { simple, sliced, filled };
enum class fill_method { horizontal, vertical, radial_360 };
enum class fill_origin { left, right, bottom, top };

class image : public graphic {
public:
    image() = default;
    explicit image(vec4 c, sprite_ptr s = nullptr) : sprite_(std::move(s)) { color = c; }

    const sprite_ptr& sprite() const { return sprite_; }
    void set_sprite(sprite_ptr s) { sprite_ = std::move(s); }

    image_type type = image_type::simple;
    fill_method fill = fill_method::horizontal;
    /// Horizontal fills use left/right, vertical ones bottom/top; radial fills start at any edge.
    fill_origin fill_start = fill_origin::left;
    bool fill_clockwise = true;
    float border_scale = 1;

    float fill_amount() const { return fill_amount_; }
    /// Clamped to [0, 1]; NaN is refused with a log line.
    void set_fill_amount(float amount);

private:
    sprite_ptr sprite_;
    float fill_amount_ = 1;
};

}  // namespace engine::ui
