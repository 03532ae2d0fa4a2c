#pragma once
// The name-to-callback table through which animation events reach the components of an object.
// Animators and property animations send each event they pass to the table on their own
// object; every callback registered under the event's function name runs, in the order
// registered. A callback registered with an owner is dropped once that owner is destroyed.
// Callbacks may register and unregister names while an event is being sent.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_event.h"
#include "platform/core/event.h"
#include "platform/core/world.h"

namespace engine {

class animation_events : public component {
public:
    using callback = std::function<void(const animation_event&)>;

    void register_event(std::string_view name, callback fn);
    /// `fn` runs only while `owner` (usually the component whose method it calls) lives.
    void register_event(std::string_view name, const tracked& owner, callback fn);
    void unregister_event(std::string_view name);
    bool has_receiver(std::string_view name) const;

    /// Runs the callbacks of `e.function`; false when there is none.
    bool dispatch(const animation_event& e);

private:
    std::map<std::string, event<const animation_event&>, std::less<>> table_;
};

/// Names already reported as having no receiver, so each is logged once per sender.
using unreceived_names = std::set<std::string, std::less<>>;

/// Sends `events` in order to the table on `o`. An event nobody receives logs one line per name
/// (naming `sender`, e.g. the clip) the first time it is missed.
void send_animation_events(object& o, const std::vector<animation_event>& events, std::string_view sender,
                           unreceived_names& reported);

}  // namespace engine
