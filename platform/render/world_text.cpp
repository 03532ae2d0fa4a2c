/*
 * Refuses bad label sizes and keeps a computed layout until the text, alignment or font changes.
 */
#include "platform/render/world_text.h"

#include <cmath>

namespace engine {

void world_text::set_size(float metres) {
    if (std::isfinite(metres) && metres >= 0)
        size_ = metres;
    else
        logf("world_text '", object().name(), "': size ", metres, " refused");
}

const text_layout& world_text::layout(const font_atlas& font) const {
    // The font starts null, so the first call lays out; fonts are compared by address.
    if (laid_out_font_ != &font || laid_out_text_ != text_ || laid_out_align_ != align_) {
        layout_ = font.layout(text_, align_);
        laid_out_font_ = &font;
        laid_out_text_ = text_;
        laid_out_align_ = align_;
    }
    return layout_;
}

}  // namespace engine
