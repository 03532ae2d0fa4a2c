// The command line on any arguments (the input split at NUL bytes): options or one error, never
// both, and a good parse only holds values the game can use.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = std::min(all.find('\0', at), all.size());
        args.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    const app::parsed_options parsed = app::parse_options(args);
    if (!parsed.ok()) return 0;
    const app::options& o = parsed.opts;
    if (o.frames && *o.frames < 0) std::abort();
    if (o.seconds && !(std::isfinite(*o.seconds) && *o.seconds >= 0)) std::abort();
    if (o.window_width < 0 || o.window_height < 0) std::abort();
    if (o.headless && !o.screenshot.empty()) std::abort();
    return 0;
}
