#pragma once
// What every frame loop shares: when to stop, and why it stopped. The headless loop lives in
// headless_loop.h; the windowed loop will sit beside it with the same limits and stop reasons.

#include <functional>
#include <optional>

namespace app {

struct run_limits {
    std::optional<long> frames{};     ///< stop once this many frames have run
    std::optional<double> seconds{};  ///< stop once this much unscaled time has passed
};

enum class loop_end { frame_limit, time_limit, quit, interrupted };

/// Asked before every frame: true ends the loop (the script's or the device's quit).
using quit_check = std::function<bool()>;

const char* to_string(loop_end e);

}  // namespace app
