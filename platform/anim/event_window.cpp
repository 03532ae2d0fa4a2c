/*
 * Turns a step of playback into a window on the unwrapped time line and appends the events that
 * fall inside it. For a looping clip each event is tried once per pass the window touches, shifted
 * by that pass's start.
 */
#include "platform/anim/event_window.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kMaxPasses = 1000;

bool in_window(double t, double lo, double hi, bool include_lo, bool include_hi) {
    return (t > lo || (include_lo && t == lo)) && (t < hi || (include_hi && t == hi));
}
}  // namespace

void collect_passed_events(const std::vector<animation_event>& events, float length, bool loop, double from,
                           double to, bool include_from, std::vector<animation_event>& out) {
    // An infinite end would make the pass counter below infinite, and its loop would not end.
    if (events.empty() || !std::isfinite(from) || !std::isfinite(to)) return;
    // A step of no length can still pass an event exactly at its start, when that start is
    // included.
    if (from == to && !include_from) return;
    const bool forward = to >= from;
    const double lo = forward ? from : to, hi = forward ? to : from;
    // Forward: (from, to], backward: [to, from); the step's start is included on request.
    const bool include_lo = forward ? include_from : true;
    // Leaving the start out by default keeps two steps that share an end from both firing an event
    // there.
    const bool include_hi = forward ? true : include_from;
    const double len = std::max(0.0f, length);
    const std::size_t first = out.size();

    // An event placed past the clip's end fires at the end.
    auto clip_time = [len](const animation_event& e) { return std::clamp<double>(e.time, 0.0, len); };
    if (!loop || len <= 0) {
        for (const auto& e : events)
            if (in_window(clip_time(e), lo, hi, include_lo, include_hi)) out.push_back(e);
    } else {
        // With length 2 and a step from 1.5 to 4.5, passes 0 to 2 are tried: an event at 0.5 falls
        // at 0.5, 2.5 and 4.5, and the last two count.
        double k0 = std::floor(lo / len);
        double k1 = std::floor(hi / len);
        // An overlong step keeps the passes nearest `hi` and skips the earlier ones.
        if (k1 - k0 > kMaxPasses) k0 = k1 - kMaxPasses;
        for (double k = k0; k <= k1; ++k)
            for (const auto& e : events)
                if (in_window(k * len + clip_time(e), lo, hi, include_lo, include_hi)) out.push_back(e);
    }
    // Reverses just what this call added; entries already in `out` keep their order.
    if (!forward) std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace engine
