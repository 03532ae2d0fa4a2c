/*
 * Prints each line to standard output unless a capture is installed; captures form a stack linked
 * through outer_, with the innermost in current_capture.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace engine {
namespace {
log_capture* current_capture = nullptr;
}

void log(std::string_view line) {
    if (current_capture) {
        current_capture->lines_.emplace_back(line);
        if (!current_capture->echo_) return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

log_capture::log_capture(bool echo) : echo_(echo), outer_(current_capture) { current_capture = this; }

// Puts back the capture that was current at construction, so captures must be destroyed in reverse
// order of creation.
log_capture::~log_capture() { current_capture = outer_; }

bool log_capture::contains(std::string_view text) const { return count(text) > 0; }

int log_capture::count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
