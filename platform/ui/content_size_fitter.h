#pragma once
// Sizes its object's rect_transform to what its content needs, during the layout pass: the
// preferred size of the layout group on the same object, or else of the text label there
// (wrapped at the current width unless the width is fitted too). Typical use: the content of
// a scroll view, grown to hold its vertical list. Axes left `unconstrained` keep their size.

#include "platform/core/world.h"

namespace engine::ui {

enum class fit_mode { unconstrained, preferred_size };

class content_size_fitter : public component {
public:
    fit_mode horizontal_fit = fit_mode::unconstrained;
    fit_mode vertical_fit = fit_mode::unconstrained;

    /// Applies the fit now (the layout pass calls this, children before parents).
    void fit();
};

}  // namespace engine::ui
