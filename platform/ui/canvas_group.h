#pragma once
// Opacity and interaction for a UI element and everything under it, while enabled.
// `alpha` is clamped to [0, 1] (NaN reads as 0) and multiplies the drawn opacity of the
// subtree (nested groups multiply). With `interactable` off, widgets below do not react
// (see selectable.h); with `blocks_raycasts` off, nothing below catches the pointer.

#include "platform/core/world.h"

namespace engine::ui {

class canvas_group : public component {
public:
    float alpha() const { return alpha_; }
    void set_alpha(float a);
    bool interactable = true;
    bool blocks_raycasts = true;

private:
    float alpha_ = 1;
};

}  // namespace engine::ui
