/*
 * Measures the content on its own object and writes the result back per fitted axis; with nothing
 * to measure, the size stays as it was.
 */
#include "platform/ui/content_size_fitter.h"

#include <limits>

#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine::ui {

void content_size_fitter::fit() {
    if (horizontal_fit == fit_mode::unconstrained && vertical_fit == fit_mode::unconstrained) return;
    auto* rt = object().get_component<rect_transform>();
    if (!rt) return;
    vec2 wanted;
    // A disabled group does not count, so an enabled label on the same object can still be
    // measured.
    if (auto* group = object().get_component<layout_group>(); group && group->enabled()) {
        wanted = group->preferred_size();
    } else if (auto* label = object().get_component<text>(); label && label->enabled()) {
        const font_atlas* font = font_atlas::shared_default();
        if (!font) return;
        // A width that is not fitted is passed on so that the height allows for wrapped lines.
        float width = horizontal_fit == fit_mode::preferred_size ? 0.0f : rt->size().x;
        wanted = label->preferred_size(*font, width);
    } else {
        return;
    }
    if (horizontal_fit == fit_mode::preferred_size) rt->set_size_along(0, wanted.x);
    if (vertical_fit == fit_mode::preferred_size) rt->set_size_along(1, wanted.y);
}

}  // namespace engine::ui
