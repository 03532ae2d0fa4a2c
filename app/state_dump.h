#pragma once
// What a run leaves for outside checks: the preferences as text (--dump-prefs) and the world's
// state as JSON (--dump-state, and a script's "dump" line):
//   {"scene": name, "time": scaled seconds, "time_scale": x,
//    "cursor": {"lock": "none"|"locked"|"confined", "visible": bool},              null without input
//    "objects": [{"path": "A/B", "active": bool, "position": [x, y, z], "rotation": [x, y, z],
//                 "tag": t, "components": [type name, ...], "text": label}, ...],  hierarchy order
//    "prefs": [{"key": k, "type": "int"|"float"|"string", "value": v}, ...]}      key order
// "objects" lists inactive objects too; "active" is whether the object is active in the hierarchy;
// "position" is the world position and "rotation" the world rotation as Euler angles in degrees
// (each in [0, 360)); "components" are the object's components in the order they were added, by
// their C++ type name with its namespace ("engine::ui::text"); "text" is there only on an object
// with a UI text or a world text label (the first one's). Non-finite numbers are written as null,
// -0 as 0.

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

/// The C++ type name of `c`'s class, namespace included.
std::string component_type_name(const engine::component& c);

/// Why `file` cannot take a state dump: it exists and is not a regular file (a symlink, a device,
/// a pipe, a folder...), which a dump would replace. Empty when it is a regular file or new.
std::string state_file_problem(const std::filesystem::path& file);

/// Writes state_text(w) atomically to `file`, which must be a regular file or a new one; false
/// (and a log line) on failure or when state_file_problem refuses the file.
bool write_state(const engine::world& w, const std::filesystem::path& file);

}  // namespace app
