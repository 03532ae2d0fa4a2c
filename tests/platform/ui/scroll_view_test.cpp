// Scroll views: normalised position, focusing an item in unscaled time, dragging and clipping.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/ui/ui_fixture.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raycast.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"

namespace ui_test {
namespace {

// A 200 x 300 viewport at (100, 100) over a list of ten 100-unit rows (1000 units of content).
struct Scroll : UiFixture {
    // The base fixture's constructor has already built the root canvas when this member is
    // initialised, so `Rect` can parent to it. The viewport covers x 100..300 and y 100..400 on
    // the canvas, with y pointing up.
    rect_transform& viewport = Rect("Viewport", {100, 100}, {200, 300});
    rect_transform* content = nullptr;
    std::vector<image*> rows;
    scroll_view* view = nullptr;

    Scroll() {
        viewport.object().add_component<rect_mask>();
        content = &Rect("Content", {0, 0}, {0, 0}, &viewport.object());
        // Both anchors sit on the viewport's top edge and span its width, and the pivot is the
        // content's top centre. The height added by the fitter therefore grows downwards, and the
        // list starts with its first row in view.
        content->anchor_min = {0, 1};
        content->anchor_max = {1, 1};
        content->pivot = {0.5f, 1};
        content->object().add_component<vertical_layout_group>().control_child_width = true;
        content->object().add_component<content_size_fitter>().vertical_fit = fit_mode::preferred_size;
        for (int i = 0; i < 10; ++i) rows.push_back(&Image("Row" + std::to_string(i), {0, 0}, {10, 100}, &content->object()));
        view = &viewport.object().add_component<scroll_view>();
        view->viewport = &viewport;
        view->content = content;
        // One step lets the layout group and the fitter work out the 1000 units of height before a
        // test reads a rectangle.
        Frame();
    }
    // Positive when the row's centre is above the viewport's centre, negative when it is below.
    float CentreOffset(const image& row) const {
        return row.object().get_component<rect_transform>()->canvas_rect().center().y - viewport.canvas_rect().center().y;
    }
};

TEST_F(Scroll, NormalisedPositionRunsFromBottomToTop) {
    EXPECT_NEAR(content->size().y, 1000, 1e-3f);
    EXPECT_NEAR(view->vertical_normalized_position(), 1, 1e-5f) << "starts at the top";
    view->set_vertical_normalized_position(0.5f);
    // Content of 1000 in a viewport of 300 leaves 700 to scroll. Halfway, 350 of that hangs below
    // the viewport's bottom edge at y 100, so the content's lower edge is at -250.
    EXPECT_NEAR(content->canvas_rect().min.y, 100 - 350, 1e-3f);
    view->set_vertical_normalized_position(-3);
    EXPECT_NEAR(view->vertical_normalized_position(), 0, 1e-5f);
    EXPECT_NEAR(content->canvas_rect().min.y, 100, 1e-3f);
    view->set_horizontal_normalized_position(1);  // horizontal scrolling is off and nothing overflows
    EXPECT_EQ(view->horizontal_normalized_position(), 0);
}

TEST_F(Scroll, FocusEasesTheItemToTheCentreInUnscaledTime) {
    // With the time scale at zero, scaled time stands still, so any movement seen below must come
    // from unscaled time.
    w.time().set_time_scale(0);
    view->focus_on(*rows[5]->object().get_component<rect_transform>(), 10);
    const float start = CentreOffset(*rows[5]);
    // Row 5 spans 500..600 below the content's top, so its centre is 550 down, while the
    // viewport's centre is 150 down. The call itself moves nothing; the easing starts with the
    // next frame.
    EXPECT_NEAR(start, -400, 1e-3f);
    for (int i = 0; i < 3; ++i) Frame();  // 0.1 s: about 63 % of the way
    const float early = CentreOffset(*rows[5]);
    // Three frames of 1/30 s at speed 10 give an exponent of 1, which leaves about 147 of the 400
    // units.
    EXPECT_NEAR(early, -400 * std::exp(-1.0f), 2.0f);
    EXPECT_TRUE(view->is_focusing());
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(view->is_focusing());
    EXPECT_NEAR(CentreOffset(*rows[5]), 0, 1e-3f);
}

TEST_F(Scroll, FocusStopsAtTheContentEdges) {
    // Centring row 9, whose centre is 950 down, would take a scroll of 800, but only 700 is
    // available, so it ends at the bottom.
    view->focus_on(*rows[9]->object().get_component<rect_transform>(), 0);  // no speed: at once
    EXPECT_NEAR(view->vertical_normalized_position(), 0, 1e-5f);
    view->focus_on(*rows[0]->object().get_component<rect_transform>(), 0);
    EXPECT_NEAR(view->vertical_normalized_position(), 1, 1e-5f);
}

TEST_F(Scroll, DraggingMovesTheContentAndRowsOutsideTheViewportCatchNothing) {
    MouseDown({200, 150});
    MouseMove({200, 200});
    MouseUp({200, 200});
    // The pointer went up by 50, and the content's top edge follows it from 400 to 450.
    EXPECT_NEAR(content->canvas_rect().max.y, 450, 1e-3f);
    MouseDown({200, 380});
    MouseMove({200, 100});  // past the top edge: clamped
    MouseUp({200, 100});
    EXPECT_NEAR(content->canvas_rect().max.y, 400, 1e-3f);

    // Row 3 lies at y 0..100, under the viewport's bottom edge.
    EXPECT_FALSE(raycast(w, {200, 50})) << "content below the viewport is clipped away";
    // After the clamp row 0 fills y 300..400 again, so the point at 350 hits it.
    EXPECT_EQ(raycast(w, {200, 350}).target, rows[0]);
}

}  // namespace
}  // namespace ui_test
