#include "platform/core/world.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
const std::string kEmpty;
}

const std::string& scene_load::scene_name() const { return state_ ? state_->name : kEmpty; }

world::world(std::uint64_t seed) : random_(seed) {}

world::~world() {
    tearing_down_ = true;
    // Coroutine frames first (they may hold handles), then objects, with no hooks.
    for (auto& [id, slot] : routines_)
        if (slot.coro) slot.coro.destroy();
    routines_.clear();
    calls_.clear();
    kept_roots_.clear();
    scene_roots_.clear();
    components_.clear();
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) it->reset();
    objects_.clear();
    systems_.clear();
    services_.clear();
}

// ---------------------------------------------------------------- objects

object& world::create_object(std::string name, object* parent) {
    auto o = std::make_unique<object>(*this, std::move(name));
    object* raw = o.get();
    raw->slot_ = objects_.size();
    objects_.push_back(std::move(o));
    adopt(raw, parent);
    raw->active_in_hierarchy_ = !parent || parent->active_in_hierarchy_;
    return *raw;
}

void world::adopt(object* o, object* parent) {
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
    if (o.parent_) {
        auto& v = o.parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), &o), v.end());
        o.parent_ = nullptr;
    } else {
        auto& v = o.kept_ ? kept_roots_ : scene_roots_;
        v.erase(std::remove(v.begin(), v.end(), &o), v.end());
    }
    o.kept_ = false;
}

std::vector<object*>& world::roots_of(const object& o) { return o.kept_ ? kept_roots_ : scene_roots_; }

void world::register_template(std::string name, template_builder build) { templates_[std::move(name)] = std::move(build); }

bool world::has_template(std::string_view name) const { return templates_.count(std::string(name)) > 0; }

object* world::instantiate(std::string_view template_name, object* parent) {
    return instantiate(template_name, parent ? parent->transform().position() : vec3{0},
                       parent ? parent->transform().rotation() : quat_identity, parent);
}

object* world::instantiate(std::string_view template_name, vec3 position, quat rotation, object* parent) {
    auto it = templates_.find(std::string(template_name));
    if (it == templates_.end()) {
        logf("instantiate: no template named '", template_name, "'");
        return nullptr;
    }
    ++building_;
    object& root = create_object(std::string(template_name) + "(Clone)", parent);
    root.transform().set_position(position);
    root.transform().set_rotation(rotation);
    auto build = it->second;  // the builder may register templates
    build(root);
    if (--building_ == 0) flush_creation();
    return &root;
}

void world::destroy(object& o, float delay) {
    if (o.destroy_requested_) return;
    if (delay > 0 && std::isfinite(delay)) {
        auto call = std::make_shared<timed_call>();
        call->due = time_.time_ + delay;
        call->seq = next_seq_++;
        call->owner_ptr = nullptr;
        call->destroy_target = handle<object>(o);
        call->is_destroy = true;
        calls_.push_back(std::move(call));
        std::push_heap(calls_.begin(), calls_.end(), call_order{});
        return;
    }
    request_destroy(o);
}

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

void world::keep_across_loads(object& o) {
    object& r = o.root();
    if (r.kept_) return;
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

std::size_t world::object_count() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), [](auto& p) { return p != nullptr; }));
}

// ---------------------------------------------------------------- lifecycle

void world::register_component(component& c) {
    c.slot_ = components_.size();
    components_.push_back(&c);
    if (building_ > 0) {
        added_while_building_.emplace_back(c);
        return;
    }
    object& o = c.object();
    if (!o.active_in_hierarchy_ || o.is_destroying()) return;
    c.awakened_ = true;
    c.awake();
    if (c.enabled_ && !c.enable_called_ && o.active_in_hierarchy_ && !c.is_destroying()) {
        c.enable_called_ = true;
        c.on_enable();
    }
}

void world::flush_creation() {
    auto added = std::exchange(added_while_building_, {});
    for (auto& h : added) {
        component* c = h.get();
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
        if (!c || c->destroy_requested_ || o.destroy_requested_ || !o.active_in_hierarchy_) continue;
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
    if (now_active) {
        wake(o);
        return;
    }
    std::vector<handle<component>> list;
    for (auto& c : o.components_) list.emplace_back(c.get());
    for (auto& h : list) {
        component* c = h.get();
        if (!c) continue;
        stop_routines_of(*c);
        if (c->enable_called_) {
            c->enable_called_ = false;
            c->on_disable();
        }
    }
}

void world::component_enabled_changed(component& c) {
    object& o = c.object();
    if (!c.awakened_ || !o.active_in_hierarchy_) return;
    if (c.enabled_ && !c.enable_called_ && !c.is_destroying()) {
        c.enable_called_ = true;
        c.on_enable();
    } else if (!c.enabled_ && c.enable_called_) {
        c.enable_called_ = false;
        c.on_disable();
    }
}

void world::set_application_focus(bool focused) {
    each_live_component([&](component& c) { c.on_application_focus(focused); });
}

void world::set_application_pause(bool paused) {
    each_live_component([&](component& c) { c.on_application_pause(paused); });
}

template <class Fn>
void world::each_live_component(Fn&& fn) {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->object_->active_in_hierarchy_ || c->is_destroying()) continue;
        fn(*c);
    }
}

// ---------------------------------------------------------------- delayed calls

void world::schedule_call(component& c, invoke_key key, std::function<void()> fn, float delay) {
    if (c.is_destroying()) return;
    auto call = std::make_shared<timed_call>();
    call->due = time_.time_ + (std::isfinite(delay) ? std::max(0.0f, delay) : 0.0f);
    if (!std::isfinite(delay)) logf("invoke: delay is not a number on '", c.object().name(), "'; running next frame");
    call->seq = next_seq_++;
    call->owner_ptr = &c;
    call->owner = handle<component>(c);
    call->key = key;
    call->fn = std::move(fn);
    calls_.push_back(std::move(call));
    std::push_heap(calls_.begin(), calls_.end(), call_order{});
}

void world::cancel_calls(const component& c, const invoke_key* key) {
    for (auto& call : calls_)
        if (!call->cancelled && call->owner_ptr == &c && (!key || call->key == *key)) {
            call->cancelled = true;
            ++cancelled_calls_;
        }
}

bool world::has_calls(const component& c, const invoke_key* key) const {
    for (auto& call : calls_)
        if (!call->cancelled && call->owner_ptr == &c && call->owner && (!key || call->key == *key)) return true;
    return false;
}

void world::run_due_calls() {
    const std::uint64_t seq_limit = next_seq_;  // calls scheduled from here on wait for the next frame
    std::vector<std::shared_ptr<timed_call>> later;
    while (!calls_.empty() && calls_.front()->due <= time_.time_) {
        std::pop_heap(calls_.begin(), calls_.end(), call_order{});
        auto call = std::move(calls_.back());
        calls_.pop_back();
        if (call->cancelled) {
            --cancelled_calls_;
            continue;
        }
        if (call->seq >= seq_limit) {
            later.push_back(std::move(call));
            continue;
        }
        if (call->is_destroy) {
            if (object* o = call->destroy_target.get()) request_destroy(*o);
            continue;
        }
        component* owner = call->owner.get();
        if (!owner || owner->is_destroying()) continue;
        call->fn();
    }
    for (auto& c : later) {
        calls_.push_back(std::move(c));
        std::push_heap(calls_.begin(), calls_.end(), call_order{});
    }
}

// ---------------------------------------------------------------- routines

routine_handle world::start_routine(component& owner, routine r) {
    if (!owner.object().active_in_hierarchy_ || owner.is_destroying()) {
        logf("start_routine refused: '", owner.object().name(), "' is switched off or being destroyed");
        return {};
    }
    auto coro = r.release();
    if (!coro) return {};
    std::uint64_t id = next_routine_++;
    auto& slot = routines_[id];
    slot.coro = coro;
    slot.owner = handle<component>(owner);
    slot.owner_ptr = &owner;
    resume(id, slot);
    return routine_handle{id};
}

void world::resume(std::uint64_t id, routine_slot& slot) {
    slot.running = true;
    slot.coro.promise().wait = {};
    slot.coro.resume();
    slot.running = false;
    if (slot.coro.done() || slot.stop) {
        slot.coro.destroy();
        routines_.erase(id);
        return;
    }
    const routine_wait& w = slot.coro.promise().wait;
    slot.since_frame = time_.frame_count_;
    if (w.kind == wait_kind::seconds) slot.due = time_.time_ + (std::isfinite(w.value) ? w.value : 0.0);
    if (w.kind == wait_kind::seconds_unscaled) slot.due = time_.unscaled_time_ + (std::isfinite(w.value) ? w.value : 0.0);
}

void world::stop_routine(std::uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    if (it->second.running) {
        it->second.stop = true;
        return;
    }
    it->second.coro.destroy();
    routines_.erase(it);
}

void world::stop_routines_of(const component& c) {
    std::vector<std::uint64_t> ids;
    for (auto& [id, slot] : routines_)
        if (slot.owner_ptr == &c) ids.push_back(id);
    for (auto id : ids) stop_routine(id);
}

void world::stop_routines_of_subtree(const object& o) {
    std::vector<std::uint64_t> ids;
    for (auto& [id, slot] : routines_) {
        const object& owner = slot.owner_ptr->object();
        if (&owner == &o || owner.is_child_of(o)) ids.push_back(id);
    }
    for (auto id : ids) stop_routine(id);
}

void world::run_routines(bool end_pass) {
    std::vector<std::uint64_t> ids;
    ids.reserve(routines_.size());
    for (auto& [id, slot] : routines_) ids.push_back(id);
    for (auto id : ids) {
        auto it = routines_.find(id);
        if (it == routines_.end()) continue;
        routine_slot& slot = it->second;
        if (slot.running || !slot.owner) continue;
        const routine_wait& w = slot.coro.promise().wait;
        bool due = false;
        if (end_pass) {
            due = w.kind == wait_kind::end_of_frame;
        } else {
            switch (w.kind) {
                case wait_kind::seconds: due = time_.time_ >= slot.due; break;
                case wait_kind::seconds_unscaled: due = time_.unscaled_time_ >= slot.due; break;
                case wait_kind::frame: due = time_.frame_count_ > slot.since_frame; break;
                case wait_kind::until: due = time_.frame_count_ > slot.since_frame && (!w.until || w.until()); break;
                case wait_kind::none: due = true; break;  // a bare co_await of nothing: next pass
                case wait_kind::end_of_frame: break;
            }
        }
        if (due) resume(id, slot);
    }
}

// ---------------------------------------------------------------- destruction

void world::flush_destroyed() {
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
            stop_routines_of(*c);
            components_[c->slot_] = nullptr;
            auto& v = c->object_->components_;
            v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
        }
        auto objs = std::exchange(pending_destroy_, {});
        for (auto& h : objs)
            if (object* o = h.get()) destroy_now(*o);
    }
    // Compact the lists once they are mostly holes.
    std::size_t live = std::count_if(components_.begin(), components_.end(), [](auto* c) { return c != nullptr; });
    if (components_.size() > 64 && live * 2 < components_.size()) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
    }
    std::size_t live_objects = object_count();
    if (objects_.size() > 64 && live_objects * 2 < objects_.size()) {
        std::erase(objects_, nullptr);
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    }
}

void world::destroy_now(object& o) {
    // Collect the subtree, parents first.
    std::vector<object*> tree;
    o.destroy_requested_ = true;
    std::vector<object*> stack{&o};
    while (!stack.empty()) {
        object* cur = stack.back();
        stack.pop_back();
        cur->destroy_requested_ = true;
        tree.push_back(cur);
        for (auto it = cur->children_.rbegin(); it != cur->children_.rend(); ++it) stack.push_back(*it);
    }
    for (object* cur : tree)
        for (auto& c : cur->components_) {
            stop_routines_of(*c);
            if (c->enable_called_) {
                c->enable_called_ = false;
                c->on_disable();
            }
        }
    for (object* cur : tree)
        for (auto& c : cur->components_)
            if (c->awakened_) c->on_destroy();
    // Hooks above may have added components or children; take them along.
    tree.clear();
    stack.assign({&o});
    while (!stack.empty()) {
        object* cur = stack.back();
        stack.pop_back();
        tree.push_back(cur);
        for (object* c : cur->children_) stack.push_back(c);
    }
    detach(o);
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        object* cur = *it;
        for (auto& c : cur->components_) {
            stop_routines_of(*c);
            components_[c->slot_] = nullptr;
        }
        objects_[cur->slot_].reset();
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

bool world::load_scene(std::string_view name) {
    if (!has_scene(name)) {
        logf("load_scene refused: no scene named '", name, "'");
        return false;
    }
    if (!in_frame_) return load_scene_now(name);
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
    if (in_frame_) {
        pending_sync_scene_ = std::string(name);
        return true;
    }
    unload_scene();
    build_scene(std::string(name));
    return true;
}

void world::switch_scene_if_due() {
    if (!pending_sync_scene_.empty()) {
        std::string name = std::exchange(pending_sync_scene_, {});
        unload_scene();
        build_scene(name);
        return;
    }
    for (auto it = pending_async_.begin(); it != pending_async_.end(); ++it) {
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
    auto roots = scene_roots_;
    for (object* r : roots) r->destroy_requested_ = true;
    for (object* r : roots) destroy_now(*r);
    flush_destroyed();
    for (auto* s : std::vector<frame_system*>(systems_)) s->scene_unloaded(*this);
}

void world::build_scene(const std::string& name) {
    active_scene_ = name;
    logf("scene loaded: ", name);
    auto build = scenes_.at(name);
    ++building_;
    build(*this);
    if (--building_ == 0) flush_creation();
}

// ---------------------------------------------------------------- systems and the frame

void world::add_system(frame_system& sys) {
    if (std::find(systems_.begin(), systems_.end(), &sys) == systems_.end()) systems_.push_back(&sys);
}

void world::remove_system(frame_system& sys) { std::erase(systems_, &sys); }

void world::run_starts() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        component* c = components_[i];
        if (!c || c->started_ || !c->awakened_ || !c->enabled_ || !c->object_->active_in_hierarchy_ || c->is_destroying())
            continue;
        c->started_ = true;
        c->start();
    }
}

void world::run_fixed_steps() {
    time_.fixed_accumulator_ += time_.delta_;
    while (time_.fixed_accumulator_ >= time_state::fixed_step - 1e-7) {
        time_.fixed_accumulator_ -= time_state::fixed_step;
        time_.in_fixed_step_ = true;
        each_live_component([](component& c) { c.fixed_update(); });
        for (auto* s : std::vector<frame_system*>(systems_)) s->fixed_step(*this);
        time_.in_fixed_step_ = false;
    }
}

void world::step(float unscaled_dt) {
    if (!std::isfinite(unscaled_dt) || unscaled_dt < 0) unscaled_dt = 0;
    in_frame_ = true;
    ++time_.frame_count_;
    time_.unscaled_delta_ = unscaled_dt;
    time_.unscaled_time_ += unscaled_dt;
    time_.delta_ = std::min(unscaled_dt, time_state::max_frame_delta) * time_.scale_;
    time_.time_ += time_.delta_;

    run_starts();
    run_fixed_steps();
    for (auto* s : std::vector<frame_system*>(systems_)) s->input_phase(*this);
    each_live_component([](component& c) { c.update(); });
    run_due_calls();
    run_routines(false);
    each_live_component([](component& c) { c.late_update(); });
    run_routines(true);
    flush_destroyed();
    in_frame_ = false;
    switch_scene_if_due();
    for (auto* s : std::vector<frame_system*>(systems_)) s->end_frame(*this);
}

void world::run_for(float seconds, float dt) {
    if (!(dt > 0)) return;
    double target = time_.unscaled_time_ + seconds - 1e-6;
    while (time_.unscaled_time_ < target) step(dt);
}

}  // namespace engine
