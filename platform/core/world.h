#pragma once
// The world: every live object, the clocks, the scheduler of delayed calls and routines,
// the scene and template registries, the random generator, and the services the other
// engine facilities attach to it. One world runs one game; tests make their own.
//
// One frame (step):
//   1. start of every component not yet started (enabled, object active), creation order;
//   2. the fixed steps that fall due (0.02 s of scaled time each): fixed_update of every
//      component, then each system's fixed_step (physics and its contact callbacks);
//   3. each system's input phase (input and UI events, script clicks);
//   4. update;
//   5. due delayed calls (due order, then scheduling order), then routines whose wait is over;
//   6. late_update;
//   7. routines waiting for the end of the frame;
//   8. deferred destruction (on_disable, on_destroy, then the object is gone), then a pending
//      scene switch;
//   9. each system's end_frame (the preferences are written here).
// Only started, enabled components on active objects that are not being destroyed get the
// per-frame hooks. An object marked for destruction gets no further hooks but on_disable and
// on_destroy. Kept (cross-load) objects come first in every hierarchy-order lookup.
// Components created during a frame's start pass get their start in the next frame.
// Timed things (delayed calls, wait_seconds) fall due when their clock is within 1e-6 s of the
// due time, so a 1 s wait at 50 frames a second ends on frame 50 despite float frame times.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/time_state.h"

namespace engine {

/// An engine facility hooked into the frame (physics, input, UI, storage, the script runner).
class frame_system {
public:
    virtual ~frame_system() = default;
    virtual void fixed_step(world&) {}
    virtual void input_phase(world&) {}
    virtual void end_frame(world&) {}
    /// Called after the old scene's objects are gone and before the new scene is built.
    virtual void scene_unloaded(world&) {}
};

/// Builds one scene's objects.
using scene_builder = std::function<void(world&)>;
/// Fills a freshly created root object (named after the template) with children and components.
using template_builder = std::function<void(object& root)>;

/// A background scene load. `is_done` turns true on a later frame, once the new scene exists.
class scene_load {
public:
    scene_load() = default;
    bool is_done() const { return state_ && state_->done; }
    /// The name was not a registered scene: nothing will load.
    bool failed() const { return !state_ || state_->failed; }
    const std::string& scene_name() const;

private:
    friend class world;
    struct state {
        std::string name;
        long requested_frame = 0;
        bool done = false;
        bool failed = false;
    };
    std::shared_ptr<state> state_;
};

class world {
public:
    explicit world(std::uint64_t seed = 0);
    ~world();
    world(const world&) = delete;
    world& operator=(const world&) = delete;

    /// Runs one frame of `unscaled_dt` real seconds (see the order above).
    void step(float unscaled_dt);
    /// Steps frames of `dt` until `seconds` of unscaled time have passed. A non-finite
    /// `seconds` or a `dt` that is not a positive number logs a line and steps nothing.
    void run_for(float seconds, float dt = 1.0f / 30.0f);

    time_state& time() { return time_; }
    const time_state& time() const { return time_; }
    engine::random& random() { return random_; }

    // Objects.
    /// A new active root object (or a child of `parent`). Outside scene building it is live at once.
    object& create_object(std::string name, object* parent = nullptr);
    /// Registers a template under `name` (replacing an earlier one).
    void register_template(std::string name, template_builder build);
    bool has_template(std::string_view name) const;
    /// Creates "name(Clone)" from the template at a world pose, under `parent` if given.
    /// An unknown name logs a line and gives nullptr.
    object* instantiate(std::string_view template_name, vec3 position, quat rotation, object* parent = nullptr);
    object* instantiate(std::string_view template_name, object* parent = nullptr);
    /// Destroys `o` and its children at the end of the frame, or once `delay` seconds of scaled
    /// time have passed. A delay that is not a number logs a line and counts as 0.
    void destroy(object& o, float delay = 0);
    /// Removes one component at the end of the frame.
    void destroy(component& c);
    /// Moves the object's root to the kept set: it survives scene loads.
    void keep_across_loads(object& o);
    bool is_kept(const object& o) const;

    // Lookups (objects being destroyed are skipped).
    /// First active object with exactly this name, hierarchy order.
    object* find(std::string_view name) const;
    /// First active object with this tag.
    object* find_with_tag(std::string_view tag) const;
    std::vector<object*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    T* find_component(bool include_inactive = false) const {
        T* found = nullptr;
        visit(include_inactive, [&](const object& o) {
            found = o.get_component<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> find_components(bool include_inactive = false) const {
        std::vector<T*> out;
        visit(include_inactive, [&](const object& o) {
            for (T* t : o.get_components<T>()) out.push_back(t);
            return false;
        });
        return out;
    }
    /// Every object in hierarchy order (kept objects first); `fn` returns true to stop. As with
    /// object::visit_depth_first, `fn` must not change the hierarchy.
    template <class Fn>
    void visit(bool include_inactive, Fn&& fn) const {
        const object::walk_scope walking(*this);
        for (const auto* roots : {&kept_roots_, &scene_roots_})
            for (std::size_t i = 0; i < roots->size(); ++i)
                if ((*roots)[i]->walk(include_inactive, fn)) return;
    }
    const std::vector<object*>& scene_roots() const { return scene_roots_; }
    const std::vector<object*>& kept_roots() const { return kept_roots_; }

    // Scenes.
    void register_scene(std::string name, scene_builder build);
    bool has_scene(std::string_view name) const;
    std::vector<std::string> scene_names() const;
    const std::string& active_scene_name() const { return active_scene_; }
    /// Replaces the scene at the end of this frame. An unknown name logs a line and returns false.
    bool load_scene(std::string_view name);
    /// Replaces the scene at the end of the next frame; `is_done` is true from then on.
    scene_load load_scene_async(std::string_view name);
    /// Builds a scene right now, with no frame running (the first scene of a run; tests).
    /// Called from a hook, a routine or a builder (anything the world is running), it cannot
    /// tear the caller's own object down under it: the switch waits for the end of the current
    /// frame, or of the next frame when no frame is running.
    bool load_scene_now(std::string_view name);
    /// A look at what scene `name` will hold, for work that can be done before the switch (a
    /// nav mesh baked while the screen fades): a new world with this one's scenes, templates and
    /// random state, `setup` run on it, then the scene's builder. Its objects never wake (no
    /// hooks run, in it or in this world) and its log lines are dropped. Nullptr for an unknown
    /// name.
    std::unique_ptr<world> sketch_scene(std::string_view name, const std::function<void(world&)>& setup = {}) const;

    // Application events, forwarded to every active component.
    void set_application_focus(bool focused);
    void set_application_pause(bool paused);

    // Facilities attached to the world. A service is owned by the world and outlives every object.
    template <class T, class... Args>
    T& emplace_service(Args&&... args) {
        auto p = std::make_shared<T>(std::forward<Args>(args)...);
        services_[std::type_index(typeid(T))] = p;
        const std::size_t slot = service_slot<T>();
        if (slot >= service_by_slot_.size()) service_by_slot_.resize(slot + 1, nullptr);
        service_by_slot_[slot] = p.get();
        return *p;
    }
    template <class T>
    T* service() const {
        if (tearing_down_) {  // services going away one by one: ask the owning map
            auto it = services_.find(std::type_index(typeid(T)));
            return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
        }
        const std::size_t slot = service_slot<T>();
        return slot < service_by_slot_.size() ? static_cast<T*>(service_by_slot_[slot]) : nullptr;
    }
    /// Hooks a facility into the frame; `sys` must outlive the world or be removed first.
    void add_system(frame_system& sys);
    void remove_system(frame_system& sys);

    /// True while a scene or template builder runs (creation hooks wait until it returns).
    bool building() const { return building_ > 0; }
    std::size_t object_count() const { return objects_.size() - object_holes_; }
    /// Delayed calls (and delayed destroys) not yet run, dropped or cancelled.
    std::size_t pending_invoke_count() const { return calls_.size() + incoming_calls_.size() - cancelled_calls_; }
    /// Routines started and not yet finished or stopped.
    std::size_t routine_count() const { return routines_.size(); }

private:
    friend class component;
    friend class object;

    struct timed_call {
        const component* owner_ptr = nullptr;
        handle<component> owner;
        invoke_key key;
        void (*call)(component&, const invoke_key&) = nullptr;
        handle<object> destroy_target;  // a delayed destroy when set
        bool is_destroy = false;
        bool cancelled = false;
    };
    // Heap entries carry their ordering keys so that sifting never chases the pointer.
    struct queued_call {
        double due;
        std::uint64_t seq;
        std::shared_ptr<timed_call> call;
    };
    struct call_order {
        bool operator()(const queued_call& a, const queued_call& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    struct routine_slot {
        routine::coro coro;
        handle<component> owner;
        const component* owner_ptr;
        long since_frame = 0;
        double due = 0;
        bool running = false;
        bool stop = false;
    };

    // Called by object/component.
    void adopt(object* o, object* parent);
    void register_component(component& c);
    void wake(object& o);
    void component_enabled_changed(component& c);
    void object_activation_changed(object& o, bool now_active);
    void schedule_call(component& c, invoke_key key, void (*call)(component&, const invoke_key&), float delay);
    void push_call(double due, std::shared_ptr<timed_call> call);
    void drop_cancelled_calls();
    void cancel_calls(const component& c, const invoke_key* key);
    bool has_calls(const component& c, const invoke_key* key) const;
    routine_handle start_routine(component& owner, routine r);
    void stop_routine(std::uint64_t id);
    void stop_routines_of(const component& c);
    void end_routine(std::map<std::uint64_t, routine_slot>::iterator it);
    void detach(object& o);
    std::vector<object*>& roots_of(const object& o);
    void request_destroy(object& o);

    // Frame phases.
    void run_starts();
    void run_fixed_steps();
    void run_due_calls();
    void run_routines(bool end_of_frame);
    void resume(std::map<std::uint64_t, routine_slot>::iterator it);
    void flush_destroyed();
    void destroy_now(object& o);
    void forget_component(component& c);
    void switch_scene_if_due();
    void unload_scene();
    void build_scene(const std::string& name);
    void flush_creation();
    template <class Fn>
    void each_live_component(Fn&& fn);
    /// Calls `hook` on the live components of hook list `list` (0 fixed_update, 1 update, 2
    /// late_update), in update order, dropping those that turn out not to have it.
    void run_hook(int list, unsigned char lacks, void (component::*hook)());
    /// Puts newly started components (their slots, ascending) on the hook lists.
    void list_started(const std::vector<std::size_t>& slots);
    void rebuild_hook_lists();
    template <class Fn>
    void for_each_system(Fn&& fn);

    time_state time_;
    engine::random random_;
    std::vector<std::unique_ptr<object>> objects_;  // owning, creation order; holes until compacted
    std::vector<object*> kept_roots_, scene_roots_;
    std::vector<component*> components_;  // update order; holes until compacted
    // Per hook (fixed_update, update, late_update), the slots in components_ of the started
    // components that may have it, ascending (so in update order); entries whose slot has gone
    // empty are dropped as the hook runs.
    std::vector<std::size_t> hook_lists_[3];
    std::vector<std::size_t> just_started_;
    int running_hooks_ = 0;  // > 0 while a hook list is being run (slots must not move)
    std::vector<handle<component>> unstarted_;  // creation order
    // The start pass found the first unstarted_checked_ entries unable to start, and nothing has
    // been enabled, switched on or woken since unless recheck_starts_ is set: the next pass can
    // begin after them.
    std::size_t unstarted_checked_ = 0;
    bool recheck_starts_ = false;
    std::size_t component_holes_ = 0, object_holes_ = 0;  // null entries in the two lists
    std::vector<handle<object>> pending_destroy_;
    std::vector<handle<component>> pending_component_destroy_;
    std::vector<handle<component>> added_while_building_;

    std::vector<queued_call> calls_;  // a heap ordered by call_order
    // Calls scheduled while due calls run: they wait for the next frame, out of the heap so
    // that this frame's run cannot pick them up, yet cancel and is-pending still see them.
    std::vector<queued_call> incoming_calls_;
    bool running_calls_ = false;
    bool sweep_destroy_calls_ = false;  // an object with a queued delayed destroy died otherwise
    std::size_t cancelled_calls_ = 0;  // cancelled entries still held in calls_ or incoming_calls_
    std::uint64_t next_seq_ = 1;
    std::map<std::uint64_t, routine_slot> routines_;
    std::uint64_t next_routine_ = 1;

    std::unordered_map<std::string, scene_builder> scenes_;
    std::unordered_map<std::string, template_builder> templates_;
    std::string active_scene_;
    std::string pending_sync_scene_;
    std::vector<std::shared_ptr<scene_load::state>> pending_async_;

    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    // The same services by a number each service type draws once (service() is asked every
    // frame by many components: no hashing of type names).
    std::vector<void*> service_by_slot_;
    static std::size_t next_service_slot();
    template <class T>
    static std::size_t service_slot() {
        static const std::size_t slot = next_service_slot();
        return slot;
    }
    std::vector<frame_system*> systems_;
    int building_ = 0;
    int busy_ = 0;  // > 0 while a frame, a hook, a routine or a builder runs
    mutable int walks_ = 0;  // hierarchy walks under way (object::walk_scope)
    // The check every change of the hierarchy makes: no walk of it is under way.
    void hierarchy_changes() const;
    bool tearing_down_ = false;
};

}  // namespace engine
