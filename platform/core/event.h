#pragma once
// A list of listeners with typed arguments. A listener may name an owner: it is dropped
// once that owner is destroyed. Listeners added while the event runs are not called
// until the next invoke; removing one during a run takes effect at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"

namespace engine {

template <class... Args>
class event {
public:
    using listener = std::function<void(Args...)>;
    using id = std::uint64_t;

    id add(listener fn) { return add_owned(nullptr, std::move(fn)); }
    /// The listener lives only as long as `owner`.
    id add(const tracked& owner, listener fn) { return add_owned(&owner, std::move(fn)); }
    void remove(id which) {
        for (auto& e : entries_)
            if (e.key == which) e.removed = true;
    }
    void remove_all() {
        for (auto& e : entries_) e.removed = true;
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (auto& e : entries_)
            if (!e.removed && (!e.owned || !e.owner.expired())) ++n;
        return n;
    }

    void invoke(Args... args) {
        ++depth_;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (entries_[i].removed || (entries_[i].owned && entries_[i].owner.expired())) continue;
            auto fn = entries_[i].fn;  // copy: the vector may grow while it runs
            fn(args...);
        }
        if (--depth_ == 0) compact();
    }

private:
    struct entry {
        id key;
        listener fn;
        std::weak_ptr<char> owner;
        bool owned = false;
        bool removed = false;
    };
    id add_owned(const tracked* owner, listener fn) {
        entry e{next_++, std::move(fn), {}, owner != nullptr, false};
        if (owner) e.owner = owner->liveness();
        entries_.push_back(std::move(e));
        return entries_.back().key;
    }
    void compact() {
        std::erase_if(entries_, [](const entry& e) { return e.removed || (e.owned && e.owner.expired()); });
    }
    std::vector<entry> entries_;
    id next_ = 1;
    int depth_ = 0;
};

}  // namespace engine
