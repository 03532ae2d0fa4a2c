// The triangles behind filled, sliced and clipped images.
#include <gtest/gtest.h>

#include "platform/ui/image_geometry.h"

namespace engine::ui {
namespace {

const rect kArea{{10, 20}, {110, 70}};  // 100 x 50
const float kFull = 100 * 50;

rect Bounds(const triangle_list& t) {
    rect b{t.at(0).position, t.at(0).position};
    for (const auto& p : t) {
        b.min = glm::min(b.min, p.position);
        b.max = glm::max(b.max, p.position);
    }
    return b;
}

// Texture coordinates stay the linear map of positions over the whole area.
void ExpectUvFollowsPosition(const triangle_list& t, const rect& area, const rect& uv) {
    for (const auto& p : t) {
        vec2 f = (p.position - area.min) / area.size();
        vec2 want = uv.min + f * (uv.max - uv.min);
        EXPECT_NEAR(p.uv.x, want.x, 1e-4f);
        EXPECT_NEAR(p.uv.y, want.y, 1e-4f);
    }
}

TEST(ImageGeometry, LinearFillCutsFromTheChosenEdge) {
    const struct {
        int axis;
        bool from_min;
        rect expect;
    } cases[] = {
        {0, true, {{10, 20}, {40, 70}}},
        {0, false, {{80, 20}, {110, 70}}},
        {1, true, {{10, 20}, {110, 35}}},
        {1, false, {{10, 55}, {110, 70}}},
    };
    for (const auto& c : cases) {
        triangle_list t;
        add_linear_fill(kArea, whole_sprite_uv, c.axis, c.from_min, 0.3f, t);
        ASSERT_EQ(t.size(), 6u);
        rect b = Bounds(t);
        EXPECT_NEAR(b.min.x, c.expect.min.x, 1e-4f);
        EXPECT_NEAR(b.max.x, c.expect.max.x, 1e-4f);
        EXPECT_NEAR(b.min.y, c.expect.min.y, 1e-4f);
        EXPECT_NEAR(b.max.y, c.expect.max.y, 1e-4f);
        ExpectUvFollowsPosition(t, kArea, whole_sprite_uv);
    }
    triangle_list none;
    add_linear_fill(kArea, whole_sprite_uv, 0, true, 0, none);
    add_linear_fill(kArea, whole_sprite_uv, 0, true, std::nanf(""), none);
    EXPECT_TRUE(none.empty());
}

TEST(ImageGeometry, RadialFillSweepsFromItsStartEdge) {
    // A quarter turn covers exactly one quadrant, named by which side of the centre it lies.
    const struct {
        fill_origin start;
        bool clockwise;
        bool right, top;
    } quarters[] = {
        {fill_origin::top, true, true, true},    {fill_origin::top, false, false, true},
        {fill_origin::left, true, false, true},  {fill_origin::right, true, true, false},
        {fill_origin::bottom, true, false, false}, {fill_origin::bottom, false, true, false},
    };
    const vec2 c = kArea.center();
    for (const auto& q : quarters) {
        triangle_list t;
        add_radial_fill(kArea, whole_sprite_uv, q.start, q.clockwise, 0.25f, t);
        EXPECT_NEAR(triangle_area(t), kFull / 4, 1e-2f);
        for (const auto& p : t) {
            EXPECT_TRUE(q.right ? p.position.x >= c.x - 1e-4f : p.position.x <= c.x + 1e-4f);
            EXPECT_TRUE(q.top ? p.position.y >= c.y - 1e-4f : p.position.y <= c.y + 1e-4f);
        }
        ExpectUvFollowsPosition(t, kArea, whole_sprite_uv);
    }
    // Eighths of a turn fill eighths of the area, up to the whole of it.
    const struct {
        float amount;
        vec2 lowest;
    } eighths[] = {{0.125f, c}, {0.5f, {60, 20}}, {0.875f, kArea.min}, {1.0f, kArea.min}};
    for (const auto& e : eighths) {
        triangle_list t;
        add_radial_fill(kArea, whole_sprite_uv, fill_origin::top, true, e.amount, t);
        EXPECT_NEAR(triangle_area(t), kFull * e.amount, 1e-2f) << e.amount;
        EXPECT_NEAR(Bounds(t).min.x, e.lowest.x, 1e-4f) << e.amount;
        EXPECT_NEAR(Bounds(t).min.y, e.lowest.y, 1e-4f) << e.amount;
    }
    triangle_list none;
    add_radial_fill(kArea, whole_sprite_uv, fill_origin::top, true, 0, none);
    EXPECT_TRUE(none.empty());
}

TEST(ImageGeometry, SlicedBordersKeepTheirSizeAndShrinkWhenTooWide) {
    triangle_list t;
    add_sliced(kArea, whole_sprite_uv, vec4{8}, vec4{0.25f}, t);
    EXPECT_EQ(t.size(), 9u * 6u);
    EXPECT_NEAR(triangle_area(t), kFull, 1e-2f);
    // The bottom-left corner quad is 8 x 8 and shows the sprite's corner quarter.
    EXPECT_EQ(t[1].position, (vec2{18, 20}));
    EXPECT_NEAR(t[1].uv.x, 0.25f, 1e-5f);
    EXPECT_NEAR(t[1].uv.y, 1.0f, 1e-5f);

    triangle_list narrow;
    add_sliced({{0, 0}, {10, 100}}, whole_sprite_uv, vec4{20}, vec4{0.25f}, narrow);
    EXPECT_EQ(narrow.size(), 6u * 6u) << "no middle column is left";
    EXPECT_NEAR(triangle_area(narrow), 1000, 1e-2f);
}

TEST(ImageGeometry, ClippingKeepsOnlyWhatIsInsideWithMatchingUvs) {
    triangle_list t;
    add_quad(kArea, whole_sprite_uv, t);
    add_radial_fill(kArea, whole_sprite_uv, fill_origin::top, true, 1, t);
    const std::size_t quad_end = 6;
    clip_triangles(t, quad_end, {{0, 0}, {60, 45}});  // the fill only, cut to its lower-left quarter
    EXPECT_NEAR(triangle_area(t, 0), kFull + kFull / 4, 1e-2f);
    for (std::size_t i = quad_end; i < t.size(); ++i) {
        EXPECT_LE(t[i].position.x, 60 + 1e-4f);
        EXPECT_LE(t[i].position.y, 45 + 1e-4f);
    }
    triangle_list clipped(t.begin() + quad_end, t.end());
    ExpectUvFollowsPosition(clipped, kArea, whole_sprite_uv);

    clip_triangles(t, 0, {{500, 500}, {600, 600}});
    EXPECT_TRUE(t.empty());
}

}  // namespace
}  // namespace engine::ui
