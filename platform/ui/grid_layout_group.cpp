/*
 * Derives a column and row count from the number of children, then uses it both to report the
 * wanted size and to place the cells. With `flexible`, the wanted size therefore depends on the
 * width the object has now.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

glm::ivec2 grid_layout_group::grid_shape(std::size_t count) const {
    const int n = static_cast<int>(std::min<std::size_t>(count, 1u << 20));
    const int fixed = std::max(constraint_count, 1);
    int cols = 1;
    switch (constraint) {
        case grid_constraint::flexible: {
            float width = placement_of(object()).size.x - padding.left - padding.right;
            float step = cell_size.x + spacing.x;
            // The last cell has no gap after it, so one spacing is added: width 320 with cells of
            // 100 and gaps of 10 gives 330 / 110 = 3 columns.
            float fit = step > 0 ? std::floor((width + spacing.x) / step) : 1.0f;
            cols = std::isfinite(fit) ? static_cast<int>(std::clamp(fit, 1.0f, static_cast<float>(std::max(n, 1)))) : 1;
            break;
        }
        case grid_constraint::fixed_column_count: cols = fixed; break;
        // Rounds up, and may need fewer rows than asked: 4 children in 3 rows give 2 columns,
        // hence 2 rows.
        case grid_constraint::fixed_row_count: cols = std::max((n + fixed - 1) / fixed, 1); break;
    }
    int rows = n > 0 ? (n + cols - 1) / cols : 0;
    return {cols, rows};
}

vec2 grid_layout_group::preferred_size() const {
    glm::ivec2 shape = grid_shape(layout_children().size());
    auto span = [](int cells, float cell, float gap) { return cells > 0 ? cells * cell + (cells - 1) * gap : 0.0f; };
    return {padding.left + padding.right + span(shape.x, cell_size.x, spacing.x),
            padding.top + padding.bottom + span(shape.y, cell_size.y, spacing.y)};
}

void grid_layout_group::arrange() {
    auto children = layout_children();
    if (children.empty()) return;
    glm::ivec2 shape = grid_shape(children.size());
    const vec2 own = placement_of(object()).size;
    const vec2 free{own.x - padding.left - padding.right, own.y - padding.top - padding.bottom};
    // A partly filled single row is aligned by the cells it has: 2 children in 5 columns count as
    // 2 wide.
    const int used_cols = std::min(shape.x, static_cast<int>(children.size()));
    const vec2 block{used_cols * cell_size.x + (used_cols - 1) * spacing.x,
                     shape.y * cell_size.y + (shape.y - 1) * spacing.y};
    const float x0 = padding.left + (free.x - block.x) * horizontal_fraction(child_alignment);
    // Offsets here run down from the top, hence the flipped fraction. A grid larger than the space
    // makes the difference negative and can spill past the padding.
    const float y0 = padding.top + (free.y - block.y) * (1 - vertical_fraction(child_alignment));
    for (std::size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % shape.x, row = static_cast<int>(i) / shape.x;
        place_child(*children[i], x0 + col * (cell_size.x + spacing.x), y0 + row * (cell_size.y + spacing.y),
                    cell_size);
    }
}

}  // namespace engine::ui
