/*
 * Holds named texts in a map that is attached to a world as a service when first asked for.
 */
#include "platform/storage/resources.h"

namespace engine {

void resources::add_text(std::string name, std::string text) {
    texts_.insert_or_assign(std::move(name), std::move(text));
}

// Returns a copy, so replacing the resource later does not change it.
std::optional<std::string> resources::text(std::string_view name) const {
    auto it = texts_.find(name);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

bool resources::has_text(std::string_view name) const { return texts_.find(name) != texts_.end(); }

resources& resources::of(world& w) {
    if (auto* r = w.service<resources>()) return *r;
    return w.emplace_service<resources>();
}

}  // namespace engine
