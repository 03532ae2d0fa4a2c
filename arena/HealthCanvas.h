#pragma once
// The health bar over a fighter: a slider "SliderHealthBar" whose fill ("Fill Area"/"Fill") is
// green above 0.4 and red at 0.4 or less, turned every frame to face along the view of the main
// camera. Keys B and N show 0.8 and 0.4 (display only).

#include "platform/core/world.h"

namespace engine {
class camera;
namespace ui {
class image;
class slider;
}  // namespace ui
}  // namespace engine

class HealthCanvas : public engine::component {
public:
    static constexpr engine::vec4 HealthyColor{0x5C / 255.0f, 0xE9 / 255.0f, 0x45 / 255.0f, 1};
    static constexpr engine::vec4 LowColor{0xE9 / 255.0f, 0x46 / 255.0f, 0x4E / 255.0f, 1};

    engine::handle<engine::camera> mainCamera;
    engine::handle<engine::ui::slider> SliderHealthBar;
    engine::handle<engine::ui::image> ImageFillSlider;

    void awake() override;
    void start() override;
    void update() override;
    void late_update() override;
    /// Shows `value` (0..1); non-finite values show 0.
    void UpdateHealthBar(float value);

private:
    void FindParts();
};
