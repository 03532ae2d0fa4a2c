/*
 * Keeps the object tree consistent: parent links, sibling order, component ownership and the
 * active flag that follows from them. An object's active_in_hierarchy_ combines its own
 * active_self_ with its parent's flag, so set_active and set_parent both end in refresh_active,
 * which updates the flags through mark_active and then has the world run the hooks. Root lists,
 * linking, destruction and component registration go through world_. Hooks may change the tree
 * again, so the call that can run them comes last.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/world.h"

namespace engine {

object::object(engine::world& w, std::string name) : world_(w), name_(std::move(name)) {}

object::~object() = default;

void object::set_active(bool on) {
    if (active_self_ == on) return;
    active_self_ = on;
    refresh_active(!parent_ || parent_->active_in_hierarchy_);
}

void object::refresh_active(bool parent_active) {
    // Flags of the whole subtree first, then the hooks, parents first. A hook may switch an
    // object again; an object whose flag no longer matches has had its hooks from that call.
    std::vector<handle<object>> changed;
    mark_active(parent_active, changed);
    if (changed.empty()) return;
    // One value serves the whole list, since every object in it changed the same way. It is read
    // before the loop because a hook may flip this object's flag.
    const bool now = active_in_hierarchy_;
    for (auto& h : changed)
        if (object* o = h.get(); o && o->active_in_hierarchy_ == now) world_.object_activation_changed(*o, now);
}

void object::mark_active(bool parent_active, std::vector<handle<object>>& changed) {
    bool now = parent_active && active_self_;
    // An unchanged flag here means nothing below can change either, so the subtree is skipped.
    if (now == active_in_hierarchy_) return;
    active_in_hierarchy_ = now;
    if (now) world_.recheck_starts_ = true;
    changed.emplace_back(this);
    for (object* c : children_) c->mark_active(now, changed);
}

void object::set_parent(object* new_parent, bool keep_world) {
    if (new_parent == parent_) return;
    if (new_parent && (new_parent == this || new_parent->is_child_of(*this))) {
        logf("set_parent refused: '", name_, "' cannot go under itself or its own child");
        return;
    }
    auto dying = [](const object* o) {
        for (; o; o = o->parent_)
            if (o->dying_) return true;
        return false;
    };
    if (dying(this) || dying(new_parent)) {
        logf("set_parent refused: '", name_, "' or its new parent is being destroyed");
        return;
    }
    // The world pose has to be read before detaching, while the old parent still contributes to
    // it.
    vec3 p = transform_.position();
    quat r = transform_.rotation();
    vec3 s = transform_.lossy_scale();
    world_.detach(*this);
    world_.adopt(this, new_parent);
    transform_.touch();
    if (keep_world) {
        transform_.set_position(p);
        transform_.set_rotation(r);
        vec3 ps = new_parent ? new_parent->transform_.lossy_scale() : vec3{1};
        // Divides out the new parent's scale: world scale 6 under a parent of 2 becomes local 3. A
        // zero parent component cannot be divided out, so the world value is used as it is.
        transform_.set_local_scale(vec3{ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y,
                                        ps.z != 0 ? s.z / ps.z : s.z});
    }
    // Comes last so that hooks see the new parent and the final pose.
    refresh_active(!parent_ || parent_->active_in_hierarchy_);
}

object& object::root() {
    object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool object::is_child_of(const object& ancestor) const {
    for (const object* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

// Each step takes the first matching child and never backtracks: with two children named "a",
// "a/b" searches only the first. An empty path gives nullptr, and a trailing slash is ignored.
object* object::find_child(std::string_view path) const {
    const object* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const object* next = nullptr;
        for (object* c : cur->children_)
            if (!c->destroy_requested_ && c->name_ == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<object*>(cur);
}

int object::sibling_index() const {
    const auto& list = parent_ ? parent_->children_ : world_.roots_of(*this);
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void object::begin_walk(const engine::world& w) { ++w.walks_; }
void object::end_walk(const engine::world& w) { --w.walks_; }

void object::set_sibling_index(int index) {
    world_.hierarchy_changes();
    auto& list = parent_ ? parent_->children_ : world_.roots_of(*this);
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so with three siblings the highest index is 2, which appends. This
    // is how the huge index from set_as_last_sibling lands at the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

std::string object::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

void object::attach(std::unique_ptr<component> c) {
    c->object_ = this;
    component& ref = *c;
    components_.push_back(std::move(c));
    ++component_revision_;
    // Registration may run awake, so the component must already be owned, know its object and be
    // counted in the revision.
    world_.register_component(ref);
}

void object::destroy(float delay) { world_.destroy(*this, delay); }

void object::destroy_children() {
    // Iterates children_ directly, which relies on world_.destroy leaving the list alone until the
    // end of the frame.
    for (object* c : children_) world_.destroy(*c);
}

}  // namespace engine
