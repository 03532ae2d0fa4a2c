#pragma once
// Which events of a clip a step of playback passes. Playback time is unwrapped: on a looping
// clip it keeps growing past the length, and every pass of an event's time counts, so one long
// step over two loops fires an event twice, and a step across the loop seam fires the events at
// the end of one pass and the start of the next. An event exactly at the step's start counts
// only with `include_from` (the first step after entering a state); one exactly at its end
// counts. Playing backwards passes events in reverse order. Events are appended in the order
// they are passed. A looping clip of length 0 plays as a single pass; at most 1000 passes are
// looked at in one step.

#include <vector>

#include "platform/anim/animation_event.h"

namespace engine {

void collect_passed_events(const std::vector<animation_event>& events, float length, bool loop, double from,
                           double to, bool include_from, std::vector<animation_event>& out);

}  // namespace engine
