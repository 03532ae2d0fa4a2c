/*
 * Maps event names to lists of callbacks and delivers a clip's events to them.
 * send_animation_events looks up the table on the object for each event, and dispatch runs the
 * callbacks or reports that there are none, which leads to a single log line per name.
 */
#include "platform/anim/animation_events.h"

namespace engine {

void animation_events::register_event(std::string_view name, callback fn) {
    // The map's transparent comparison allows a lookup by string_view; a string is built only for
    // a new name.
    auto it = table_.find(name);
    if (it == table_.end()) it = table_.emplace(std::string(name), event<const animation_event&>{}).first;
    it->second.add(std::move(fn));
}

void animation_events::register_event(std::string_view name, const tracked& owner, callback fn) {
    auto it = table_.find(name);
    if (it == table_.end()) it = table_.emplace(std::string(name), event<const animation_event&>{}).first;
    it->second.add(owner, std::move(fn));
}

void animation_events::unregister_event(std::string_view name) {
    // Entries stay in the map: a dispatch of this name may be running right now.
    if (auto it = table_.find(name); it != table_.end()) it->second.remove_all();
}

bool animation_events::has_receiver(std::string_view name) const {
    auto it = table_.find(name);
    // A name can be in the map without callbacks after unregister_event, so finding it is not
    // enough.
    return it != table_.end() && it->second.size() > 0;
}

bool animation_events::dispatch(const animation_event& e) {
    auto it = table_.find(e.function);
    if (it == table_.end() || it->second.size() == 0) return false;
    it->second.invoke(e);
    return true;
}

void send_animation_events(object& o, const std::vector<animation_event>& events, std::string_view sender,
                           unreceived_names& reported) {
    for (const auto& e : events) {
        // Looked up per event: a callback may destroy the table or switch the object off.
        if (o.is_destroying()) return;
        auto* table = o.get_component<animation_events>();
        if (table && table->dispatch(e)) continue;
        // insert() reports true just for a new name. The set belongs to the caller, so each sender
        // keeps its own record.
        if (reported.insert(e.function).second)
            logf("animation event '", e.function, "' of '", sender, "' on '", o.name(), "' has no receiver");
    }
}

}  // namespace engine
