#pragma once
// What a run leaves for outside checks: the preferences as text (--dump-prefs) and the world's
// state as JSON (--dump-state):
//   {"scene": name, "time": scaled seconds, "time_scale": x,
//    "objects": [{"path": "A/B", "active": bool, "position": [x, y, z]}, ...],   hierarchy order
//    "prefs": [{"key": k, "type": "int"|"float"|"string", "value": v}, ...]}      key order
// "objects" lists inactive objects too; "active" is whether the object is active in the hierarchy;
// "position" is the world position. Non-finite numbers are written as null.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/storage/preferences.h"

namespace app {

/// One line per stored key: "key<TAB>type<TAB>value". Tabs, newlines and backslashes in keys and
/// string values are written as \t, \n, \r and \\ so every entry stays on its line.
std::string prefs_listing(const engine::preferences& prefs);

/// The state of `w`; the preferences are the world's store (none attached: an empty list).
nlohmann::ordered_json state_json(const engine::world& w);

/// state_json(w) as text, one line per object and per preference.
std::string state_text(const engine::world& w);

/// Writes state_text(w) atomically to `file`; false (and a log line) on failure.
bool write_state(const engine::world& w, const std::filesystem::path& file);

}  // namespace app
