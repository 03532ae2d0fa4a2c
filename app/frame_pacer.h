#pragma once
// Holds a frame-rate target in real time. Frames are scheduled on a fixed grid (start + k periods)
// so that sleeping a little late never drifts the rate. A frame that runs late starts the next one
// at once, still on the grid; one that falls a whole period behind starts the grid again from the
// moment it ended (no burst of short frames to catch up). A target below 1 means no waiting.

#include <chrono>

namespace app {

class frame_pacer {
public:
    using clock = std::chrono::steady_clock;

    /// `first_frame` is when the first frame started.
    explicit frame_pacer(clock::time_point first_frame) : slot_(first_frame) {}

    /// Called when a frame's work is done at `now`: how long to wait before the next frame starts.
    clock::duration frame_done(clock::time_point now, int target_fps);

private:
    clock::time_point slot_;  // when the frame just done was due to start
};

/// Sleeps until `deadline`: most of the way in the kernel, the last stretch yielding, so it ends
/// within a few microseconds of the deadline rather than the scheduler's tick.
void sleep_until_precisely(frame_pacer::clock::time_point deadline);

}  // namespace app
