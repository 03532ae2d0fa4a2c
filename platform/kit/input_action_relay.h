#pragma once
// Input-action relay: a 2-D move value (x sideways, y forward) set by touch controls or
// automation, which a character controller adds to its own movement axes.

#include "platform/core/world.h"

namespace engine {

class input_action_relay : public component {
public:
    vec2 move() const { return move_; }
    /// A value that is not a number is logged and taken as zero.
    void set_move(vec2 value);
    void clear() { move_ = vec2{0}; }

private:
    vec2 move_{0};
};

}  // namespace engine
