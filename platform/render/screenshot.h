#pragma once
// An RGBA8 picture with rows from the top, and PNG output through stb_image_write.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, top row first

    bool empty() const { return width <= 0 || height <= 0; }
    /// The pixel at (x, y) counted from the top-left; zero outside the picture.
    std::uint32_t pixel(int x, int y) const;
    std::uint8_t channel(int x, int y, int c) const;
};

/// Writes `img` to `path`; false with a log line when it is empty or cannot be written.
bool save_png(const image& img, const std::string& path);

}  // namespace engine
