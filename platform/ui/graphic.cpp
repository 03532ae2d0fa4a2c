/*
 * Tints a graphic by its remembered widget, else by the first selectable on its object that
 * targets it.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/selectable.h"

namespace engine::ui {

vec4 graphic::drawn_color() const {
    const selectable* source = tint_source_.get();
    if (!source)
        for (const selectable* s : object().get_components<selectable>())
            if (s->target_graphic() == this) {
                source = s;
                break;
            }
    // A remembered widget that now targets another graphic gives no tint.
    return source && source->target_graphic() == this ? color * source->current_tint() : color;
}

}  // namespace engine::ui
