#pragma once
// The automation script: timed input events, one per line.
//
//   at <seconds> key down|up <SDL key name>     (two-word names such as "Left Shift" allowed)
//   at <seconds> mouse move <x> <y>             (window pixels, origin top-left)
//   at <seconds> mouse down|up 0|1|2
//   at <seconds> touch down|move <id> <x> <y>
//   at <seconds> touch up <id> [<x> <y>]        (without a position the finger lifts where it is)
//   at <seconds> click <object name>            (the rest of the line, as written)
//   at <seconds> dump <file>                    (the world's state as --dump-state writes it; the
//                                                rest of the line is the path, relative to the
//                                                current folder)
//   at <seconds> quit
//
// Times are seconds of unscaled time since the start of the run; lines may come in any order and
// run sorted by time (lines with equal times in file order). '#' starts a comment; blank lines are
// allowed. Any malformed line is an error naming the file and the line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input_state.h"

namespace app {

enum class script_action {
    key_down,
    key_up,
    mouse_move,
    mouse_down,
    mouse_up,
    touch_down,
    touch_move,
    touch_up,
    click,
    dump,
    quit
};

struct script_event {
    double time = 0;
    script_action action = script_action::quit;
    engine::key_code key = engine::key_code::none;  ///< key events
    int number = 0;                                 ///< mouse button or finger id
    engine::vec2 position{0};                       ///< window pixels, origin top-left
    bool has_position = false;
    std::string name;  ///< click target, or dump file
    int line = 0;      ///< line in the script file
    std::string text;  ///< the line as written, without its comment
};

struct script {
    std::vector<script_event> events;  ///< sorted by time, stable
};

struct parsed_script {
    script value;
    std::string error;  ///< "<file>:<line>: <what is wrong>", empty when the script is good
    bool ok() const { return error.empty(); }
};

/// Parses a whole script; `file_name` is only used in the error message.
parsed_script parse_script(std::string_view text, std::string_view file_name);

/// Reads and parses a script file; an unreadable file is an error too.
parsed_script load_script(const std::filesystem::path& file);

}  // namespace app
