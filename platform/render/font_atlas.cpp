/*
 * Bakes a fixed set of characters from a TrueType font into one bitmap and lays out UTF-8 text as
 * quads over it. load() packs the glyphs, converts their metrics to em units and sorts them by
 * code point, which find() needs for its binary search. layout() decodes the text, looks up each
 * character and places its quad, then aligns the lines. Because metrics are divided by the pixel
 * height, a layout does not depend on the size the font was baked at.
 */
#include "platform/render/font_atlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct code_range {
    char32_t first;
    int count;
};
// The ranges must not overlap, or a code point would get two entries. A character outside them is
// drawn with the fallback glyph even if the font has it.
constexpr code_range kRanges[] = {
    {0x20, 95},    // printable ASCII
    {0xA0, 224},   // Latin-1 supplement and Latin Extended-A (Turkish ç ğ ı İ ö ş ü)
    {0x400, 256},  // Cyrillic
    {0x2010, 24},  // dashes, quotes, bullet, ellipsis
    {0x20AC, 1},   // euro sign
    {0x20BA, 1},   // lira sign
    {0xFFFD, 1},   // replacement character
};

}  // namespace

// Never fails: each malformed piece becomes one replacement character. A sequence cut short
// consumes only the bytes that fitted, so decoding resumes at the byte that broke it and a valid
// character there is not lost.
std::u32string decode_utf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto byte = static_cast<unsigned char>(s[i]);
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For the bytes C3 A7, extra is 1, the
        // lead gives 3, and (3 << 6) | 0x27 is 0xE7, the letter ç.
        char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
        bool ok = true;
        int taken = 1;
        for (int k = 1; k <= extra; ++k) {
            std::size_t at = i + static_cast<std::size_t>(k);
            if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[at]) & 0x3F);
            ++taken;
        }
        // Smallest code point allowed for each length. Longer encodings than needed are rejected:
        // C0 80 decodes to 0, below 0x80, and yields one replacement for both bytes. Surrogates
        // and values past 0x10FFFF are rejected too.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        out.push_back(ok ? cp : kReplacement);
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

font_atlas::~font_atlas() = default;

std::unique_ptr<font_atlas> font_atlas::load(const std::string& path, float pixel_height) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.empty() || stbtt_GetNumberOfFonts(data.data()) < 1 ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        logf("font: cannot read a TrueType font from '", path, "'");
        return nullptr;
    }
    if (!std::isfinite(pixel_height) || pixel_height < 8 || pixel_height > 256)
        pixel_height = 48;

    std::unique_ptr<font_atlas> atlas(new font_atlas());
    constexpr std::size_t kCount = std::size(kRanges);
    std::vector<std::vector<stbtt_packedchar>> packed(kCount);
    // Tries sides of 1024, 2048 and 4096 until everything fits. Each try starts from a blank
    // bitmap and fresh glyph records, since a failed one leaves both partly filled; the last try
    // is kept even when it fails.
    for (int side = 1024; side <= 4096; side *= 2) {
        atlas->width_ = atlas->height_ = side;
        atlas->pixels_.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
        std::vector<stbtt_pack_range> ranges(kCount);
        for (std::size_t r = 0; r < kCount; ++r) {
            packed[r].assign(static_cast<std::size_t>(kRanges[r].count), stbtt_packedchar{});
            ranges[r] = {};
            ranges[r].font_size = pixel_height;
            ranges[r].first_unicode_codepoint_in_range = static_cast<int>(kRanges[r].first);
            ranges[r].num_chars = kRanges[r].count;
            ranges[r].chardata_for_range = packed[r].data();
        }
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, atlas->pixels_.data(), side, side, 0, 2, nullptr))
            break;
        int ok = stbtt_PackFontRanges(&pc, data.data(), 0, ranges.data(), static_cast<int>(kCount));
        stbtt_PackEnd(&pc);
        if (ok)
            break;
        if (side == 4096)
            logf("font: '", path, "' does not fit a 4096 atlas; some glyphs are missing");
    }

    float scale = stbtt_ScaleForPixelHeight(&info, pixel_height);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // The pixel height cancels out. A font with ascent 1900, descent -500 and gap 240 gets an
    // ascent of 1900 / 2400 = 0.79 and a line height of 2640 / 2400 = 1.1.
    atlas->ascent_ = static_cast<float>(ascent) * scale / pixel_height;
    atlas->line_height_ = static_cast<float>(ascent - descent + gap) * scale / pixel_height;

    const float inv_w = 1.0f / static_cast<float>(atlas->width_), inv_h = 1.0f / static_cast<float>(atlas->height_);
    for (std::size_t r = 0; r < kCount; ++r)
        for (int i = 0; i < kRanges[r].count; ++i) {
            char32_t cp = kRanges[r].first + static_cast<char32_t>(i);
            // Characters the font lacks are left out, so that find() reports them missing and
            // layout() can use the fallback. The space is kept regardless, as layout() also needs
            // it for tabs.
            if (cp != ' ' && stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) == 0)
                continue;
            const stbtt_packedchar& pc = packed[r][static_cast<std::size_t>(i)];
            glyph g;
            // stb gives pixel offsets from the pen with y down; ours are em units with y up.
            g.min = {pc.xoff / pixel_height, -pc.yoff2 / pixel_height};
            g.max = {pc.xoff2 / pixel_height, -pc.yoff / pixel_height};
            // Atlas rows run downwards, so the glyph's bottom edge is y1 and pairs with min.
            g.uv_min = {pc.x0 * inv_w, pc.y1 * inv_h};
            g.uv_max = {pc.x1 * inv_w, pc.y0 * inv_h};
            g.advance = pc.xadvance / pixel_height;
            atlas->glyphs_.emplace_back(cp, g);
        }
    std::sort(atlas->glyphs_.begin(), atlas->glyphs_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Only the rows the glyphs were packed into are kept (about half the atlas), with the packing's
    // two rows of padding below the last: a glyph's filtered edge reads no further.
    int rows = 0;
    for (const auto& range : packed)
        for (const stbtt_packedchar& pc : range)
            rows = std::max(rows, static_cast<int>(pc.y1) + 2);
    atlas->rows_ = std::min(rows, atlas->height_);
    // Rows are stored from the top, so shrinking cuts only the unused end. height_ and the texture
    // coordinates still refer to the full square, not to rows_.
    atlas->pixels_.resize(static_cast<std::size_t>(atlas->width_) * static_cast<std::size_t>(atlas->rows_));
    atlas->pixels_.shrink_to_fit();
    return atlas;
}

const font_atlas* font_atlas::shared_default() {
    // Loaded once, on the first call; a failed load is remembered as well, and later calls return
    // nullptr without trying again.
    static const std::unique_ptr<font_atlas> atlas = load(default_font_path);
    return atlas.get();
}

const font_atlas::glyph* font_atlas::find(char32_t c) const {
    auto it =
        std::lower_bound(glyphs_.begin(), glyphs_.end(), c, [](const auto& e, char32_t v) { return e.first < v; });
    return it != glyphs_.end() && it->first == c ? &it->second : nullptr;
}

bool font_atlas::has_glyph(char32_t c) const {
    return find(c) != nullptr;
}

text_layout font_atlas::layout(std::string_view utf8, text_align align) const {
    text_layout out;
    std::u32string text = decode_utf8(utf8);
    // Stays null when the font has neither character; unknown characters are then skipped without
    // advancing the pen.
    const glyph* fallback = find(kReplacement);
    if (!fallback)
        fallback = find(U'?');

    // The top of the first line is y = 0 and text grows downwards into negative y.
    float pen = 0, baseline = -ascent_;
    std::size_t line_start = 0;
    int lines = 1;
    auto finish_line = [&] {
        float shift = align == text_align::left ? 0 : align == text_align::center ? -pen * 0.5f : -pen;
        for (std::size_t q = line_start; q < out.quads.size(); ++q) {
            out.quads[q].min.x += shift;
            out.quads[q].max.x += shift;
        }
        out.size.x = std::max(out.size.x, pen);
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            finish_line();
            pen = 0;
            baseline -= line_height_;
            line_start = out.quads.size();
            ++lines;
            continue;
        }
        if (c == U'\t')
            c = U' ';
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            continue;
        const glyph* g = find(c);
        if (!g)
            g = fallback;
        if (!g)
            continue;
        // A glyph without area, such as a space, makes no quad but still advances the pen.
        if (g->max.x > g->min.x && g->max.y > g->min.y)
            out.quads.push_back(
                {{pen + g->min.x, baseline + g->min.y}, {pen + g->max.x, baseline + g->max.y}, g->uv_min, g->uv_max});
        pen += g->advance;
    }
    // The last line has no newline to close it. Empty text also passes here and ends up with width
    // 0 and the height of one line.
    finish_line();
    out.size.y = line_height_ * static_cast<float>(lines);
    // Lines were centred on x = 0 (or ended there); move the block into [0, width].
    float offset = align == text_align::left ? 0 : align == text_align::center ? out.size.x * 0.5f : out.size.x;
    for (glyph_quad& q : out.quads) {
        q.min.x += offset;
        q.max.x += offset;
    }
    return out;
}

}  // namespace engine
