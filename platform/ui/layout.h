#pragma once
// The layout pass: sizes every canvas for the screen, then in each canvas tree (active objects
// only) runs content size fitters children first, then scale-to-fit shrinks, slider visuals and
// layout groups parents first, so a fitted list is placed inside its grown parent in the same pass.
// The event system runs it at the start of each input phase with the input's screen size,
// and the UI renderers before they draw with the size they draw at. Code that reads
// rectangles right after changing a layout can run it itself.

#include <vector>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"

namespace engine::ui {

/// Every enabled outermost canvas on an active object, in drawing order: world space first,
/// then screen space, each by ascending sorting order, hierarchy order among equals.
std::vector<canvas*> canvases_in_draw_order(const world& w);

/// Lays out every canvas of `w` for a screen of `screen_size` pixels (non-positive or
/// non-finite sizes keep each canvas's last screen size).
void update_layout(world& w, vec2 screen_size);
/// Lays out one canvas tree for its current screen size.
void update_layout(canvas& c);

}  // namespace engine::ui
