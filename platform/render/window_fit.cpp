#include "platform/render/window_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int min_side = 16;

// `want` scaled down (never up) to lie inside `box`, keeping its shape.
window_size shrink_into(window_size want, window_size box) {
    if (box.width <= 0 || box.height <= 0) return want;
    const double scale = std::min({1.0, static_cast<double>(box.width) / want.width,
                                   static_cast<double>(box.height) / want.height});
    return {std::max(min_side, static_cast<int>(std::floor(want.width * scale))),
            std::max(min_side, static_cast<int>(std::floor(want.height * scale)))};
}

}  // namespace

window_size fit_window(window_size usable, window_size requested) {
    if (requested.width > 0 && requested.height > 0) return shrink_into(requested, usable);
    const bool portrait = usable.width > 0 && usable.height > usable.width;
    if (!portrait) return shrink_into({1280, 720}, usable);
    // A portrait screen keeps its own shape, at most 1280 pixels tall.
    const int height = std::min(usable.height, 1280);
    const int width = static_cast<int>(std::lround(static_cast<double>(usable.width) * height / usable.height));
    return shrink_into({std::max(min_side, width), height}, usable);
}

}  // namespace engine
