#pragma once
// What every frame loop shares: when to stop, and why it stopped. The headless loop is in
// headless_loop.h, the windowed one in window_loop.h.

#include <functional>
#include <optional>

#include "platform/core/world.h"

namespace app {

struct run_limits {
    std::optional<long> frames{};     ///< stop once this many frames have run
    std::optional<double> seconds{};  ///< stop once this much unscaled time has passed
};

enum class loop_end { frame_limit, time_limit, quit, interrupted };

/// Asked before every frame: true ends the loop (the script's or the device's quit).
using quit_check = std::function<bool()>;

const char* to_string(loop_end e);

/// The test a loop makes before each frame: the limits (counted from the frame count and the
/// unscaled time the loop started at), then `quit`, then Ctrl-C. Nothing when the loop goes on.
class stop_rule {
public:
    stop_rule(const engine::world& w, const run_limits& limits, quit_check quit);
    std::optional<loop_end> check(const engine::world& w) const;

private:
    run_limits limits_;
    quit_check quit_;
    long first_frame_;
    double start_;
};

}  // namespace app
