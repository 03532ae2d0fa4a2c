/*
 * Gives each world its own rendering settings, created with defaults when first requested.
 */
#include "platform/render/render_settings.h"

namespace engine {

render_settings& render_settings::of(world& w) {
    if (auto* s = w.service<render_settings>())
        return *s;
    return w.emplace_service<render_settings>();
}

}  // namespace engine
