#pragma once
// A font baked into one 8-bit coverage texture with stb_truetype: printable ASCII, Latin-1,
// Latin Extended-A (Turkish), Cyrillic and common punctuation. Text is laid out in em units
// (1 = the font size), x right and y up. Characters the atlas lacks show as U+FFFD; malformed
// UTF-8 bytes decode to U+FFFD.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

/// Code points of a UTF-8 string; each malformed sequence gives one U+FFFD.
std::u32string decode_utf8(std::string_view text);

enum class text_align { left, center, right };

struct glyph_quad {
    vec2 min{0}, max{0};        // em units
    vec2 uv_min{0}, uv_max{0};  // texture coordinates, v down the atlas
};

struct text_layout {
    std::vector<glyph_quad> quads;
    /// The block spans x in [0, size.x] and y in [-size.y, 0] (top line at the top).
    vec2 size{0};
};

class font_atlas {
public:
    static constexpr const char* default_font_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// Reads and bakes a TrueType file; nullptr with a log line when it cannot.
    static std::unique_ptr<font_atlas> load(const std::string& path, float pixel_height = 48);
    /// DejaVu Sans, baked on first use and kept for the process; nullptr (logged once) when missing.
    static const font_atlas* shared_default();

    /// Lays out `utf8`: '\n' starts a new line, lines aligned within the block.
    text_layout layout(std::string_view utf8, text_align align = text_align::center) const;
    bool has_glyph(char32_t c) const;
    float line_height() const { return line_height_; }

    int width() const { return width_; }
    int height() const { return height_; }
    /// The atlas's top `pixel_rows()` rows, `width()` bytes each: every glyph lies in them with
    /// the margin its filtered edges read; the rows below hold nothing and are left out.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    int pixel_rows() const { return rows_; }

    ~font_atlas();
    font_atlas(const font_atlas&) = delete;
    font_atlas& operator=(const font_atlas&) = delete;

private:
    font_atlas() = default;
    struct baked;
    struct glyph {
        vec2 min, max, uv_min, uv_max;
        float advance;
    };
    const glyph* find(char32_t c) const;

    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0, rows_ = 0;
    float line_height_ = 1.2f;
    float ascent_ = 0.8f;
    std::vector<std::pair<char32_t, glyph>> glyphs_;  // sorted by code point
};

}  // namespace engine
