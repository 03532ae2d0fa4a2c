// The preferences reader on any file: it keeps what it can (each kept value usable and within the
// store's limits), sets the rest aside, and what it kept is saved and read back unchanged.

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace fs = std::filesystem;

namespace {

// In memory where the system has a tmpfs, so that the reader's fsyncs cost nothing.
const fs::path& folder() {
    static const fs::path dir = [] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("prefs-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d);
        std::atexit([] { fs::remove_all(folder()); });
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path file = folder() / "prefs.json";
    fs::remove_all(folder());
    fs::create_directories(folder());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::log_capture quiet;
    engine::preferences p(file);
    for (const auto& [key, v] : p.entries()) {
        if (key.size() > engine::preferences::max_key_bytes) std::abort();
        if (const float* f = std::get_if<float>(&v); f && !std::isfinite(*f)) std::abort();
        if (const auto* s = std::get_if<std::string>(&v); s && s->size() > engine::preferences::max_string_bytes)
            std::abort();
    }
    // What was kept survives a save and a fresh read.
    p.set_int("fuzz probe", 1);
    p.delete_key("fuzz probe");
    p.save();
    engine::preferences again(file);
    if (fs::exists(file) && again.entries() != p.entries()) std::abort();
    return 0;
}
