/*
 * Checks the script parser on text alone, with no world or runner. Good lines are compared field
 * by field with the event they should give, and bad lines with the start and a fragment of their
 * error. Longer scripts then check line counting, the sorting by time and empty input. The result
 * carries both a value and an error, and a failed parse is expected to leave the event list empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/script.h"

namespace {

using app::script_action;
using engine::key_code;

// Parses a line that should give exactly one event. If it gives none, a default event is returned,
// so the caller reports mismatches instead of reading past the end of the list.
app::script_event ParseOne(const std::string& line) {
    auto p = app::parse_script(line, "t.txt");
    EXPECT_TRUE(p.ok()) << line << ": " << p.error;
    EXPECT_EQ(p.value.events.size(), 1u) << line;
    return p.value.events.empty() ? app::script_event{} : p.value.events[0];
}

TEST(ScriptParser, GoodLines) {
    const struct {
        const char* line;
        double time;
        script_action action;
        // The defaults are checked as well: a row that leaves out key, number or name expects the
        // event to leave them unset.
        key_code key = key_code::none;
        int number = 0;
        engine::vec2 position{0};
        bool has_position = false;
        const char* name = "";
    } cases[] = {
        {"at 1.5 key down W", 1.5, script_action::key_down, key_code::w},
        {"at 0 key up space", 0, script_action::key_up, key_code::space},
        {"at 2 key down Left Shift", 2, script_action::key_down, key_code::left_shift},
        {"  at\t3   key   down   Right\tCtrl  ", 3, script_action::key_down, key_code::right_control},
        {"at 1 key down Escape # pause menu", 1, script_action::key_down, key_code::escape},
        {"at 3.0 mouse move 640 360", 3, script_action::mouse_move, key_code::none, 0, {640, 360}, true},
        {"at 3 mouse move -5 12.5", 3, script_action::mouse_move, key_code::none, 0, {-5, 12.5f}, true},
        {"at 3.1 mouse down 0", 3.1, script_action::mouse_down, key_code::none, 0},
        {"at 3.2 mouse up 1", 3.2, script_action::mouse_up, key_code::none, 1},
        {"at 4 touch down 1 100 200", 4, script_action::touch_down, key_code::none, 1, {100, 200}, true},
        {"at 4.1 touch move 1 120 200", 4.1, script_action::touch_move, key_code::none, 1, {120, 200}, true},
        {"at 4.2 touch up 1 120 210", 4.2, script_action::touch_up, key_code::none, 1, {120, 210}, true},
        {"at 4.2 touch up 1", 4.2, script_action::touch_up, key_code::none, 1, {0, 0}, false},
        {"at 2.5 click StartNewGameButton", 2.5, script_action::click, key_code::none, 0, {0, 0}, false, "StartNewGameButton"},
        {"at 2.5 click  Start  Button  # the label", 2.5, script_action::click, key_code::none, 0, {0, 0}, false, "Start  Button"},
        {"at 5 dump out/state 5.json  # mid-run", 5, script_action::dump, key_code::none, 0, {0, 0}, false, "out/state 5.json"},
        {"at 9 quit", 9, script_action::quit},
        {"at 1e1 quit", 10, script_action::quit},
    };
    // Runs of blanks and tabs may separate words and even the parts of a key name, as in the Right
    // Ctrl row. A click name keeps its inner blanks, so 'Start  Button' holds two spaces, but
    // loses the blanks around it and the trailing comment.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto e = ParseOne(c.line);
        EXPECT_DOUBLE_EQ(e.time, c.time);
        EXPECT_EQ(e.action, c.action);
        EXPECT_EQ(e.key, c.key);
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.has_position, c.has_position);
        // A touch up may come without coordinates; then only has_position is checked and the
        // position is left open.
        if (c.has_position) {
            EXPECT_EQ(e.position, c.position);
        }
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.line, 1);
    }
}

// Words are case-sensitive, so 'At' and 'Quit' are refused. Numbers must be finite and use a
// point, and a time may not be negative. 1e300 is a valid double but does not fit a float
// coordinate, so it is a bad position rather than an infinite one.
TEST(ScriptParser, BadLinesNameTheFileTheLineAndTheProblem) {
    const struct {
        const char* line;
        // Only a fragment of the error; the file and line in front of it are checked separately.
        const char* message;
    } cases[] = {
        {"key down W", "must start with 'at <seconds>'"},
        {"At 1 quit", "must start with 'at <seconds>'"},
        {"at", "needs a time"},
        {"at soon quit", "bad time 'soon'"},
        {"at -1 quit", "bad time '-1'"},
        {"at nan quit", "bad time 'nan'"},
        {"at inf quit", "bad time 'inf'"},
        {"at 1,5 quit", "bad time '1,5'"},
        {"at 2", "an event must follow"},
        {"at 1 jump", "unknown event 'jump'"},
        {"at 1 Quit", "unknown event 'Quit'"},
        {"at 1 quit now", "quit takes no arguments"},
        {"at 1 key", "key needs down or up"},
        {"at 1 touch", "touch needs move, down or up"},
        {"at 1 key press W", "key needs down or up"},
        {"at 1 key down", "needs a key name"},
        {"at 1 key down Jump", "unknown key name 'Jump'"},
        {"at 1 key down Left Shift W", "unknown key name 'Left Shift W'"},
        {"at 1 key down F13", "unknown key name 'F13'"},
        {"at 1 mouse move 10", "mouse move needs x and y"},
        {"at 1 mouse move 10 20 30", "mouse move needs x and y"},
        {"at 1 mouse move ten 20", "bad position"},
        {"at 1 mouse move 10 nan", "bad position"},
        {"at 1 mouse move 1e300 0", "bad position"},
        {"at 1 mouse down", "needs one button"},
        {"at 1 mouse down 3", "bad mouse button '3'"},
        {"at 1 mouse up left", "bad mouse button 'left'"},
        {"at 1 mouse click 0", "mouse needs move, down or up"},
        {"at 1 touch down 1 100", "needs a finger id, x and y"},
        {"at 1 touch down 1", "needs a finger id, x and y"},
        {"at 1 touch move 1 1 2 3", "needs a finger id, x and y"},
        {"at 1 touch up 1 100", "needs a finger id, x and y"},
        {"at 1 touch down -1 0 0", "bad finger id '-1'"},
        {"at 1 touch down x 0 0", "bad finger id 'x'"},
        {"at 1 touch tap 1 0 0", "touch needs down, move or up"},
        {"at 1 click", "click needs an object name"},
        {"at 1 click # nothing", "click needs an object name"},
        {"at 1 dump", "dump needs a file name"},
    };
    for (const auto& c : cases) {
        auto p = app::parse_script(c.line, "walk.txt");
        // ASSERT ends the whole test at the first line that parses, so later rows are not tried
        // after such a failure.
        ASSERT_FALSE(p.ok()) << c.line;
        EXPECT_TRUE(p.value.events.empty()) << c.line;
        // rfind with position 0 can match only at the start, so this tests that the error begins
        // with the file name and line number.
        EXPECT_EQ(p.error.rfind("walk.txt:1: ", 0), 0u) << c.line << " gave: " << p.error;
        EXPECT_NE(p.error.find(c.message), std::string::npos) << c.line << " gave: " << p.error;
    }
}

TEST(ScriptParser, ErrorCountsEveryLineIncludingCommentsAndBlanks) {
    const std::string text =
        "# walk to the door\n"
        "\n"
        "at 0.5 key down W\r\n"
        "   \t\n"
        "at 1.0 key up Q\n"
        "at 1.5 key down Shift\n";
    auto p = app::parse_script(text, "scripts/door.txt");
    // The whole error is compared here, so nothing may follow the problem text.
    EXPECT_EQ(p.error, "scripts/door.txt:6: unknown key name 'Shift'");
}

TEST(ScriptParser, CommentsBlanksAndAnyOrder) {
    const std::string text =
        "# a comment line\n"
        "at 2 key up W\n"
        "\n"
        "at 1 key down W   # hold\n"
        "at 2 click A\n"
        "at 0 mouse down 0\n"
        "at 2 quit";  // no newline at the end
    auto p = app::parse_script(text, "s.txt");
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.value.events.size(), 5u);
    const int lines_in_run_order[] = {6, 4, 2, 5, 7};  // by time; equal times keep file order
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.value.events[i].line, lines_in_run_order[i]) << i;
    // The stored text has lost its comment and the blanks before it.
    EXPECT_EQ(p.value.events[1].text, "at 1 key down W");
}

// A script without events is valid, not an error: the result is ok and its list is empty.
TEST(ScriptParser, EmptyScriptIsFine) {
    for (const char* text : {"", "\n\n", "# nothing yet\n"}) {
        auto p = app::parse_script(text, "s.txt");
        EXPECT_TRUE(p.ok()) << p.error;
        EXPECT_TRUE(p.value.events.empty());
    }
}

TEST(ScriptParser, UnreadableFileIsAnError) {
    // An unreadable file is reported through the same error field as a bad line, with the path in
    // the message.
    auto p = app::load_script("/nonexistent/dir/script.txt");
    EXPECT_FALSE(p.ok());
    EXPECT_NE(p.error.find("/nonexistent/dir/script.txt"), std::string::npos) << p.error;
}

}  // namespace
