#pragma once
// An animation event: at a time of a clip, call the receiver named `function` on the playing
// object, with optional arguments (a receiver reads the one it expects).

#include <string>

namespace engine {

struct animation_event {
    /// Seconds into the clip; read clamped to the clip's length.
    float time = 0;
    std::string function;
    int int_parameter = 0;
    float float_parameter = 0;
    std::string string_parameter;
};

/// Which clock drives an animation: scaled time (stops at time scale 0) or real time.
enum class animation_update_mode { normal, unscaled_time };

}  // namespace engine
