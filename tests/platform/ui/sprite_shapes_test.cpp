// Generated sprites: shared per arguments, transparent outside their shape, opaque inside.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/ui/sprite_shapes.h"

namespace engine::ui {
namespace {

// Pixels are stored row by row at four bytes each, with alpha as the fourth. The coordinates are
// widened before the multiplication, and nothing checks that they lie inside the sprite.
int Alpha(const sprite& s, int x, int y) {
    return s.pixels()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width()) + static_cast<std::size_t>(x)) * 4 + 3];
}

TEST(SpriteShapes, RoundedRectAndCircleHaveClearCornersAndSolidMiddles) {
    sprite_ptr panel = rounded_rect_sprite(16, 64);
    ASSERT_NE(panel, nullptr);
    // These compare pointers, not pictures: equal arguments must return the same shared sprite,
    // and another radius a different one.
    EXPECT_EQ(panel, rounded_rect_sprite(16, 64));
    EXPECT_NE(panel, rounded_rect_sprite(8, 64));
    EXPECT_EQ(panel->border(), vec4{16});
    EXPECT_EQ(Alpha(*panel, 0, 0), 0);
    // Halfway along the edge row, x = 32 is clear of both 16-pixel corners, so the shape is
    // already solid at y = 0.
    EXPECT_EQ(Alpha(*panel, 32, 0), 255);
    EXPECT_EQ(Alpha(*panel, 32, 32), 255);
    sprite_ptr disc = circle_sprite(32);
    EXPECT_EQ(Alpha(*disc, 1, 1), 0);
    EXPECT_EQ(Alpha(*disc, 16, 16), 255);
    // An oversized request is capped at 512 pixels instead of being refused.
    EXPECT_EQ(circle_sprite(100000)->width(), 512);
}

TEST(SpriteShapes, EveryIconCoversPartOfItsSquare) {
    for (icon i : {icon::play, icon::pause, icon::gear, icon::coin, icon::star, icon::check, icon::cross,
                   icon::arrow, icon::lock}) {
        sprite_ptr s = icon_sprite(i, 48);
        ASSERT_NE(s, nullptr);
        int covered = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) covered += Alpha(*s, x, y) > 127;
        // Of the 2304 pixels, more than 192 and fewer than 1728 must be mostly opaque, which rules
        // out a blank or nearly full square.
        EXPECT_GT(covered, 48 * 48 / 12) << static_cast<int>(i);
        EXPECT_LT(covered, 48 * 48 * 3 / 4) << static_cast<int>(i);
        EXPECT_EQ(Alpha(*s, 0, 0), 0) << static_cast<int>(i);
        // Two icons serve as references to catch kinds that share a picture. The `other == i` test
        // comes first so that an icon is not required to differ from itself.
        for (const icon other : {icon::play, icon::cross})
            EXPECT_TRUE(other == i || s->pixels() != icon_sprite(other, 48)->pixels()) << static_cast<int>(i);
    }
}

TEST(SpriteShapes, BadPicturesAreRefused) {
    log_capture log;
    EXPECT_EQ(sprite::create(0, 4, {}), nullptr);
    // A 2 x 2 picture needs 16 bytes, so 15 is one short.
    EXPECT_EQ(sprite::create(2, 2, std::vector<std::uint8_t>(15)), nullptr);
    // A bad border is repaired, not refused: -1 and NaN become 0, 5 is cut to the sprite's size of
    // 2, and 1 stays.
    sprite_ptr s = sprite::create(2, 2, std::vector<std::uint8_t>(16), {-1, std::nanf(""), 5, 1});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->border(), (vec4{0, 0, 2, 1}));
    // Three `create` calls leave two lines, matching the two refusals; the repaired border adds
    // none.
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace engine::ui
