#pragma once
// The sun: a directional light shining along its object's +Z. The first enabled one on an
// active object (hierarchy order) lights the scene, together with the ambient colour in
// render_settings. Shadows can be switched off per light.

#include <cmath>

#include "platform/core/world.h"

namespace engine {

class directional_light : public component {
public:
    vec3 color() const { return color_; }
    void set_color(vec3 c) { color_ = c; }
    float intensity() const { return intensity_; }
    /// Negative or non-finite values read as 0.
    void set_intensity(float i) { intensity_ = std::isfinite(i) && i > 0 ? i : 0.0f; }
    bool shadows() const { return shadows_; }
    void set_shadows(bool on) { shadows_ = on; }

    /// Direction the light travels (the object's forward).
    vec3 direction() const { return normalized(transform().forward()); }

    /// The light that lights the scene now, or nullptr.
    static directional_light* current(const engine::world& w) {
        directional_light* found = nullptr;
        w.visit(false, [&](const engine::object& o) {
            for (auto* l : o.get_components<directional_light>())
                if (l->enabled()) {
                    found = l;
                    return true;
                }
            return false;
        });
        return found;
    }

private:
    vec3 color_{1.0f, 0.96f, 0.88f};
    float intensity_ = 1.0f;
    bool shadows_ = true;
};

}  // namespace engine
