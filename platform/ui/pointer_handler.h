#pragma once
// A component that also derives from pointer_handler hears pointer presses on UI elements from
// the event system (event_system.h). Events go to the nearest handler at or above the element
// hit, the element's own object first, that is enabled on an active object and `handles` that
// kind of event; so a label inside a button passes its press on to the button, and a drag that
// starts on a button passes on to the scroll view around it.
//
// Positions are screen pixels, origin bottom-left, y up; `delta` is the pointer's movement since
// the previous frame (zero for down). The mouse is pointer -1 (left button only);
// touches use their finger ids.

#include "platform/core/math.h"

namespace engine::ui {

inline constexpr int mouse_pointer_id = -1;

struct pointer_event {
    int pointer_id = mouse_pointer_id;
    vec2 position{0};
    vec2 delta{0};
};

enum class pointer_event_kind { down, drag, up, move, click };

class pointer_handler {
public:
    virtual ~pointer_handler() = default;
    /// A press began on this element (or one below it).
    virtual void on_pointer_down(const pointer_event&) {}
    /// The pointer of a press that began here moved.
    virtual void on_drag(const pointer_event&) {}
    /// The press that began here ended (wherever the pointer is now).
    virtual void on_pointer_up(const pointer_event&) {}
    /// The pointer moved over this element, pressed or not.
    virtual void on_pointer_move(const pointer_event&) {}
    /// The press began and ended over this element (and no drag elsewhere took it over).
    virtual void on_pointer_click(const pointer_event&) {}
    /// Which events this handler takes; the others pass on to handlers further up.
    virtual bool handles(pointer_event_kind) const { return true; }
};

}  // namespace engine::ui
