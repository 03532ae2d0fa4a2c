#pragma once
// component_cast<T>(c): dynamic_cast<T*>(c) for a component, with the classes found not to be a
// T remembered. Lookups by type ask every component of an object, and most of them are not what
// is asked for: those answers come from a small table (one per thread) instead of a walk of the
// class hierarchy. Only "not a T" is kept: that is a property of the class alone, true in its
// constructors and destructors as well. A null `c` gives nullptr.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class component;

namespace cast_detail {

template <class T>
inline constexpr char tag = 0;  // one address per target type

struct miss {
    const void* target;
    const std::type_info* type;
};
inline constexpr int kSlotBits = 12;  // room for every (type asked for, class) pair the game meets
inline constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
inline constexpr std::size_t kProbes = 8;
inline thread_local miss misses[kSlots];

inline std::size_t slot_of(const void* target, const std::type_info* type) {
    const auto key = reinterpret_cast<std::uintptr_t>(target) ^ (reinterpret_cast<std::uintptr_t>(type) >> 3);
    return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
}

inline bool known_miss(const void* target, const std::type_info* type) {
    for (std::size_t i = 0, s = slot_of(target, type); i < kProbes; ++i, s = (s + 1) & (kSlots - 1)) {
        const miss& m = misses[s];
        if (m.type == type && m.target == target) return true;
        if (!m.type) return false;
    }
    return false;
}

inline void remember_miss(const void* target, const std::type_info* type) {
    for (std::size_t i = 0, s = slot_of(target, type); i < kProbes; ++i, s = (s + 1) & (kSlots - 1))
        if (!misses[s].type) {
            misses[s] = {target, type};
            return;
        }
    // A crowded neighbourhood: this pair is worked out every time.
}

}  // namespace cast_detail

template <class T, class C>
T* component_cast(C* c) {
    static_assert(std::is_base_of_v<component, std::remove_cv_t<C>>, "component_cast casts from a component");
    if (!c) return nullptr;
    const void* target = &cast_detail::tag<std::remove_cv_t<T>>;
    const std::type_info* type = &typeid(*c);
    if (cast_detail::known_miss(target, type)) return nullptr;
    T* t = dynamic_cast<T*>(c);
    if (!t) cast_detail::remember_miss(target, type);
    return t;
}

}  // namespace engine
