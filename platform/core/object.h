#pragma once
// Objects: named, tagged nodes of the scene hierarchy that own their components.
// The world owns every object; everything else refers to objects through handles.
//
// Lookups on an object see inactive children unless stated; objects being destroyed are
// skipped by every lookup made after the destroy call.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_cast.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"

namespace engine {

class world;

class object : public tracked {
public:
    object(engine::world& w, std::string name);
    object(const object&) = delete;
    object& operator=(const object&) = delete;
    ~object() override;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool compare_tag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    /// Switching on runs awake (first time) and on_enable of every component that becomes active,
    /// parents first, before this returns; switching off runs on_disable and stops their routines.
    /// The whole subtree's active_in_hierarchy changes before the first hook runs, so a parent's
    /// on_enable already sees its children active (and on_disable sees them inactive).
    void set_active(bool on);

    engine::transform& transform() { return transform_; }
    const engine::transform& transform() const { return transform_; }
    engine::world& world() const { return world_; }

    // Hierarchy.
    object* parent() const { return parent_; }
    /// Moves this object under `new_parent` (nullptr: to the root). With `keep_world` the world pose
    /// is kept. Refused with a log line when `new_parent` is this object or one of its children,
    /// and while this object or `new_parent` is inside its own destruction hooks.
    void set_parent(object* new_parent, bool keep_world = true);
    object& root();
    std::size_t child_count() const { return children_.size(); }
    /// Child at `index`, or nullptr when out of range.
    object* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<object*>& children() const { return children_; }
    /// Direct child by name, or a path of names "a/b/c"; inactive children included.
    object* find_child(std::string_view path) const;
    int sibling_index() const;
    /// Moves this object among its siblings; the index is clamped to the valid range.
    void set_sibling_index(int index);
    void set_as_last_sibling() { set_sibling_index(1 << 30); }
    void set_as_first_sibling() { set_sibling_index(0); }
    /// "Root/Child/This".
    std::string path() const;
    bool is_child_of(const object& ancestor) const;

    // Components.
    /// Adds a component; outside scene building its awake (and on_enable) run before this returns
    /// when the object is active, otherwise at its first activation.
    template <class T, class... Args>
    T& add_component(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    /// First component of type T (or derived) on this object.
    template <class T>
    T* get_component() const {
        for (auto& c : components_)
            if (!c->destroy_requested_)
                if (auto* t = component_cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroy_requested_)
                if (auto* t = component_cast<T>(c.get())) out.push_back(t);
        return out;
    }
    /// Self first, then children depth first. Without `include_inactive`, inactive objects are skipped.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        T* found = nullptr;
        visit_depth_first(include_inactive, [&](const object& o) {
            found = o.get_component<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        visit_depth_first(include_inactive, [&](const object& o) {
            for (T* t : o.get_components<T>()) out.push_back(t);
            return false;
        });
        return out;
    }
    /// Self first, then each parent up to the root.
    template <class T>
    T* get_component_in_parent(bool include_inactive = false) const {
        for (const object* o = this; o; o = o->parent_)
            if (include_inactive || o->active_in_hierarchy_)
                if (auto* t = o->get_component<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<component>>& components() const { return components_; }
    /// Changes whenever a component is added to this object or removed from it, so facilities
    /// may keep what they found among its components until it moves on.
    std::uint64_t component_revision() const { return component_revision_; }

    /// Destroys this object and its children at the end of the frame (or after `delay` seconds of
    /// scaled time). Safe to call twice and on inactive objects.
    void destroy(float delay = 0);
    /// Destroys every child (not this object) at the end of the frame.
    void destroy_children();
    /// True from the destroy call (on this object or a parent) until the object is gone.
    bool is_destroying() const {
        for (const object* o = this; o; o = o->parent_)
            if (o->destroy_requested_) return true;
        return false;
    }

    /// Visits self then descendants depth first; `fn` returns true to stop. Objects being destroyed
    /// are skipped; inactive ones too unless `include_inactive`. `fn` must not change the
    /// hierarchy (create, move or reorder objects): that breaks an invariant (check.h); in a
    /// release build the walk goes on safely but may miss or repeat objects.
    template <class Fn>
    bool visit_depth_first(bool include_inactive, Fn&& fn) const {
        const walk_scope walking(world_);
        return walk(include_inactive, fn);
    }

private:
    friend class world;
    friend class component;
    friend class transform;
    // Counts a walk of the hierarchy in the world, so that changing it meanwhile can be caught.
    struct walk_scope {
        explicit walk_scope(const engine::world& w) : world_(w) { begin_walk(world_); }
        ~walk_scope() { end_walk(world_); }
        walk_scope(const walk_scope&) = delete;
        walk_scope& operator=(const walk_scope&) = delete;
        const engine::world& world_;
    };
    static void begin_walk(const engine::world& w);
    static void end_walk(const engine::world& w);
    // By index: a change made during the walk (a broken invariant) cannot invalidate it.
    template <class Fn>
    bool walk(bool include_inactive, Fn& fn) const {
        if (destroy_requested_ || (!include_inactive && !active_in_hierarchy_)) return false;
        if (fn(*this)) return true;
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (children_[i]->walk(include_inactive, fn)) return true;
        return false;
    }
    void attach(std::unique_ptr<component> c);
    void refresh_active(bool parent_active);
    void mark_active(bool parent_active, std::vector<handle<object>>& changed);

    engine::world& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool destroy_requested_ = false;
    bool dying_ = false;  // its on_disable / on_destroy pass has begun
    bool delayed_destroy_ = false;  // a delayed destroy of it was queued
    bool kept_ = false;
    std::size_t slot_ = 0;  // index in the world's object list
    engine::transform transform_{*this};
    object* parent_ = nullptr;
    std::vector<object*> children_;
    std::vector<std::unique_ptr<component>> components_;
    std::uint64_t component_revision_ = 0;
};

}  // namespace engine
