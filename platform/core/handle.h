#pragma once
// Weak handles: every reference from one object or component to another is a handle
// that reads empty once its target has been destroyed. No raw pointer to another
// object is kept across frames.

#include <memory>
#include <type_traits>

#include "platform/core/check.h"

namespace engine {

/// Base of everything a handle can point at. Copying makes a new identity.
class tracked {
public:
    tracked() : alive_(std::make_shared<char>(0)) {}
    tracked(const tracked&) : tracked() {}
    tracked& operator=(const tracked&) { return *this; }
    virtual ~tracked() = default;

    std::weak_ptr<char> liveness() const { return alive_; }

private:
    std::shared_ptr<char> alive_;
};

/// A weak reference to a tracked T. Empty by default; `get()` gives nullptr once the target is gone.
/// `->` and `*` on an empty handle break an invariant (check.h): test with `get()` or `bool` first.
/// With nothing to fall back to, a release build logs it and the access fails as a null pointer's.
template <class T>
class handle {
public:
    handle() = default;
    handle(std::nullptr_t) {}
    handle(T* target) : ptr_(target) {
        if (target) alive_ = static_cast<const tracked*>(target)->liveness();
    }
    handle(T& target) : handle(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    handle(const handle<U>& other) : handle(static_cast<T*>(other.get())) {}

    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = handle(); }

    /// Same target (both empty counts as the same).
    friend bool operator==(const handle& a, const handle& b) { return a.get() == b.get(); }
    friend bool operator==(const handle& a, const T* b) { return a.get() == b; }

private:
    T* checked() const {
        T* p = get();
        check(p != nullptr, "dereference of an empty handle");
        return p;
    }

    std::weak_ptr<char> alive_;
    T* ptr_ = nullptr;
};

}  // namespace engine
