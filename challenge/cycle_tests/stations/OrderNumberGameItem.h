#pragma once
// One number button of the ordered-numbers station: an on-screen button with its own text label.
// A click hides the label and hands `number` to the first active OrderNumberGameController
// (taken at the start); the button stays clickable.

#include <cstdint>

#include "platform/core/world.h"

class OrderNumberGameController;

class OrderNumberGameItem : public engine::component {
public:
    /// 1 to 5. Set in the scene.
    std::int32_t number = 0;
    engine::handle<::OrderNumberGameController> OrderNumberGameController;

    void start() override;
    void OnClickButton();
};
