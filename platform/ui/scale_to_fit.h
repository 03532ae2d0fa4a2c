#pragma once
// Shrinks its object uniformly, during the layout pass, so that its rectangle fits inside its
// parent's less `margin` on each side: a block laid out for a wide screen keeps its proportions
// on a narrow one. It never grows the object (the scale stays 1 where it fits) and it owns the
// object's x and y scale. Without a rect_transform or a parent it does nothing.

#include "platform/core/world.h"

namespace engine::ui {

class scale_to_fit : public component {
public:
    float margin = 0;  // canvas units

    /// Applies the fit now (the layout pass calls this, parents first).
    void fit();
};

}  // namespace engine::ui
