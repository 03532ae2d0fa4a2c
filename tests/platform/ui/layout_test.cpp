// Rectangles from anchors, canvas scaling on resize, and layout groups in sibling order.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/platform/ui/ui_fixture.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/layout.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scale_to_fit.h"

namespace ui_test {
namespace {

void ExpectRect(const rect& r, vec2 min, vec2 max, const char* what = "") {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(r.max.x, max.x, 1e-3f) << what;
    EXPECT_NEAR(r.max.y, max.y, 1e-3f) << what;
}

struct Layout : UiFixture {
    /// A container at the canvas's bottom-left with `n` children of the given sizes.
    std::vector<rect_transform*> Children(object& parent, const std::vector<vec2>& sizes) {
        std::vector<rect_transform*> out;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            out.push_back(&Rect("Item" + std::to_string(i), {0, 0}, sizes[i], &parent));
        return out;
    }
};

TEST_F(Layout, AnchorsFollowTheScreenWhenTheCanvasScalesWithIt) {
    root->scaling = scale_mode::scale_with_screen_size;
    root->reference_resolution = {800, 600};
    // A badge 10 units in from the top-right corner, and a bar stretched along the bottom.
    auto& badge = Rect("Badge", {-10, -10}, {100, 50});
    badge.anchor_min = badge.anchor_max = badge.pivot = vec2{1};
    auto& bar = Rect("Bar", {0, 0}, {-40, 30});
    bar.anchor_min = {0, 0};
    bar.anchor_max = {1, 0};
    bar.pivot = {0.5f, 0};

    for (vec2 screen : {vec2{800, 600}, vec2{1600, 1200}, vec2{1600, 600}, vec2{400, 900}}) {
        in.set_screen_size(screen);
        Frame();
        const float s = std::sqrt(screen.x / 800 * screen.y / 600);  // match 0.5: geometric mean
        EXPECT_NEAR(root->scale_factor(), s, 1e-4f);
        ExpectRect(badge.screen_rect(), screen - vec2{110, 60} * s, screen - vec2{10} * s, "badge");
        ExpectRect(bar.screen_rect(), vec2{20 * s, 0}, vec2{screen.x - 20 * s, 30 * s}, "bar");
    }
}

TEST_F(Layout, ScaleMatchesWidthOrHeightAsAsked) {
    root->scaling = scale_mode::scale_with_screen_size;
    root->reference_resolution = {800, 600};
    root->set_screen_size({1600, 900});
    const struct {
        float match, scale;
    } cases[] = {{0, 2}, {1, 1.5f}, {0.5f, std::sqrt(3.0f)}};
    for (const auto& c : cases) {
        root->match_width_or_height = c.match;
        EXPECT_NEAR(root->scale_factor(), c.scale, 1e-4f) << c.match;
    }
    root->reference_resolution = {0, 600};
    engine::log_capture log;
    EXPECT_EQ(root->scale_factor(), 1);
    EXPECT_EQ(root->scale_factor(), 1);
    EXPECT_EQ(log.lines().size(), 1u) << "bad settings are reported once";
}

TEST_F(Layout, LocalScaleScalesAroundThePivotAndCarriesToChildren) {
    auto& panel = Rect("Panel", {100, 100}, {200, 100});
    panel.pivot = vec2{0.5f};
    panel.anchored_position = {200, 150};  // pivot at (200, 150)
    panel.object().transform().set_local_scale({2, 0.5f, 1});
    auto& inner = Rect("Inner", {10, 10}, {20, 20}, &panel.object());
    ExpectRect(panel.canvas_rect(), {0, 125}, {400, 175});
    ExpectRect(inner.canvas_rect(), {20, 130}, {60, 140});
    EXPECT_EQ(inner.size(), (vec2{20, 20}));
}

TEST_F(Layout, RowsColumnsAndGridsFollowSiblingOrder) {
    auto& row = Rect("Row", {0, 0}, {300, 50});
    auto& group = row.object().add_component<horizontal_layout_group>();
    group.spacing = 10;
    group.padding = {5, 5, 5, 5};
    auto items = Children(row.object(), {{40, 20}, {60, 20}, {80, 20}});
    update_layout(w, in.screen_size());
    ExpectRect(items[0]->canvas_rect(), {5, 25}, {45, 45}, "first");
    ExpectRect(items[1]->canvas_rect(), {55, 25}, {115, 45}, "second");
    ExpectRect(items[2]->canvas_rect(), {125, 25}, {205, 45}, "third");

    items[2]->object().set_sibling_index(0);
    items[1]->object().set_active(false);
    update_layout(w, in.screen_size());
    ExpectRect(items[2]->canvas_rect(), {5, 25}, {85, 45}, "moved first");
    ExpectRect(items[0]->canvas_rect(), {95, 25}, {135, 45}, "inactive sibling skipped");

    auto& column = Rect("Column", {400, 0}, {100, 300});
    auto& vgroup = column.object().add_component<vertical_layout_group>();
    vgroup.spacing = 5;
    vgroup.child_alignment = alignment::lower_center;
    vgroup.control_child_width = true;
    auto cells = Children(column.object(), {{10, 50}, {10, 100}});
    update_layout(w, in.screen_size());
    // Bottom-aligned block of 155 units: the first child on top of the second.
    ExpectRect(cells[0]->canvas_rect(), {400, 105}, {500, 155}, "column top");
    ExpectRect(cells[1]->canvas_rect(), {400, 0}, {500, 100}, "column bottom");
    cells[1]->object().set_as_first_sibling();
    update_layout(w, in.screen_size());
    ExpectRect(cells[1]->canvas_rect(), {400, 55}, {500, 155}, "reordered column top");

    auto& grid = Rect("Grid", {0, 300}, {230, 300});
    auto& g = grid.object().add_component<grid_layout_group>();
    g.cell_size = {100, 50};
    g.spacing = {10, 10};
    g.padding.left = 10;
    auto tiles = Children(grid.object(), {{1, 1}, {1, 1}, {1, 1}});
    update_layout(w, in.screen_size());
    // Two columns fit in 220 units: row-major from the top-left.
    ExpectRect(tiles[0]->canvas_rect(), {10, 550}, {110, 600}, "tile 0");
    ExpectRect(tiles[1]->canvas_rect(), {120, 550}, {220, 600}, "tile 1");
    ExpectRect(tiles[2]->canvas_rect(), {10, 490}, {110, 540}, "tile 2");
    tiles[2]->object().set_sibling_index(0);
    update_layout(w, in.screen_size());
    ExpectRect(tiles[2]->canvas_rect(), {10, 550}, {110, 600}, "tile 2 moved first");
    g.constraint = grid_constraint::fixed_column_count;
    g.constraint_count = 3;
    EXPECT_EQ(g.preferred_size(), (vec2{10 + 320, 50}));
}

TEST_F(Layout, ContentSizeFitterGrowsAListThatIsThenPlacedInside) {
    auto& content = Rect("Content", {0, 0}, {200, 10});
    content.anchor_min = {0, 1};
    content.anchor_max = {1, 1};
    content.pivot = {0.5f, 1};
    content.size_delta.x = 0;
    auto& list = content.object().add_component<vertical_layout_group>();
    list.spacing = 4;
    list.padding.top = 6;
    content.object().add_component<content_size_fitter>().vertical_fit = fit_mode::preferred_size;
    auto rows = Children(content.object(), {{100, 30}, {100, 30}, {100, 30}});
    Frame();
    EXPECT_NEAR(content.size().y, 6 + 3 * 30 + 2 * 4, 1e-4f);
    EXPECT_NEAR(content.size().x, 800, 1e-4f) << "the stretched axis is left alone";
    ExpectRect(rows[2]->canvas_rect(), {0, 600 - 6 - 98}, {100, 600 - 6 - 68}, "last row");
}

TEST_F(Layout, ScaleToFitShrinksABlockTooWideForANarrowScreenAndNeverGrowsIt) {
    root->scaling = scale_mode::scale_with_screen_size;
    root->reference_resolution = {1280, 720};
    // A 1000 x 300 card row centred on the screen, kept 20 units in from the edges.
    auto& row = Rect("Row", {0, 0}, {1000, 300});
    row.anchor_min = row.anchor_max = row.pivot = vec2{0.5f};
    row.object().add_component<scale_to_fit>().margin = 20;
    auto& card = Rect("Card", {0, 0}, {100, 300}, &row.object());
    const struct {
        vec2 screen;
        float scale;
    } cases[] = {{{1280, 720}, 1}, {{720, 1280}, 680.0f / 1000}, {{1280, 360}, 1}, {{720, 1280}, 680.0f / 1000}};
    for (const auto& c : cases) {
        in.set_screen_size(c.screen);
        update_layout(w, c.screen);
        const vec2 canvas = root->size();
        const float expected = c.scale;
        EXPECT_NEAR(row.object().transform().local_scale().x, expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(row.object().transform().local_scale().y, expected, 1e-4f);
        const rect r = row.canvas_rect();
        EXPECT_GE(r.min.x, 20 - 1e-3f);
        EXPECT_LE(r.max.x, canvas.x - 20 + 1e-3f);
        EXPECT_NEAR(r.center().x, canvas.x / 2, 1e-3f) << "it shrinks about its pivot";
        EXPECT_NEAR(card.canvas_rect().height(), 300 * expected, 1e-3f) << "children shrink with it";
    }
}

}  // namespace
}  // namespace ui_test
