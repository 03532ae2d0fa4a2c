/*
 * Finds the slider and its fill below its own object, shows values on them, and turns the canvas
 * with the camera. The lookup runs in `awake`, in `start` and before each value shown, until the
 * slider is found, so a value may arrive before `start`. The turning happens in `late_update`,
 * separately from the values.
 */
#include "arena/HealthCanvas.h"

#include <cmath>

#include "platform/input/input_state.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

void HealthCanvas::awake() { FindParts(); }

void HealthCanvas::start() {
    mainCamera = engine::camera::current(world());
    FindParts();
}

void HealthCanvas::FindParts() {
    // The fill is looked up only together with the slider; once the slider is held, neither is
    // searched again.
    if (SliderHealthBar) return;
    engine::object* bar = object().find_child("SliderHealthBar");
    if (!bar) return;
    SliderHealthBar = bar->get_component<engine::ui::slider>();
    if (engine::object* fill = bar->find_child("Fill Area/Fill")) ImageFillSlider = fill->get_component<engine::ui::image>();
}

void HealthCanvas::UpdateHealthBar(float value) {
    // NaN would fail every comparison and infinity would overfill the bar, so both become 0 and
    // show the low colour.
    if (!std::isfinite(value)) value = 0;
    FindParts();
    if (engine::ui::slider* s = SliderHealthBar.get()) s->set_value(value);
    if (engine::ui::image* fill = ImageFillSlider.get()) fill->color = value > 0.4f ? HealthyColor : LowColor;
}

void HealthCanvas::update() {
    const engine::input_state& in = engine::input_state::of(world());
    if (in.get_key_down(engine::key_code::b)) UpdateHealthBar(0.8f);
    if (in.get_key_down(engine::key_code::n)) UpdateHealthBar(0.4f);
}

void HealthCanvas::late_update() {
    // Looking the camera up walks the whole scene: only when the one taken is gone or off.
    const engine::camera* cam = mainCamera.get();
    if (!cam || !cam->is_active_and_enabled()) {
        mainCamera = engine::camera::current(world());
        cam = mainCamera.get();
    }
    if (!cam) return;
    const engine::vec3 along = transform().position() - cam->transform().position();
    // A zero vector has no direction, so the old rotation stays when the camera is practically at
    // the bar. The limit applies to the squared length: 1e-8 means 0.0001 units.
    if (glm::dot(along, along) > 1e-8f) transform().set_forward(along);
}
