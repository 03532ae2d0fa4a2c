// Label layout: glyphs for every script the game uses, alignment, size and wrapping.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/ui/ui_fixture.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_renderer.h"

namespace ui_test {
namespace {

// Smallest rectangle around all the glyph areas. It is seeded from the first glyph instead of
// zero, which would pull the origin into the result, and `at(0)` throws on an empty list.
rect Bounds(const std::vector<glyph_box>& glyphs) {
    rect b{glyphs.at(0).area.min, glyphs.at(0).area.max};
    for (const auto& g : glyphs) {
        b.min = glm::min(b.min, g.area.min);
        b.max = glm::max(b.max, g.area.max);
    }
    return b;
}

struct Labels : UiFixture {
    // May be null. Skipping in `SetUp` keeps the test bodies from running, which is why they
    // dereference the font without checking it.
    const font_atlas* font = font_atlas::shared_default();
    void SetUp() override {
        if (!font) GTEST_SKIP() << "no default font on this machine";
    }
    text& Label(const std::string& value, vec2 size = {600, 100}) {
        auto& rt = Rect("Label", {100, 100}, size);
        return rt.object().add_component<text>(value);
    }
};

TEST_F(Labels, CyrillicAndTurkishStringsHaveEveryGlyph) {
    // The replacement character's place in the atlas serves as a fingerprint: a glyph with the
    // same texture corner means that the font lacked the character.
    const std::vector<glyph_quad> missing = font->layout("\xEF\xBF\xBD").quads;  // U+FFFD
    ASSERT_EQ(missing.size(), 1u);
    for (const char* s : {"Красный свет, зелёный свет", "Выберите уровень: Ёж, щука, ЪЫЬЭЮЯ",
                          "Kırmızı ışık, yeşil ışık", "İSTANBUL ığüşöç ĞÜŞÖÇ", "Hayatta kalma yarışması"}) {
        text& label = Label(s);
        label.wrap = false;
        std::u32string points = decode_utf8(s);
        std::size_t visible = 0;
        for (char32_t c : points) {
            EXPECT_TRUE(font->has_glyph(c)) << s << " U+" << std::hex << static_cast<unsigned>(c);
            // A space produces no glyph box, so only the other code points count towards the
            // expected number.
            visible += c != U' ';
        }
        auto glyphs = label.glyphs(*font, placement_of(label.object()));
        EXPECT_EQ(glyphs.size(), visible) << s;
        for (const auto& g : glyphs) EXPECT_NE(g.uv.min, missing[0].uv_min) << s << ": a replacement glyph";
        label.object().destroy();
        Frame();
    }
}

TEST_F(Labels, AlignmentPlacesTheBlockInsideTheRectangle) {
    const struct {
        alignment a;
        // The fraction is the share of the free space that lies left of or below the block.
        // Because y points up, `upper_left` has a y fraction of 1: all the spare height is
        // underneath.
        float x_fraction, y_fraction;  // where the block's centre sits in the rectangle
    } cases[] = {{alignment::upper_left, 0, 1}, {alignment::middle_center, 0.5f, 0.5f}, {alignment::lower_right, 1, 0}};
    for (const auto& c : cases) {
        text& label = Label("Назад");
        label.align = c.a;
        placement where = placement_of(label.object());
        rect b = Bounds(label.glyphs(*font, where));
        const rect& r = where.area;
        const float slack = 0.25f * label.font_size();  // side bearings, ascent and descent
        // For example, a block 100 wide centred in the 600-wide rectangle leaves 500 free, so its
        // left edge is expected 250 in.
        EXPECT_NEAR(b.min.x - r.min.x, (r.width() - b.width()) * c.x_fraction, slack);
        EXPECT_NEAR(b.min.y - r.min.y, (r.height() - b.height()) * c.y_fraction, slack);
        label.object().destroy();
        Frame();
    }
}

TEST_F(Labels, FontSizeScalesAndWrapBreaksAtSpaces) {
    text& label = Label("Geri dön", {600, 200});
    float small = Bounds(label.glyphs(*font, placement_of(label.object()))).height();
    label.set_font_size(64);
    float big = Bounds(label.glyphs(*font, placement_of(label.object()))).height();
    // Twice the height at size 64 means that a new label starts at size 32.
    EXPECT_NEAR(big, small * 2, 0.5f);
    engine::log_capture log;
    // A negative or NaN size is refused: each call logs one line and the size stays at 64.
    label.set_font_size(-1);
    label.set_font_size(std::nanf(""));
    EXPECT_EQ(label.font_size(), 64);
    EXPECT_EQ(log.lines().size(), 2u);

    text& narrow = Label("Играть за участника сейчас", {200, 400});
    narrow.set_font_size(32);
    placement where = placement_of(narrow.object());
    rect wrapped = Bounds(narrow.glyphs(*font, where));
    // The rectangle is 200 wide, with one unit of tolerance. A height above 64 then shows that the
    // text really broke into several lines.
    EXPECT_LE(wrapped.width(), 200 + 1);
    EXPECT_GT(wrapped.height(), 2 * 32);
    narrow.wrap = false;
    // The placement is reused, so `wrap` is the only thing that differs between the two
    // measurements. Without it the line runs past the rectangle's 200 units and stays under 48
    // high.
    rect single = Bounds(narrow.glyphs(*font, where));
    EXPECT_GT(single.width(), 200);
    EXPECT_LT(single.height(), 1.5f * 32);
}

TEST_F(Labels, ASwitchedOffLabelIsNotDrawn) {
    text& label = Label("Монеты: 12");
    headless_ui_renderer r;
    r.render(w, 800, 600);
    const ui_draw_command* cmd = r.last_frame().find(label);
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->texture, ui_texture::font);
    // Seven characters up to the colon and two digits make 9 glyphs, the space adding none. Each
    // is drawn as two triangles, hence 6 vertices apiece and 54 in total.
    EXPECT_EQ(cmd->glyphs, 9);
    EXPECT_EQ(cmd->vertex_count, 9u * 6u);
    label.set_enabled(false);
    // No world step comes between switching off and rendering, so the renderer has to look at the
    // enabled state itself on each call.
    r.render(w, 800, 600);
    EXPECT_EQ(r.last_frame().find(label), nullptr);
    EXPECT_EQ(r.last_frame().glyph_count(), 0);
}

}  // namespace
}  // namespace ui_test
