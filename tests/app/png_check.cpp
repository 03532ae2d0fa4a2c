// png_check FILE [--size WxH]: exit 0 when FILE is a PNG (of that size) whose pixels are not all
// the same colour; 1 otherwise, saying why. png_check --skip REASON prints the reason and exits
// with 77, CTest's skip code for the end-to-end tests on a machine without xvfb-run.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int fail(const std::string& why) {
    std::fprintf(stderr, "png_check: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--skip") == 0) {
        std::printf("skipped: %s\n", argv[2]);
        return 77;
    }
    int want_w = 0, want_h = 0;
    if (!(argc == 2 || (argc == 4 && std::strcmp(argv[2], "--size") == 0 &&
                        std::sscanf(argv[3], "%dx%d", &want_w, &want_h) == 2)))
        return fail("usage: png_check FILE [--size WxH] | png_check --skip REASON");

    const char* file = argv[1];
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(file, &w, &h, &channels, 4);
    if (!pixels) return fail(std::string("cannot read '") + file + "' as an image: " + stbi_failure_reason());
    std::string problem;
    if (want_w > 0 && (w != want_w || h != want_h))
        problem = "is " + std::to_string(w) + "x" + std::to_string(h) + ", expected " + argv[3];
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::size_t differing = 0;
    for (std::size_t i = 1; i < count; ++i)
        if (std::memcmp(pixels + 4 * i, pixels, 4) != 0) ++differing;
    if (problem.empty() && differing == 0)
        problem = "every pixel is (" + std::to_string(pixels[0]) + ", " + std::to_string(pixels[1]) + ", " +
                  std::to_string(pixels[2]) + ", " + std::to_string(pixels[3]) + "): nothing was drawn";
    stbi_image_free(pixels);
    if (!problem.empty()) return fail(std::string("'") + file + "' " + problem);
    std::printf("png_check: %s is %dx%d, %zu of %zu pixels differ from the first\n", file, w, h, differing, count);
    return 0;
}
