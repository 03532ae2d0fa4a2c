#pragma once
// Which UI element a screen pixel hits: the topmost graphic that is a raycast target, enabled
// on an active object, inside its rectangle and the masks above it, with no canvas group above
// it blocking raycasts off. Screen-space canvases come first (higher sorting order on top, then
// later in hierarchy on top), then world-space canvases (nearest to the camera first).

#include <vector>

#include "platform/core/world.h"
#include "platform/ui/graphic.h"

namespace engine::ui {

class canvas;

struct ui_hit {
    graphic* target = nullptr;
    ui::canvas* canvas = nullptr;
    vec2 canvas_point{0};
    explicit operator bool() const { return target != nullptr; }
};

ui_hit raycast(const world& w, vec2 pixel);
/// The same over canvases already listed in drawing order (canvases_in_draw_order).
ui_hit raycast(const std::vector<ui::canvas*>& canvases, vec2 pixel);

}  // namespace engine::ui
