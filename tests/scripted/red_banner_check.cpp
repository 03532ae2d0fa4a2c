// red_banner_check FILE: exit 0 when the screenshot FILE (1280 x 720) shows the red-light banner,
// that is when the middle of the banner's plate at the top of the screen is clearly red; 1
// otherwise, saying what it found.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: red_banner_check FILE\n");
        return 1;
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(argv[1], &w, &h, &channels, 3);
    if (!pixels) {
        std::fprintf(stderr, "red_banner_check: cannot read '%s': %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    // The plate is 420 x 64 canvas units, 18 below the top edge, centred: sample its left and
    // right thirds (the caption sits in the middle), rows from top to bottom of the image.
    double r = 0, g = 0, b = 0;
    int n = 0;
    const int top = h * 30 / 720, bottom = h * 70 / 720;
    for (int y = top; y < bottom; ++y)
        for (int x = w * 440 / 1280; x < w * 840 / 1280; ++x) {
            if (x > w * 500 / 1280 && x < w * 780 / 1280) continue;
            const stbi_uc* p = pixels + 3 * (static_cast<long>(y) * w + x);
            r += p[0];
            g += p[1];
            b += p[2];
            ++n;
        }
    stbi_image_free(pixels);
    if (n == 0) {
        std::fprintf(stderr, "red_banner_check: '%s' is too small (%dx%d)\n", argv[1], w, h);
        return 1;
    }
    r /= n;
    g /= n;
    b /= n;
    std::printf("red_banner_check: banner colour (%.0f, %.0f, %.0f)\n", r, g, b);
    if (r > 120 && r > 2 * g && r > 2 * b) return 0;
    std::fprintf(stderr, "red_banner_check: the banner is not red: no red light on screen\n");
    return 1;
}
