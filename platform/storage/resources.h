#pragma once
// Text resources by name (the game's content ships them, e.g. "leaderboard"), attached to a world.
// Parse JSON resources with engine::json::parse (json_records.h), naming the resource.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/world.h"

namespace engine {

class resources {
public:
    /// Registers (or replaces) a text resource.
    void add_text(std::string name, std::string text);
    /// The text, or nullopt when no resource has that name.
    std::optional<std::string> text(std::string_view name) const;
    bool has_text(std::string_view name) const;

    /// The world's resources; an empty set is attached on first use.
    static resources& of(world& w);

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace engine
