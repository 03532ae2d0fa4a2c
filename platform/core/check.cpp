/*
 * Handles a failed check: it either aborts or counts the failure and logs it once per call site.
 * The counter is atomic and the set of reported sites has its own mutex, so checks may fail on
 * several threads.
 */
#include "platform/core/check.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/core/log.h"

namespace engine {
namespace {
std::atomic<unsigned long> failures{0};
}

unsigned long failed_check_count() { return failures.load(); }

namespace detail {

bool check_failed(std::string_view what, const char* where_file, int where_line) {
    // The file's folder and name are enough to find it ("core/handle.h").
    std::string file = where_file;
    // "src/core/handle.h" becomes "core/handle.h"; a path with a single slash stays whole.
    if (auto last = file.rfind('/'); last != std::string::npos && last > 0)
        if (auto before = file.rfind('/', last - 1); before != std::string::npos) file = file.substr(before + 1);
    const std::string line =
        "check failed: " + std::string(what) + " (" + file + ":" + std::to_string(where_line) + ")";
    if constexpr (checks_abort) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        std::abort();
    }
    ++failures;
    static std::mutex mutex;
    static std::set<std::pair<std::string, int>> reported;
    {
        std::lock_guard lock(mutex);
        if (!reported.insert({where_file, where_line}).second) return false;
    }
    // Logged after the lock is released, as a check failing inside log would lock the same mutex
    // again.
    log(line);
    return false;
}

}  // namespace detail
}  // namespace engine
