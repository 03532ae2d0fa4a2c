/*
 * Runs a world: it owns the objects, scenes, routines and delayed calls and advances them frame by
 * frame. step() moves the clocks, starts components, runs fixed steps, updates, due calls,
 * routines and late updates, then frees what was marked for destruction and switches scenes. While
 * building_ is above zero, waking waits for the outermost build to end; while busy_ is above zero,
 * a scene load is stored for the end of a frame. Components are addressed by their index in
 * components_, so freed ones leave empty slots until a flush compacts the list.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/check.h"

namespace engine {
namespace {
// scene_name() returns a reference, so a handle without state needs a string that outlives the
// call.
const std::string kEmpty;
// Frame times are floats summed in doubles: 50 frames of 0.02f fall 2e-8 s short of 1 s.
constexpr double kDueSlack = 1e-6;

// Counts a nesting level for as long as it lives (exception safe).
struct count_scope {
    int& n;
    explicit count_scope(int& c) : n(c) { ++n; }
    ~count_scope() { --n; }
    count_scope(const count_scope&) = delete;
    count_scope& operator=(const count_scope&) = delete;
};
}  // namespace

const std::string& scene_load::scene_name() const { return state_ ? state_->name : kEmpty; }

world::world(std::uint64_t seed) : random_(seed) {}

world::~world() {
    // From here on activation and enable changes run no hooks, and new routines and delayed calls
    // are turned away, so destructors cannot put fresh work into lists that are being emptied.
    tearing_down_ = true;
    // Coroutine frames first (they may hold handles), then objects, with no hooks. The map is
    // emptied before any frame dies, so a local's destructor that stops a routine finds none.
    auto routines = std::exchange(routines_, {});
    for (auto& [id, slot] : routines)
        if (slot.coro) slot.coro.destroy();
    calls_.clear();
    incoming_calls_.clear();
    kept_roots_.clear();
    scene_roots_.clear();
    components_.clear();
    // Frees the newest objects first, one by one, while the vector itself stays intact. Systems
    // and services are cleared afterwards, so their entries are still there while the objects die.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) it->reset();
    objects_.clear();
    systems_.clear();
    services_.clear();
    service_by_slot_.clear();
}

std::size_t world::next_service_slot() {
    // One counter serves all worlds of the process; it is atomic so that two threads asking at
    // once get different numbers.
    static std::atomic<std::size_t> next{0};
    return next++;
}

// ---------------------------------------------------------------- objects

object& world::create_object(std::string name, object* parent) {
    auto o = std::make_unique<object>(*this, std::move(name));
    object* raw = o.get();
    // The slot is the index the object is about to get in objects_; destroy_now uses it to free
    // the object without a search.
    raw->slot_ = objects_.size();
    objects_.push_back(std::move(o));
    adopt(raw, parent);
    // Set directly, with no activation hook: the object has no components yet that could hear of
    // it.
    raw->active_in_hierarchy_ = !parent || parent->active_in_hierarchy_;
    return *raw;
}

void world::hierarchy_changes() const {
    // Fallback: the walks go by index, so they stay safe (they may miss or repeat an object).
    check(walks_ == 0, "no change of the hierarchy during a walk of it");
}

// Links an object that is in no list yet, so an object being moved has to go through detach first.
// A root made here joins the scene roots and is therefore unloaded with the scene unless
// keep_across_loads moves it.
void world::adopt(object* o, object* parent) {
    hierarchy_changes();
    o->parent_ = parent;
    if (parent) {
        parent->children_.push_back(o);
        o->kept_ = false;
    } else {
        o->kept_ = false;
        scene_roots_.push_back(o);
    }
}

void world::detach(object& o) {
    hierarchy_changes();
    if (o.parent_) {
        auto& v = o.parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), &o), v.end());
        o.parent_ = nullptr;
    } else {
        // kept_ tells which root list holds the object, so it may be cleared only after the
        // removal below.
        auto& v = o.kept_ ? kept_roots_ : scene_roots_;
        v.erase(std::remove(v.begin(), v.end(), &o), v.end());
    }
    o.kept_ = false;
}

std::vector<object*>& world::roots_of(const object& o) { return o.kept_ ? kept_roots_ : scene_roots_; }

void world::register_template(std::string name, template_builder build) { templates_[std::move(name)] = std::move(build); }

bool world::has_template(std::string_view name) const { return templates_.count(std::string(name)) > 0; }

object* world::instantiate(std::string_view template_name, object* parent) {
    // Passes on the parent's world pose, which set_position and set_rotation turn back into a
    // local offset of zero and no local turn. Without a parent the clone starts at the origin.
    return instantiate(template_name, parent ? parent->transform().position() : vec3{0},
                       parent ? parent->transform().rotation() : quat_identity, parent);
}

object* world::instantiate(std::string_view template_name, vec3 position, quat rotation, object* parent) {
    auto it = templates_.find(std::string(template_name));
    if (it == templates_.end()) {
        logf("instantiate: no template named '", template_name, "'");
        return nullptr;
    }
    auto build = it->second;  // the builder may register templates
    object* root = nullptr;
    {
        count_scope building(building_);
        root = &create_object(std::string(template_name) + "(Clone)", parent);
        root->transform().set_position(position);
        root->transform().set_rotation(rotation);
        build(*root);
    }
    // A builder may instantiate further templates; the count then goes 1, 2, 1, 0 and only the
    // outermost call flushes. Thus the first awake runs when the whole nested tree exists and its
    // components can find each other.
    if (building_ == 0) flush_creation();
    return root;
}

// Marks the object now or after a delay in scaled seconds; the freeing itself is left to a flush.
// A delay of zero, below zero or not finite marks it at once. A positive delay queues a timed
// call, which does not fall due while the time scale is 0.
void world::destroy(object& o, float delay) {
    if (o.destroy_requested_) return;
    if (!std::isfinite(delay)) logf("destroy: delay is not a number on '", o.name(), "'; destroying now");
    if (delay > 0 && std::isfinite(delay)) {
        auto call = std::make_shared<timed_call>();
        call->destroy_target = handle<object>(o);
        call->is_destroy = true;
        // Tells destroy_now that a queued call may still point at this object, so that the flush
        // looks for it if the object dies sooner by another way.
        o.delayed_destroy_ = true;
        push_call(time_.time_ + delay, std::move(call));
        return;
    }
    request_destroy(o);
}

// Marking and queueing are separate from freeing because hooks, routines and callers up the stack
// may still be using the object. The flag keeps a second request from queueing it twice.
void world::request_destroy(object& o) {
    if (o.destroy_requested_) return;
    o.destroy_requested_ = true;
    pending_destroy_.emplace_back(o);
}

void world::destroy(component& c) {
    if (c.destroy_requested_) return;
    c.destroy_requested_ = true;
    pending_component_destroy_.emplace_back(c);
}

// Works on the root, because unloading goes by scene_roots_: keeping a child keeps its whole tree.
// The flag is stored on the root alone, which is why is_kept climbs to the root before reading it.
void world::keep_across_loads(object& o) {
    object& r = o.root();
    if (r.kept_) return;
    hierarchy_changes();
    auto& v = scene_roots_;
    v.erase(std::remove(v.begin(), v.end(), &r), v.end());
    kept_roots_.push_back(&r);
    r.kept_ = true;
}

bool world::is_kept(const object& o) const {
    const object* r = &o;
    while (r->parent_) r = r->parent_;
    return r->kept_;
}

object* world::find(std::string_view name) const {
    object* found = nullptr;
    visit(false, [&](const object& o) {
        if (o.name() == name) found = const_cast<object*>(&o);
        return found != nullptr;
    });
    return found;
}

object* world::find_with_tag(std::string_view tag) const {
    object* found = nullptr;
    visit(false, [&](const object& o) {
        if (o.tag() == tag) found = const_cast<object*>(&o);
        return found != nullptr;
    });
    return found;
}

std::vector<object*> world::find_all_with_tag(std::string_view tag) const {
    std::vector<object*> out;
    visit(false, [&](const object& o) {
        if (o.tag() == tag) out.push_back(const_cast<object*>(&o));
        return false;
    });
    return out;
}

// ---------------------------------------------------------------- lifecycle

void world::register_component(component& c) {
    c.slot_ = components_.size();
    components_.push_back(&c);
    unstarted_.emplace_back(c);
    // During a build the component is only noted down; flush_creation wakes it once the build is
    // complete. Outside a build it wakes right here, before the call returns.
    if (building_ > 0) {
        added_while_building_.emplace_back(c);
        return;
    }
    object& o = c.object();
    if (!o.active_in_hierarchy_ || o.is_destroying()) return;
    count_scope busy(busy_);
    // Set before the hook runs, so that an activation change made inside awake does not wake the
    // component a second time. The same change may already have called on_enable, hence the test
    // of enable_called_ below.
    c.awakened_ = true;
    c.awake();
    if (c.enabled_ && !c.enable_called_ && o.active_in_hierarchy_ && !c.is_destroying()) {
        c.enable_called_ = true;
        c.on_enable();
    }
}

void world::flush_creation() {
    count_scope busy(busy_);
    recheck_starts_ = true;
    // Takes the list away before running hooks. A hook that instantiates a template fills a new
    // list and flushes that one itself, so this loop never sees its vector grow.
    auto added = std::exchange(added_while_building_, {});
    for (auto& h : added) {
        component* c = h.get();
        // An earlier hook in this loop may have destroyed this component or switched its object
        // off and on, which wakes it through wake().
        if (!c || c->awakened_) continue;
        object& o = c->object();
        if (!o.active_in_hierarchy_ || c->is_destroying()) continue;
        c->awakened_ = true;
        c->awake();
        if (c->enabled_ && !c->enable_called_ && o.active_in_hierarchy_ && !c->is_destroying()) {
            c->enable_called_ = true;
            c->on_enable();
        }
    }
}

void world::wake(object& o) {
    // Copy handles: hooks may add or remove components.
    std::vector<handle<component>> list;
    for (auto& c : o.components_) list.emplace_back(c.get());
    for (auto& h : list) {
        component* c = h.get();
        if (!c || c->is_destroying() || !o.active_in_hierarchy_) continue;
        if (!c->awakened_) {
            if (building_ > 0) continue;  // the end of the build wakes it
            c->awakened_ = true;
            c->awake();
        }
        if (c->enabled_ && !c->enable_called_ && o.active_in_hierarchy_ && !c->is_destroying()) {
            c->enable_called_ = true;
            c->on_enable();
        }
    }
}

void world::object_activation_changed(object& o, bool now_active) {
    if (tearing_down_) return;
    count_scope busy(busy_);
    if (now_active) {
        wake(o);
        return;
    }
    std::vector<handle<component>> list;
    for (auto& c : o.components_) list.emplace_back(c.get());
    for (auto& h : list) {
        component* c = h.get();
        if (!c) continue;
        if (o.active_in_hierarchy_) break;  // a hook switched it back on
        // Switching an object off ends the routines of its components, enabled or not. Disabling a
        // single component goes through component_enabled_changed, which leaves its routines
        // alone.
        stop_routines_of(*c);
        if (c->enable_called_) {
            c->enable_called_ = false;
            c->on_disable();
        }
    }
}

// Pairs on_enable with on_disable through enable_called_, so neither runs twice in a row. A
// component that is not awake yet or sits on an inactive object gets nothing here; wake() calls
// on_enable when its time comes.
void world::component_enabled_changed(component& c) {
    object& o = c.object();
    if (!c.awakened_ || !o.active_in_hierarchy_ || tearing_down_) return;
    count_scope busy(busy_);
    if (c.enabled_ && !c.enable_called_ && !c.is_destroying()) {
        c.enable_called_ = true;
        c.on_enable();
    } else if (!c.enabled_ && c.enable_called_) {
        c.enable_called_ = false;
        c.on_disable();
    }
}

void world::set_application_focus(bool focused) {
    count_scope busy(busy_);
    each_live_component([&](component& c) { c.on_application_focus(focused); });
}

void world::set_application_pause(bool paused) {
    count_scope busy(busy_);
    each_live_component([&](component& c) { c.on_application_pause(paused); });
}

template <class Fn>
void world::each_live_component(Fn&& fn) {
    // The count is taken once, so components registered by a hook are not visited in this round,
    // and reading by index survives a reallocation of the vector.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->object_->active_in_hierarchy_ || c->destroy_requested_ ||
            c->object_->is_destroying())
            continue;
        fn(*c);
    }
}

void world::run_hook(int list, unsigned char lacks, void (component::*hook)()) {
    // Components started while the list runs go on it after this pass (run_starts), so reading
    // by index stays valid while entries are kept in place and the list only grows at its end.
    count_scope running(running_hooks_);
    auto& slots = hook_lists_[list];
    const std::size_t n = slots.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t slot = slots[i];
        component* c = components_[slot];
        if (!c || (c->lacks_hooks_ & lacks)) continue;
        // Closes gaps while walking: with slots 2, 4, 7 and an empty slot 4, the list becomes 2, 7
        // and the tail up to n is erased. Inactive or disabled components keep their place, since
        // they may come back.
        slots[kept++] = slot;
        if (!c->enabled_ || !c->object_->active_in_hierarchy_ || c->destroy_requested_ || c->object_->is_destroying())
            continue;
        (c->*hook)();
        // The mark for a missing hook can be raised during the call itself. The entry just kept is
        // then given up, and later passes do not visit it.
        if (c->lacks_hooks_ & lacks) --kept;
    }
    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(kept), slots.begin() + static_cast<std::ptrdiff_t>(n));
}

// Adds newly started slots to all three lists and keeps each in ascending order, which is the
// order of registration. A component that was disabled for long starts late with a low slot: 0, 1,
// 5 plus 3, 6 has to be merged into 0, 1, 3, 5, 6. `started` must be sorted itself.
void world::list_started(const std::vector<std::size_t>& started) {
    if (started.empty()) return;
    for (auto& slots : hook_lists_) {
        const std::size_t middle = slots.size();
        slots.insert(slots.end(), started.begin(), started.end());
        if (middle > 0 && slots[middle - 1] > slots[middle])
            std::inplace_merge(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(middle), slots.end());
    }
}

void world::rebuild_hook_lists() {
    // The order matches the list numbers that step() and run_fixed_steps() pass to run_hook: 0
    // fixed update, 1 update, 2 late update. The loop reads components_ without a null test, so it
    // must run right after the empty slots are erased.
    const unsigned char lacks[3] = {component::lacks_fixed_update, component::lacks_update, component::lacks_late_update};
    for (int k = 0; k < 3; ++k) {
        hook_lists_[k].clear();
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (components_[i]->started_ && !(components_[i]->lacks_hooks_ & lacks[k])) hook_lists_[k].push_back(i);
    }
}

template <class Fn>
void world::for_each_system(Fn&& fn) {
    // A system may remove itself or another one while the list runs.
    for (auto* s : std::vector<frame_system*>(systems_))
        if (std::find(systems_.begin(), systems_.end(), s) != systems_.end()) fn(*s);
}

// ---------------------------------------------------------------- delayed calls

void world::schedule_call(component& c, invoke_key key, void (*fn)(component&, const invoke_key&), float delay) {
    if (c.is_destroying() || tearing_down_) return;
    if (!std::isfinite(delay)) logf("invoke: delay is not a number on '", c.object().name(), "'; running next frame");
    auto call = std::make_shared<timed_call>();
    // The raw pointer serves to recognise the owner's calls when cancelling; the handle is what
    // tells, when the call falls due, whether the owner still lives.
    call->owner_ptr = &c;
    call->owner = handle<component>(c);
    call->key = key;
    call->call = fn;
    ++c.pending_calls_;
    push_call(time_.time_ + (std::isfinite(delay) ? std::max(0.0f, delay) : 0.0f), std::move(call));
}

void world::push_call(double due, std::shared_ptr<timed_call> call) {
    queued_call q{due, next_seq_++, std::move(call)};
    // While due calls run, new ones are put aside and join the heap after the loop. A callback
    // that schedules itself with delay 0 therefore runs once a frame instead of keeping the loop
    // going for ever.
    if (running_calls_) {
        incoming_calls_.push_back(std::move(q));
        return;
    }
    calls_.push_back(std::move(q));
    std::push_heap(calls_.begin(), calls_.end(), call_order{});
}

// With no key, cancels everything the component has queued. Calls are marked rather than removed,
// because taking one out of the middle would break the heap order; pending_calls_ lets components
// without calls skip the search.
void world::cancel_calls(const component& c, const invoke_key* key) {
    if (c.pending_calls_ == 0) return;
    auto& owner = const_cast<component&>(c);
    for (auto* list : {&calls_, &incoming_calls_})
        for (auto& q : *list) {
            timed_call& call = *q.call;
            if (!call.cancelled && !call.is_destroy && call.owner_ptr == &c && (!key || call.key == *key)) {
                call.cancelled = true;
                ++cancelled_calls_;
                --owner.pending_calls_;
            }
        }
    drop_cancelled_calls();
}

void world::drop_cancelled_calls() {
    // Cancelled calls wait in the heap until they fall due; sweep them once they are most of it.
    if (cancelled_calls_ < 64 || cancelled_calls_ * 2 < calls_.size() + incoming_calls_.size()) return;
    auto cancelled = [](const queued_call& q) { return q.call->cancelled; };
    std::erase_if(calls_, cancelled);
    std::make_heap(calls_.begin(), calls_.end(), call_order{});
    std::erase_if(incoming_calls_, cancelled);
    cancelled_calls_ = 0;
}

bool world::has_calls(const component& c, const invoke_key* key) const {
    if (c.pending_calls_ == 0) return false;
    if (!key) return true;
    for (auto* list : {&calls_, &incoming_calls_})
        for (auto& q : *list) {
            const timed_call& call = *q.call;
            if (!call.cancelled && !call.is_destroy && call.owner_ptr == &c && call.key == *key) return true;
        }
    return false;
}

void world::run_due_calls() {
    running_calls_ = true;
    // Reads the front afresh on each turn, since a callback may cancel calls and have the heap
    // rebuilt. Calls due before now run in the same frame, however many there are.
    while (!calls_.empty() && calls_.front().due <= time_.time_ + kDueSlack) {
        std::pop_heap(calls_.begin(), calls_.end(), call_order{});
        auto call = std::move(calls_.back().call);
        calls_.pop_back();
        if (call->cancelled) {
            --cancelled_calls_;
            continue;
        }
        if (call->is_destroy) {
            if (object* o = call->destroy_target.get()) request_destroy(*o);
            continue;
        }
        component* owner = call->owner.get();
        if (!owner) continue;
        // Counted down before the callback runs, so has_calls inside it does not report the call
        // that is running.
        --owner->pending_calls_;
        if (owner->is_destroying()) continue;
        call->call(*owner, call->key);
    }
    running_calls_ = false;
    for (auto& q : incoming_calls_) {
        calls_.push_back(std::move(q));
        std::push_heap(calls_.begin(), calls_.end(), call_order{});
    }
    incoming_calls_.clear();
}

// ---------------------------------------------------------------- routines

routine_handle world::start_routine(component& owner, routine r) {
    if (tearing_down_) return {};
    if (!owner.object().active_in_hierarchy_ || owner.is_destroying()) {
        logf("start_routine refused: '", owner.object().name(), "' is switched off or being destroyed");
        return {};
    }
    auto coro = r.release();
    if (!coro) return {};
    count_scope busy(busy_);
    // Ids count up and are not reused, so a handle to a finished routine finds nothing instead of
    // hitting a newer one.
    std::uint64_t id = next_routine_++;
    auto [it, inserted] = routines_.emplace(id, routine_slot{});
    it->second.coro = coro;
    it->second.owner = handle<component>(owner);
    it->second.owner_ptr = &owner;
    // Runs the routine up to its first wait before the caller goes on. It may finish in this call,
    // and its id then no longer names a slot.
    resume(it);
    return routine_handle{id};
}

void world::resume(std::map<std::uint64_t, routine_slot>::iterator it) {
    // A running slot is never erased (stopping it only sets `stop`), so `it` stays valid.
    routine_slot& slot = it->second;
    slot.running = true;
    // Clears the previous wait so that a suspension that sets none is not judged by the old one.
    slot.coro.promise().wait = {};
    slot.coro.resume();
    slot.running = false;
    if (slot.coro.done() || slot.stop) {
        end_routine(it);
        return;
    }
    const routine_wait& w = slot.coro.promise().wait;
    // Remembers the frame of the suspension. A routine that waits for a frame during the update of
    // frame 7 is looked at again in that same step, and 7 > 7 holds it back until frame 8.
    slot.since_frame = time_.frame_count_;
    if (w.kind == wait_kind::seconds) slot.due = time_.time_ + (std::isfinite(w.value) ? w.value : 0.0);
    if (w.kind == wait_kind::seconds_unscaled) slot.due = time_.unscaled_time_ + (std::isfinite(w.value) ? w.value : 0.0);
}

void world::end_routine(std::map<std::uint64_t, routine_slot>::iterator it) {
    // Out of the map before the frame dies: its locals' destructors may stop routines too.
    auto coro = it->second.coro;
    routines_.erase(it);
    if (coro) coro.destroy();
}

void world::stop_routine(std::uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    // A coroutine frame cannot be destroyed while it executes. The flag makes resume() or the
    // predicate branch of run_routines() end it as soon as control is back.
    if (it->second.running) {
        it->second.stop = true;
        return;
    }
    end_routine(it);
}

void world::stop_routines_of(const component& c) {
    // Collects ids first, because ending a routine erases from the map and its locals may stop
    // others; stop_routine ignores ids that are gone by then.
    std::vector<std::uint64_t> ids;
    for (auto& [id, slot] : routines_)
        if (slot.owner_ptr == &c) ids.push_back(id);
    for (auto id : ids) stop_routine(id);
}

// Called twice a frame: before the late updates for time, frame and predicate waits, and after
// them for end-of-frame waits. The ids are copied in order of starting, so a routine started
// during the pass is not resumed again in it.
void world::run_routines(bool end_pass) {
    std::vector<std::uint64_t> ids;
    ids.reserve(routines_.size());
    for (auto& [id, slot] : routines_) ids.push_back(id);
    for (auto id : ids) {
        auto it = routines_.find(id);
        if (it == routines_.end()) continue;
        routine_slot& slot = it->second;
        component* owner = slot.owner.get();
        // An owner marked for destruction gets no more resumes; the flush stops the routine.
        if (slot.running || !owner || owner->is_destroying()) continue;
        const routine_wait& w = slot.coro.promise().wait;
        bool due = false;
        if (end_pass) {
            due = w.kind == wait_kind::end_of_frame;
        } else {
            switch (w.kind) {
                case wait_kind::seconds: due = time_.time_ + kDueSlack >= slot.due; break;
                case wait_kind::seconds_unscaled: due = time_.unscaled_time_ + kDueSlack >= slot.due; break;
                case wait_kind::frame: due = time_.frame_count_ > slot.since_frame; break;
                case wait_kind::until:
                    // The predicate is first asked in a later frame than the suspension; without a
                    // predicate the wait acts like one for the next frame.
                    if (time_.frame_count_ > slot.since_frame && w.until) {
                        // The predicate may stop this routine: mark it running so the slot stays.
                        slot.running = true;
                        due = w.until();
                        slot.running = false;
                        if (slot.stop) {
                            end_routine(it);
                            continue;
                        }
                    } else {
                        due = time_.frame_count_ > slot.since_frame;
                    }
                    break;
                case wait_kind::none: due = true; break;  // a bare co_await of nothing: next pass
                case wait_kind::end_of_frame: break;
            }
        }
        if (due) resume(it);
    }
}

// ---------------------------------------------------------------- destruction

void world::forget_component(component& c) {
    stop_routines_of(c);
    cancel_calls(c, nullptr);
    if (!check(c.slot_ < components_.size() && components_[c.slot_] == &c, "a component's slot in the update list"))
        return;  // not in the list: nothing to forget
    // Leaves an empty slot instead of erasing, since the hook lists and running loops refer to
    // components by index. flush_destroyed closes the gaps later.
    components_[c.slot_] = nullptr;
    ++component_holes_;
}

void world::flush_destroyed() {
    count_scope busy(busy_);
    // Hooks called below may mark more objects and components, so the rounds go on until both
    // queues are empty. In each round single components go before whole objects.
    while (!pending_destroy_.empty() || !pending_component_destroy_.empty()) {
        auto comps = std::exchange(pending_component_destroy_, {});
        for (auto& h : comps) {
            component* c = h.get();
            if (!c) continue;
            stop_routines_of(*c);
            if (c->enable_called_) {
                c->enable_called_ = false;
                c->on_disable();
            }
            if (c->awakened_) c->on_destroy();
            forget_component(*c);
            object* owner = c->object_;
            ++owner->component_revision_;
            auto& v = owner->components_;
            v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
        }
        auto objs = std::exchange(pending_destroy_, {});
        // An object that was taken along with its parent earlier in the batch has an empty handle
        // here and is passed over.
        for (auto& h : objs)
            if (object* o = h.get()) destroy_now(*o);
    }
    // Delayed destroys whose target has died meanwhile would sit in the heap until they fall due;
    // they are cancelled here and counted for the sweep.
    if (std::exchange(sweep_destroy_calls_, false)) {
        for (auto* list : {&calls_, &incoming_calls_})
            for (auto& q : *list)
                if (q.call->is_destroy && !q.call->cancelled && !q.call->destroy_target) {
                    q.call->cancelled = true;
                    ++cancelled_calls_;
                }
        drop_cancelled_calls();
    }
    // Compact the lists once they are mostly holes.
    if (components_.size() > 64 && component_holes_ * 2 > components_.size() && running_hooks_ == 0) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
        component_holes_ = 0;
        rebuild_hook_lists();
    }
    if (objects_.size() > 64 && object_holes_ * 2 > objects_.size()) {
        std::erase(objects_, nullptr);
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
        object_holes_ = 0;
    }
}

void world::destroy_now(object& o) {
    count_scope busy(busy_);
    // The subtree, parents first. Hooks may add children and components; index loops see them.
    auto subtree = [&o] {
        std::vector<object*> tree;
        std::vector<object*> stack{&o};
        while (!stack.empty()) {
            object* cur = stack.back();
            stack.pop_back();
            cur->destroy_requested_ = true;
            cur->dying_ = true;
            tree.push_back(cur);
            for (auto it = cur->children_.rbegin(); it != cur->children_.rend(); ++it) stack.push_back(*it);
        }
        return tree;
    };
    std::vector<object*> tree = subtree();
    // The whole subtree is disabled before the first on_destroy, so each on_destroy hook finds the
    // components that were there at the start already switched off.
    for (object* cur : tree)
        for (std::size_t i = 0; i < cur->components_.size(); ++i) {
            component* c = cur->components_[i].get();
            stop_routines_of(*c);
            if (c->enable_called_) {
                c->enable_called_ = false;
                c->on_disable();
            }
        }
    for (object* cur : tree)
        for (std::size_t i = 0; i < cur->components_.size(); ++i) {
            component* c = cur->components_[i].get();
            if (c->awakened_) c->on_destroy();
        }
    // Take along whatever the hooks created under the subtree.
    tree = subtree();
    detach(o);
    // Frees children before their parents by walking the list backwards. Only the top object needs
    // detaching, as all links below it disappear with the subtree.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        object* cur = *it;
        for (std::size_t i = 0; i < cur->components_.size(); ++i) forget_component(*cur->components_[i]);
        if (cur->delayed_destroy_) sweep_destroy_calls_ = true;
        if (!check(cur->slot_ < objects_.size() && objects_[cur->slot_].get() == cur, "an object's slot in the object list"))
            continue;  // not owned here: nothing to free
        objects_[cur->slot_].reset();
        ++object_holes_;
    }
}

// ---------------------------------------------------------------- scenes

void world::register_scene(std::string name, scene_builder build) { scenes_[std::move(name)] = std::move(build); }

bool world::has_scene(std::string_view name) const { return scenes_.count(std::string(name)) > 0; }

std::vector<std::string> world::scene_names() const {
    std::vector<std::string> out;
    for (auto& [n, b] : scenes_) out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

// True means accepted: inside a hook, a step or a build the name is only stored, a later request
// replaces it, and the switch comes at the end of a frame. Otherwise the scene is loaded on
// return.
bool world::load_scene(std::string_view name) {
    if (!has_scene(name)) {
        logf("load_scene refused: no scene named '", name, "'");
        return false;
    }
    if (busy_ == 0 && building_ == 0) return load_scene_now(name);
    pending_sync_scene_ = std::string(name);
    return true;
}

scene_load world::load_scene_async(std::string_view name) {
    scene_load h;
    h.state_ = std::make_shared<scene_load::state>();
    h.state_->name = std::string(name);
    h.state_->requested_frame = time_.frame_count_;
    if (!has_scene(name)) {
        logf("load_scene_async refused: no scene named '", name, "'");
        // A refused load also counts as done, so code that polls for the end does not wait for
        // ever.
        h.state_->failed = true;
        h.state_->done = true;
        return h;
    }
    pending_async_.push_back(h.state_);
    return h;
}

bool world::load_scene_now(std::string_view name) {
    if (!has_scene(name)) {
        logf("load_scene refused: no scene named '", name, "'");
        return false;
    }
    if (busy_ > 0 || building_ > 0) {
        pending_sync_scene_ = std::string(name);
        return true;
    }
    count_scope busy(busy_);
    unload_scene();
    build_scene(std::string(name));
    return true;
}

std::unique_ptr<world> world::sketch_scene(std::string_view name, const std::function<void(world&)>& setup) const {
    auto it = scenes_.find(std::string(name));
    if (it == scenes_.end()) return nullptr;
    auto sketch = std::make_unique<world>();
    // Starts from the same random state as this world, so the builder draws the same numbers as a
    // load from this state would, while this world's own sequence does not move.
    sketch->random_ = random_;
    sketch->scenes_ = scenes_;
    sketch->templates_ = templates_;
    sketch->active_scene_ = it->first;
    const log_capture dropped;
    if (setup) setup(*sketch);
    // Held in building for good: nothing created here is ever flushed, so nothing wakes.
    ++sketch->building_;
    it->second(*sketch);
    return sketch;
}

void world::switch_scene_if_due() {
    // A load from load_scene goes first, and at most one scene is switched per frame; further
    // async requests stay queued.
    if (!pending_sync_scene_.empty()) {
        std::string name = std::exchange(pending_sync_scene_, {});
        unload_scene();
        build_scene(name);
        return;
    }
    for (auto it = pending_async_.begin(); it != pending_async_.end(); ++it) {
        // A request made during frame 10 is passed over at the end of that frame and served at the
        // end of frame 11.
        if ((*it)->requested_frame >= time_.frame_count_) continue;
        auto state = *it;
        pending_async_.erase(it);
        unload_scene();
        build_scene(state->name);
        state->done = true;
        return;
    }
}

void world::unload_scene() {
    // Hooks of the dying scene may create new roots (an effect spawned in on_destroy); they go
    // too. A scene that keeps spawning while it unloads is cut off after a few rounds.
    for (int round = 0; !scene_roots_.empty(); ++round) {
        if (round == 8) {
            logf("unload: objects keep appearing while the scene unloads; ", scene_roots_.size(), " left in place");
            break;
        }
        std::vector<handle<object>> roots(scene_roots_.begin(), scene_roots_.end());
        // Marks all roots before the first one dies, so hooks that run during the unloading
        // already see the others as being destroyed.
        for (auto& r : roots) r->destroy_requested_ = true;
        for (auto& r : roots)
            if (object* o = r.get()) destroy_now(*o);
        flush_destroyed();
    }
    for_each_system([&](frame_system& s) { s.scene_unloaded(*this); });
}

void world::build_scene(const std::string& name) {
    active_scene_ = name;
    logf("scene loaded: ", name);
    // Works on a copy, so the builder may register scenes, even under its own name, while it runs.
    // The name must be registered, as at() throws otherwise; the callers check that when the load
    // is requested.
    auto build = scenes_.at(name);
    {
        count_scope building(building_);
        build(*this);
    }
    if (building_ == 0) flush_creation();
}

// ---------------------------------------------------------------- systems and the frame

void world::add_system(frame_system& sys) {
    if (std::find(systems_.begin(), systems_.end(), &sys) == systems_.end()) systems_.push_back(&sys);
}

void world::remove_system(frame_system& sys) { std::erase(systems_, &sys); }


void world::run_starts() {
    // Components that cannot start yet (disabled, switched off) stay on the list; components
    // created by a start wait for the next frame.
    const std::size_t n = unstarted_.size();
    // Entries below unstarted_checked_ could not start in an earlier pass and are looked at again
    // only when recheck_starts_ is set, as flush_creation does.
    const std::size_t from = recheck_starts_ ? 0 : std::min(unstarted_checked_, n);
    recheck_starts_ = false;
    std::size_t kept = from;
    for (std::size_t i = from; i < n; ++i) {
        component* c = unstarted_[i].get();
        if (!c || c->started_ || c->is_destroying()) continue;
        if (c->awakened_ && c->enabled_ && c->object_->active_in_hierarchy_) {
            c->started_ = true;
            just_started_.push_back(c->slot_);
            c->start();
            continue;
        }
        if (kept != i) unstarted_[kept] = std::move(unstarted_[i]);
        ++kept;
    }
    unstarted_.erase(unstarted_.begin() + static_cast<std::ptrdiff_t>(kept),
                     unstarted_.begin() + static_cast<std::ptrdiff_t>(n));
    // Entries added by the starts now follow directly after the held ones. If 2 of 5 start, 3 are
    // held and 1 is added, the list has 4 entries and a pass without recheck begins at index 3.
    unstarted_checked_ = kept;
    // A start may have destroyed a component started before it: its slot is empty by now or at
    // the end of the frame, and the hooks skip empty slots.
    list_started(just_started_);
    just_started_.clear();
}

void world::run_fixed_steps() {
    time_.fixed_accumulator_ += time_.delta_;
    // Spends scaled time in steps of 0.02 s and carries the rest over: a delta of 0.05 gives two
    // steps and leaves 0.01. The small slack keeps rounding from pushing a step that is just due
    // into the next frame.
    while (time_.fixed_accumulator_ >= time_state::fixed_step - 1e-7) {
        time_.fixed_accumulator_ -= time_state::fixed_step;
        time_.in_fixed_step_ = true;
        run_hook(0, component::lacks_fixed_update, &component::fixed_update);
        for_each_system([&](frame_system& s) { s.fixed_step(*this); });
        time_.in_fixed_step_ = false;
    }
}

void world::step(float unscaled_dt) {
    if (!std::isfinite(unscaled_dt) || unscaled_dt < 0) unscaled_dt = 0;
    // Held for the whole frame, so a scene load asked for by any hook or system is stored and no
    // scene is torn down under a running loop.
    count_scope busy(busy_);
    ++time_.frame_count_;
    time_.unscaled_delta_ = unscaled_dt;
    time_.unscaled_time_ += unscaled_dt;
    // A hitch of 1 s at scale 0.5 moves scaled time by about 0.167 s, while unscaled time above
    // takes the full second.
    time_.delta_ = std::min(unscaled_dt, time_state::max_frame_delta) * time_.scale_;
    time_.time_ += time_.delta_;

    run_starts();
    run_fixed_steps();
    for_each_system([&](frame_system& s) { s.input_phase(*this); });
    run_hook(1, component::lacks_update, &component::update);
    run_due_calls();
    run_routines(false);
    run_hook(2, component::lacks_late_update, &component::late_update);
    run_routines(true);
    // Comes after the last routines, so objects marked during the frame stay valid through all its
    // hooks, and before the scene switch, which then starts with empty destroy queues.
    flush_destroyed();
    switch_scene_if_due();
    for_each_system([&](frame_system& s) { s.end_frame(*this); });
}

void world::run_for(float seconds, float dt) {
    // Written as !(dt > 0) to catch NaN along with zero and negative steps, with which the loop
    // below would never reach its target.
    if (!(dt > 0) || !std::isfinite(dt) || !std::isfinite(seconds)) {
        logf("run_for refused: ", seconds, " s in frames of ", dt, " s");
        return;
    }
    // Counts unscaled time, so it also ends at time scale 0. Frames are not shortened: 1 s in
    // frames of 0.3 takes four, 1.2 s in all. The slack avoids an extra frame when the sum falls
    // just short.
    double target = time_.unscaled_time_ + seconds - 1e-6;
    while (time_.unscaled_time_ < target) step(dt);
}

}  // namespace engine
