/*
 * Lays out a string and places its glyphs in an element's rectangle. Layout works in em units and
 * is cached on the component; preferred_size and glyphs both go through it and multiply by the
 * font size themselves. glyphs aligns the block in unscaled units and applies the element's scale
 * last.
 */
#include "platform/ui/text.h"

#include <cmath>

namespace engine::ui {
namespace {

text_align line_align(alignment a) {
    float h = horizontal_fraction(a);
    return h == 0 ? text_align::left : h == 1 ? text_align::right : text_align::center;
}

/// `value` with '\n' inserted where a line would grow wider than `width` (in em units).
std::string wrapped(const font_atlas& font, const std::string& value, float width) {
    std::string out;
    std::size_t start = 0;
    // The <= lets a final empty line through, so empty text and a trailing newline are handled as
    // well.
    while (start <= value.size()) {
        std::size_t end = value.find('\n', start);
        if (end == std::string::npos) end = value.size();
        std::string line;
        std::size_t word_start = start;
        while (word_start <= end) {
            std::size_t word_end = value.find(' ', word_start);
            if (word_end == std::string::npos || word_end > end) word_end = end;
            std::string word = value.substr(word_start, word_end - word_start);
            std::string candidate = line.empty() ? word : line + " " + word;
            // A line breaks only when it already holds a word, so a single word wider than the
            // limit stays whole on its own line.
            if (!line.empty() && font.layout(candidate, text_align::left).size.x > width) {
                out += line;
                out += '\n';
                line = word;
            } else {
                line = std::move(candidate);
            }
            word_start = word_end + 1;
        }
        out += line;
        if (end < value.size()) out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace

// Refusing zero and negative sizes matters to layout, which divides the wrap width by the font
// size.
void text::set_font_size(float units) {
    if (std::isfinite(units) && units > 0)
        font_size_ = units;
    else
        logf("text '", object().name(), "': font size ", units, " refused");
}

// The reference points at the cached layout, which a later call with different inputs overwrites.
// The font is compared by address.
const text_layout& text::layout(const font_atlas& font, float wrap_width) const {
    // 0 stands for no wrapping.
    float width = wrap && std::isfinite(wrap_width) && wrap_width > 0 ? wrap_width : 0;
    text_align a = line_align(align);
    if (laid_out_font_ != &font || laid_out_ != value_ || laid_out_width_ != width || laid_out_size_ != font_size_ ||
        laid_out_align_ != a) {
        bool breaks = width > 0 && value_.find(' ') != std::string::npos;
        // The wrap width is converted to em units: 300 units at font size 20 allow 15 em. Text
        // without a space has nowhere to break and skips wrapping.
        layout_ = font.layout(breaks ? wrapped(font, value_, width / font_size_) : value_, a);
        laid_out_font_ = &font;
        laid_out_ = value_;
        laid_out_width_ = width;
        laid_out_size_ = font_size_;
        laid_out_align_ = a;
    }
    return layout_;
}

vec2 text::preferred_size(const font_atlas& font, float wrap_width) const {
    return layout(font, wrap_width).size * font_size_;
}

std::vector<glyph_box> text::glyphs(const font_atlas& font, const placement& where) const {
    const vec2 S = where.size;
    const text_layout& l = layout(font, S.x);
    const float fs = font_size_;
    const vec2 block = l.size * fs;
    const float x0 = (S.x - block.x) * horizontal_fraction(align);
    // The height of the block's top edge. With 100 units of height, a 40 unit block and fraction
    // 0.5, it is 100 - 60 * 0.5 = 70, so the block fills 30..70.
    const float top = S.y - (S.y - block.y) * (1 - vertical_fraction(align));
    std::vector<glyph_box> out;
    out.reserve(l.quads.size());
    for (const glyph_quad& q : l.quads) {
        vec2 lo{x0 + q.min.x * fs, top + q.min.y * fs}, hi{x0 + q.max.x * fs, top + q.max.y * fs};
        out.push_back({{where.area.min + lo * where.scale, where.area.min + hi * where.scale}, {q.uv_min, q.uv_max}});
    }
    return out;
}

}  // namespace engine::ui
