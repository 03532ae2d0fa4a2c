#include "app/frame_pacer.h"

#include <thread>

namespace app {

frame_pacer::clock::duration frame_pacer::frame_done(clock::time_point now, int target_fps) {
    if (target_fps < 1) {
        slot_ = now;
        return clock::duration::zero();
    }
    const auto period = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / target_fps));
    slot_ += period;
    if (now - slot_ >= period) slot_ = now;  // a whole slot behind: start the grid again
    return slot_ > now ? slot_ - now : clock::duration::zero();
}

void sleep_until_precisely(frame_pacer::clock::time_point deadline) {
    using namespace std::chrono_literals;
    constexpr auto spin = 1500us;  // what the kernel may add to a sleep
    const auto now = frame_pacer::clock::now();
    if (deadline - now > spin) std::this_thread::sleep_for(deadline - now - spin);
    while (frame_pacer::clock::now() < deadline) std::this_thread::yield();
}

}  // namespace app
