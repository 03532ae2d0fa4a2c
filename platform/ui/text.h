#pragma once
// A text label (UTF-8; the font has Latin, Cyrillic and Turkish glyphs). Drawn with the shared
// font atlas at `font_size` canvas units per em, in `color`, aligned inside its rectangle.
// With `wrap`, lines break at spaces to fit the rectangle's width (a word wider than the
// rectangle stays whole); text never clips. Switching the component off hides it.

#include <string>
#include <vector>

#include "platform/render/font_atlas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

struct glyph_box {
    rect area;  // canvas space
    rect uv;    // atlas coordinates at area.min and area.max
};

class text : public graphic {
public:
    text() = default;
    explicit text(std::string initial) : value_(std::move(initial)) {}

    const std::string& get() const { return value_; }
    void set(std::string v) { value_ = std::move(v); }

    float font_size() const { return font_size_; }
    /// Refused with a log line unless positive and finite.
    void set_font_size(float units);
    alignment align = alignment::middle_center;
    bool wrap = true;

    /// The glyphs over `where` (the label's placement), or none when the font is missing.
    std::vector<glyph_box> glyphs(const font_atlas& font, const placement& where) const;
    /// Unscaled size the text needs: one line per paragraph, or wrapped at `wrap_width` when given.
    vec2 preferred_size(const font_atlas& font, float wrap_width = 0) const;

private:
    const text_layout& layout(const font_atlas& font, float wrap_width) const;

    std::string value_;
    float font_size_ = 32;

    mutable text_layout layout_;
    mutable std::string laid_out_;
    mutable float laid_out_width_ = -1, laid_out_size_ = -1;
    mutable text_align laid_out_align_ = text_align::left;
    mutable const font_atlas* laid_out_font_ = nullptr;
};

}  // namespace engine::ui
