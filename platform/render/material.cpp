/*
 * Keeps a material's colours and keywords in containers searched by string_view, so a lookup
 * builds no string. Every colour, the constructor's included, enters through the finite check in
 * set_color.
 */
#include "platform/render/material.h"

#include <cmath>

#include "platform/core/log.h"

namespace engine {

material::material(std::string name, vec4 color, blend_mode mode) : name_(std::move(name)), blend_(mode) {
    set_color(color_property, color);
}

// Colours, keywords and blend mode are copied by value, so later changes to either material leave
// the other alone.
material_ptr material::clone() const {
    auto copy = std::make_shared<material>(*this);
    copy->name_ = name_ + " (Instance)";
    return copy;
}

vec4 material::get_color(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? vec4{0} : it->second;
}

void material::set_color(std::string_view property, vec4 c) {
    // Checked before the map is touched: a refused colour keeps the old value, and a property
    // never set stays unset, so color() still falls back to "_Color".
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(c[i])) {
            logf("material '", name_, "': ", property, " refused a non-finite colour");
            return;
        }
    auto it = colors_.find(property);
    if (it == colors_.end())
        colors_.emplace(std::string(property), c);
    else
        it->second = c;
}

bool material::has_property(std::string_view property) const {
    return colors_.find(property) != colors_.end();
}

void material::disable_keyword(std::string_view k) {
    auto it = keywords_.find(k);
    if (it != keywords_.end())
        keywords_.erase(it);
}

vec3 material::emission() const {
    return is_keyword_enabled(emission_keyword) ? vec3(get_color(emission_property)) : vec3{0};
}

}  // namespace engine
