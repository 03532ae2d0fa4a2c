/*
 * Most of these methods forward to the world, reached through object_. That pointer is null during
 * construction and is not tested here, so a derived constructor must not call them. The world
 * keeps the delayed calls and routines, and finds them by the component passed along.
 */
#include "platform/core/component.h"

#include "platform/core/world.h"

namespace engine {

component::~component() = default;

engine::transform& component::transform() const { return object_->transform(); }
engine::world& component::world() const { return object_->world(); }
time_state& component::time() const { return object_->world().time(); }
engine::random& component::random() const { return object_->world().random(); }

// The flag changes before the world is told, so code run from that call already sees the new
// state. Setting the same value again does nothing.
void component::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (on) object_->world().recheck_starts_ = true;
    object_->world().component_enabled_changed(*this);
}

bool component::is_active_and_enabled() const {
    return enabled_ && object_->active_in_hierarchy() && !is_destroying();
}

bool component::is_destroying() const { return destroy_requested_ || object_->is_destroying(); }

void component::schedule_invoke(invoke_key key, member_call call, float delay) {
    world().schedule_call(*this, key, call, delay);
}
// A null key means calls to any member; the keyed variants narrow it to one.
void component::cancel_invoke() { world().cancel_calls(*this, nullptr); }
void component::cancel_invoke_key(const invoke_key& key) { world().cancel_calls(*this, &key); }
bool component::is_invoking() const { return world().has_calls(*this, nullptr); }
bool component::is_invoking_key(const invoke_key& key) const { return world().has_calls(*this, &key); }

routine_handle component::start_routine(routine r) { return world().start_routine(*this, std::move(r)); }
void component::stop_routine(routine_handle h) {
    if (h) world().stop_routine(h.id);
}
void component::stop_all_routines() { world().stop_routines_of(*this); }

// Runs while the exception is being handled, so the bare throw raises it again to learn its type.
// Neither handler passes it on, and the routine simply ends.
void routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        logf("routine ended by an exception: ", e.what());
    } catch (...) {
        log("routine ended by an unknown exception");
    }
}

}  // namespace engine
