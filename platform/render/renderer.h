#pragma once
// A rendering backend. `render` draws the world as its current camera sees it into a
// width x height view; every backend works out the frame with build_frame (same culling,
// same order), so the stats of the headless backend are those of the GL one.

#include "platform/core/world.h"
#include "platform/render/frame_plan.h"

namespace engine {

class renderer {
public:
    virtual ~renderer() = default;
    /// A frame without a camera (or with an empty view) draws nothing and clears to black.
    virtual void render(world& w, int width, int height) = 0;

    const frame_stats& stats() const { return stats_; }
    /// The lists the last frame drew, in drawing order.
    const frame_plan& last_frame() const { return plan_; }

protected:
    frame_plan plan_;
    frame_stats stats_;
};

}  // namespace engine
