#pragma once
// Components: behaviour attached to an object. The engine calls the hooks below in a fixed
// order (see world.h); a component overrides the ones it needs.
//
// Timed steps: `invoke(&Door::Close, 2.0f)` calls a member after 2 s of scaled time.
// Several pending calls of one member are allowed; `cancel_invoke()` drops them all,
// including calls already due this frame that have not yet run. Delayed calls still fire
// while the component is disabled or its object is switched off; they are dropped when it
// is destroyed. A call scheduled while due calls are running waits for the next frame, even
// with a delay of 0.

#include <array>
#include <cstring>
#include <string>
#include <typeinfo>

#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace engine {

class object;
class transform;
class world;
class time_state;
class random;

/// Identifies a member function for cancel/is-pending queries.
struct invoke_key {
    std::array<unsigned char, 16> bytes{};
    std::size_t type = 0;
    bool operator==(const invoke_key&) const = default;

    template <class T>
    static invoke_key of(void (T::*m)()) {
        static_assert(sizeof(m) <= 16, "member pointer too large for invoke_key");
        invoke_key k;
        std::memcpy(k.bytes.data(), &m, sizeof(m));
        static const std::size_t type_hash = typeid(T).hash_code();
        k.type = type_hash;
        return k;
    }
};

class component : public tracked {
public:
    component() = default;
    component(const component&) = delete;
    component& operator=(const component&) = delete;
    ~component() override;

    engine::object& object() const { return *object_; }
    engine::transform& transform() const;
    engine::world& world() const;
    engine::time_state& time() const;
    engine::random& random() const;

    bool enabled() const { return enabled_; }
    /// Runs on_enable / on_disable at once when the object is active.
    void set_enabled(bool on);
    /// Enabled, object active in the hierarchy, and not being destroyed.
    bool is_active_and_enabled() const;

    /// Calls `method` on this component after `delay` seconds of scaled time.
    template <class T>
    void invoke(void (T::*method)(), float delay) {
        schedule_invoke(invoke_key::of(method), &call_member<T>, delay);
    }
    /// Drops every pending delayed call of this component.
    void cancel_invoke();
    template <class T>
    void cancel_invoke(void (T::*method)()) {
        cancel_invoke_key(invoke_key::of(method));
    }
    bool is_invoking() const;
    template <class T>
    bool is_invoking(void (T::*method)()) const {
        return is_invoking_key(invoke_key::of(method));
    }

    /// Starts `r` owned by this component: its first segment runs before this returns.
    /// Refused with a log line (and an empty handle) when this component's object is switched off.
    routine_handle start_routine(routine r);
    void stop_routine(routine_handle h);
    void stop_all_routines();

    // Lifecycle hooks. See world.h for the order. The empty per-frame hooks below tell the world
    // that this component's class does not have them, and it stops calling them: an override
    // must not call them.
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void fixed_update() { lacks_hooks_ |= lacks_fixed_update; }
    virtual void update() { lacks_hooks_ |= lacks_update; }
    virtual void late_update() { lacks_hooks_ |= lacks_late_update; }
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_application_focus(bool /*focused*/) {}
    virtual void on_application_pause(bool /*paused*/) {}

    bool awakened() const { return awakened_; }
    bool started() const { return started_; }
    bool is_destroying() const;

private:
    friend class object;
    friend class world;
    using member_call = void (*)(component&, const invoke_key&);
    /// Calls the member named by `key` (made by invoke_key::of<T>) on `c`.
    template <class T>
    static void call_member(component& c, const invoke_key& key) {
        void (T::*m)();
        std::memcpy(&m, key.bytes.data(), sizeof(m));
        (static_cast<T&>(c).*m)();
    }
    void schedule_invoke(invoke_key key, member_call call, float delay);
    void cancel_invoke_key(const invoke_key& key);
    bool is_invoking_key(const invoke_key& key) const;

    enum : unsigned char { lacks_fixed_update = 1, lacks_update = 2, lacks_late_update = 4 };

    engine::object* object_ = nullptr;
    unsigned char lacks_hooks_ = 0;  // the per-frame hooks found to be the empty ones above
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool destroy_requested_ = false;
    bool enable_called_ = false;  // on_enable ran and on_disable has not yet
    std::size_t slot_ = 0;        // index in the world's update list
    std::size_t pending_calls_ = 0;  // delayed calls not yet run, dropped or cancelled
};

}  // namespace engine
