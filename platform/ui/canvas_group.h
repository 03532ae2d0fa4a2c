#pragma once
// Opacity for a UI element and everything under it, clamped to [0, 1] (NaN reads as 0).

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
