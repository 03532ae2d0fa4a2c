#include "platform/render/world_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/font_atlas.h"
#include "platform/render/headless_renderer.h"

namespace engine {
namespace {

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(decode_utf8("Aı Ж"), (std::u32string{U'A', U'ı', U' ', U'Ж'}));
    struct row {
        std::string bytes;
        std::u32string decoded;
    } rows[] = {
        {"\xC3", U"\uFFFD"},                  // cut short
        {"\xC0\xAF", U"\uFFFD"},              // overlong
        {"\xED\xA0\x80x", U"\uFFFDx"},        // a surrogate
        {"\x80\x80", U"\uFFFD\uFFFD"},        // stray continuations
        {"\xE2\x82x", U"\uFFFDx"},            // broken in the middle
        {"\xF0\x9F\x98\x80", U"\U0001F600"},  // four bytes
    };
    for (const row& r : rows)
        EXPECT_EQ(decode_utf8(r.bytes), r.decoded) << r.bytes;
}

TEST(FontAtlas, HasLatinTurkishAndCyrillicGlyphsAndLaysOutLines) {
    const font_atlas* font = font_atlas::shared_default();
    ASSERT_NE(font, nullptr);
    for (char32_t c : std::u32string(U"AzçğıİöşüÇĞŞÖÜЖжЁёЩщ€"))
        EXPECT_TRUE(font->has_glyph(c)) << static_cast<unsigned>(c);
    EXPECT_FALSE(font->has_glyph(U'\U0001F600'));

    text_layout one = font->layout("Işık");
    EXPECT_EQ(one.quads.size(), 4u);
    EXPECT_GT(one.size.x, 1.0f);
    text_layout two = font->layout("Işık\nЖ", text_align::center);
    EXPECT_EQ(two.quads.size(), 5u);
    EXPECT_NEAR(two.size.y, 2 * font->line_height(), 1e-5f);
    EXPECT_NEAR(two.size.x, one.size.x, 1e-5f);
    // The short second line is centred under the first and sits below it.
    const glyph_quad& zhe = two.quads.back();
    EXPECT_NEAR((zhe.min.x + zhe.max.x) * 0.5f, two.size.x * 0.5f, 0.1f);
    EXPECT_LT(zhe.max.y, two.quads[0].min.y);
    // Characters the font lacks still show (as the replacement glyph).
    EXPECT_EQ(font->layout("a\U0001F600").quads.size(), 2u);
}

// The atlas keeps only its glyph rows: every glyph a text can show, with the texel its filtered
// edge reads beyond it, must lie in them.
TEST(FontAtlas, EveryGlyphLiesInTheRowsItKeeps) {
    const font_atlas* font = font_atlas::shared_default();
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(font->pixels().size(), static_cast<std::size_t>(font->width()) * static_cast<std::size_t>(font->pixel_rows()));
    EXPECT_LT(font->pixel_rows(), font->height());
    int glyphs = 0;
    for (char32_t c = 0x20; c < 0x10000; ++c) {
        if (!font->has_glyph(c)) continue;
        std::string utf8;  // c as UTF-8 (below U+10000: at most three bytes)
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
        for (const glyph_quad& q : font->layout(utf8).quads) {
            ++glyphs;
            const float lowest = std::max(q.uv_min.y, q.uv_max.y) * static_cast<float>(font->height());
            EXPECT_LE(lowest + 1.0f, static_cast<float>(font->pixel_rows())) << static_cast<unsigned>(c);
        }
    }
    EXPECT_GT(glyphs, 500);
}

TEST(WorldText, LabelIsDrawnCentredOnItsObjectReadableFromTheFront) {
    world w;
    auto& cam = w.create_object("cam").add_component<camera>();
    cam.transform().set_position({0, 0, -5});
    auto& label = w.create_object("label").add_component<world_text>("AB");
    label.set_size(2);
    headless_renderer r;
    r.render(w, 320, 240);
    ASSERT_EQ(r.last_frame().transparent.size(), 1u);
    const draw_item& item = r.last_frame().transparent[0];
    EXPECT_EQ(item.source, draw_source::text);
    EXPECT_EQ(item.vertex_count, 12u);
    const auto& v = r.last_frame().sprites;
    vec3 lo{1e9f}, hi{-1e9f};
    for (std::uint32_t i = 0; i < item.vertex_count; ++i) {
        lo = glm::min(lo, v[item.first_vertex + i].position);
        hi = glm::max(hi, v[item.first_vertex + i].position);
    }
    EXPECT_NEAR(lo.x + hi.x, 0, 0.3f);
    EXPECT_LT(v[item.first_vertex].position.x, v[item.first_vertex + 6].position.x);  // 'A' left of 'B'

    label.object().transform().set_euler_angles({0, 180, 0});  // turned away: mirrored from here
    r.render(w, 320, 240);
    const auto& turned = r.last_frame().sprites;
    EXPECT_GT(turned[item.first_vertex].position.x, turned[item.first_vertex + 6].position.x);
    label.set_face_camera(true);  // a billboard reads correctly whatever the object's turn
    r.render(w, 320, 240);
    const auto& faced = r.last_frame().sprites;
    EXPECT_LT(faced[item.first_vertex].position.x, faced[item.first_vertex + 6].position.x);
}

}  // namespace
}  // namespace engine
