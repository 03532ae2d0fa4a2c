#pragma once
// The engine's invariant check. A broken invariant is a bug in the calling code, not bad data:
//   - debug and sanitizer builds print "check failed: <what> (file:line)" to stderr and abort, so
//     the test or the run stops right at the bug;
//   - release builds log that line (the first time at each call site) and return false, and the
//     caller takes the fallback its contract states.
//
//   if (!engine::check(index < items_.size(), "item index in range")) return nullptr;
//
// Bad data from outside (files, scripts, the command line) is not an invariant: it logs one line
// and falls back without a check.

#include <string_view>

namespace engine {

#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
inline constexpr bool checks_abort = true;
#else
inline constexpr bool checks_abort = false;
#endif

namespace detail {
bool check_failed(std::string_view what, const char* file, int line);
}

/// Failed checks in this process so far (release builds; the others stop at the first).
unsigned long failed_check_count();

/// `ok`, after reporting a broken invariant when it is false (see above). The call site is
/// filled in by the compiler.
inline bool check(bool ok, std::string_view what, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (ok) [[likely]]
        return true;
    return detail::check_failed(what, file, line);
}

}  // namespace engine
