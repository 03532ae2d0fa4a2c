/*
 * Gives bounds-checked access to single pixels of an RGBA8 image and writes a whole image as PNG
 * through the stb writer, compiled here as static functions.
 */
#include "platform/render/screenshot.h"

#include "platform/core/log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

std::uint8_t image::channel(int x, int y, int c) const {
    if (x < 0 || y < 0 || x >= width || y >= height || c < 0 || c > 3)
        return 0;
    return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 +
                static_cast<std::size_t>(c)];
}

std::uint32_t image::pixel(int x, int y) const {
    // Red lands in the top byte and alpha in the lowest: channels 255, 128, 0, 255 give
    // 0xFF8000FF.
    return static_cast<std::uint32_t>(channel(x, y, 0)) << 24 | static_cast<std::uint32_t>(channel(x, y, 1)) << 16 |
           static_cast<std::uint32_t>(channel(x, y, 2)) << 8 | channel(x, y, 3);
}

bool save_png(const image& img, const std::string& path) {
    // The writer gets only a pointer, so a short buffer would be read past its end; a 2 x 2
    // picture needs 16 bytes.
    if (img.empty() ||
        img.rgba.size() < static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4) {
        logf("screenshot: nothing to write to '", path, "'");
        return false;
    }
    if (!stbi_write_png(path.c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4)) {
        logf("screenshot: cannot write '", path, "'");
        return false;
    }
    return true;
}

}  // namespace engine
