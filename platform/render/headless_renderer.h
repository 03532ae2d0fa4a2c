#pragma once
// The backend without a display: works out each frame exactly as the GL backend does and
// counts what would be drawn. Tests, automation and benchmarks use it.

#include "platform/render/renderer.h"

namespace engine {

class headless_renderer : public renderer {
public:
    void render(world& w, int width, int height) override {
        build_frame(w, width, height, plan_);
        stats_ = count_frame(plan_);
    }
};

}  // namespace engine
