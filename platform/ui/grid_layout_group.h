#pragma once
// Places children in a grid of equal cells (`cell_size`, `spacing` between cells), filling
// rows left to right from the top. The column count is as many as fit the width
// (`flexible`, at least one), a fixed number of columns, or what a fixed number of rows needs.
// The whole grid sits inside the padding by `child_alignment`. Counts below 1 read as 1.

#include "platform/ui/layout_group.h"

namespace engine::ui {

enum class grid_constraint { flexible, fixed_column_count, fixed_row_count };

class grid_layout_group : public layout_group {
public:
    vec2 cell_size{100, 100};
    vec2 spacing{0};
    grid_constraint constraint = grid_constraint::flexible;
    int constraint_count = 2;

    vec2 preferred_size() const override;
    void arrange() override;

    /// Columns and rows for `count` children at the current width.
    glm::ivec2 grid_shape(std::size_t count) const;
};

}  // namespace engine::ui
