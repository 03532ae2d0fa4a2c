/*
 * Checks the size and byte count, then builds a sprite that callers receive as const.
 */
#include "platform/ui/sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace engine::ui {

sprite_ptr sprite::create(int width, int height, std::vector<std::uint8_t> rgba, vec4 border, std::string name) {
    // The side checks come first, so the casts never see a negative number.
    if (width < 1 || height < 1 || width > max_side || height > max_side ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        logf("sprite '", name, "': ", width, "x", height, " with ", rgba.size(), " bytes refused");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<sprite> s(new sprite());
    s->width_ = width;
    s->height_ = height;
    s->pixels_ = std::move(rgba);
    // Infinite borders become 0 as well, not the full side.
    auto fit = [](float v, int side) { return std::isfinite(v) ? std::clamp(v, 0.0f, static_cast<float>(side)) : 0.0f; };
    s->border_ = {fit(border.x, width), fit(border.y, height), fit(border.z, width), fit(border.w, height)};
    s->name_ = std::move(name);
    return s;
}

}  // namespace engine::ui
