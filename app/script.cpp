/*
 * Reads the automation script into a list of events sorted by time. parse_script cuts the text
 * into lines, drops comments and blank lines, checks the leading "at <seconds>" and hands the rest
 * to parse_event, which fills in one event or returns a message. The first message ends the parse
 * and is given the file name and line number. The helpers return views into the text, so whatever
 * an event keeps is copied into its own strings.
 */
#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/storage/data_folder.h"

namespace app {
namespace {

// end lets parse_event take the rest of the line exactly as written, which joining the tokens
// again could not do.
struct token {
    std::string_view text;
    std::size_t end;  // offset just past the token in the line
};

std::vector<token> split(std::string_view line) {
    std::vector<token> out;
    std::size_t i = 0;
    // '\r' counts as a blank, so files with Windows line ends read the same as others.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        while (i < line.size() && blank(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !blank(line[i])) ++i;
        // Blanks at the end of a line leave i equal to start; the test keeps that from adding an
        // empty token.
        if (i > start) out.push_back({line.substr(start, i - start), i});
    }
    return out;
}

std::string_view trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool parse_number(std::string_view s, double& out) {
    if (s.empty() || s.front() == '+') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Negative numbers pass here, since positions may be negative; the caller checks the sign of a
    // time. The end test refuses trailing text such as "5px", and isfinite refuses "inf" and
    // "nan".
    return ec == std::errc{} && end == s.data() + s.size() && std::isfinite(out);
}

bool parse_int(std::string_view s, int& out) {
    if (s.empty() || s.front() == '+') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}

std::string in_quotes(std::string_view s) { return "'" + std::string(s) + "'"; }

// Parses one line's tokens after "at <time>" into `e`; returns an error or "".
std::string parse_event(std::string_view line, const std::vector<token>& t, script_event& e) {
    // The caller has already checked t[0] ("at") and t[1] (the time), so the event's own word is
    // t[2].
    if (t.size() < 3) return "an event must follow the time";
    const std::string_view what = t[2].text;
    // Reads t[i] and t[i + 1] without a bounds check, so each caller tests argc first.
    auto position_at = [&](std::size_t i) -> std::string {
        double x = 0, y = 0;
        constexpr double limit = 1e9;  // far outside any window, still exact enough as a float
        if (!parse_number(t[i].text, x) || !parse_number(t[i + 1].text, y) || std::abs(x) > limit || std::abs(y) > limit)
            return "bad position " + in_quotes(std::string(t[i].text) + " " + std::string(t[i + 1].text));
        e.position = {static_cast<float>(x), static_cast<float>(y)};
        // Tells a touch released at 0,0 apart from one released without a position, which leaves
        // the same default coordinates.
        e.has_position = true;
        return "";
    };

    if (what == "quit") {
        if (t.size() != 3) return "quit takes no arguments";
        e.action = script_action::quit;
        return "";
    }
    if (what == "click" || what == "dump") {
        // Taken from the line rather than the tokens, so spaces inside a name survive: "click Big
        // Door" keeps both.
        std::string_view name = trim(line.substr(t[2].end));
        if (name.empty()) return what == "click" ? "click needs an object name" : "dump needs a file name";
        e.action = what == "click" ? script_action::click : script_action::dump;
        e.name = std::string(name);
        return "";
    }
    if (what != "key" && what != "mouse" && what != "touch")
        return "unknown event " + in_quotes(what) + " (key, mouse, touch, click, dump or quit)";
    if (t.size() < 4) return std::string(what) + (what == "key" ? " needs down or up" : " needs move, down or up");
    const std::string_view sub = t[3].text;
    const std::size_t argc = t.size() - 4;  // arguments after "<what> <sub>"

    if (what == "key") {
        if (sub != "down" && sub != "up") return "key needs down or up, not " + in_quotes(sub);
        if (argc == 0) return "key " + std::string(sub) + " needs a key name";
        std::string name;
        // Joins the remaining tokens with single spaces, so "Left   Shift" is looked up as "Left
        // Shift".
        for (std::size_t i = 4; i < t.size(); ++i) name += (i > 4 ? " " : "") + std::string(t[i].text);
        auto code = engine::key_from_name(name);
        if (!code) return "unknown key name " + in_quotes(name);
        e.action = sub == "down" ? script_action::key_down : script_action::key_up;
        e.key = *code;
        return "";
    }
    if (what == "mouse") {
        if (sub == "move") {
            if (argc != 2) return "mouse move needs x and y";
            e.action = script_action::mouse_move;
            return position_at(4);
        }
        if (sub != "down" && sub != "up") return "mouse needs move, down or up, not " + in_quotes(sub);
        if (argc != 1) return "mouse " + std::string(sub) + " needs one button (0, 1 or 2)";
        if (!parse_int(t[4].text, e.number) || e.number < 0 || e.number > 2)
            return "bad mouse button " + in_quotes(t[4].text) + " (0, 1 or 2)";
        e.action = sub == "down" ? script_action::mouse_down : script_action::mouse_up;
        return "";
    }
    // touch
    if (sub != "down" && sub != "move" && sub != "up") return "touch needs down, move or up, not " + in_quotes(sub);
    const bool position_optional = sub == "up";
    // argc counts the finger id: "touch up 1" has 1 and "touch up 1 40 60" has 3. A count of 2, an
    // x without a y, is refused for all three forms.
    if (!(argc == 3 || (position_optional && argc == 1)))
        return "touch " + std::string(sub) + " needs a finger id, x and y";
    if (!parse_int(t[4].text, e.number) || e.number < 0) return "bad finger id " + in_quotes(t[4].text);
    e.action = sub == "down" ? script_action::touch_down : sub == "move" ? script_action::touch_move : script_action::touch_up;
    // The id is t[4], so x and y are t[5] and t[6].
    return argc == 3 ? position_at(5) : "";
}

}  // namespace

parsed_script parse_script(std::string_view text, std::string_view file_name) {
    parsed_script out;
    int line_number = 0;
    // "<=" with pos set to nl + 1 reads a last line that has no newline. Text that ends in a
    // newline gives one more, empty line, which is skipped.
    for (std::size_t pos = 0; pos <= text.size();) {
        const std::size_t nl = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++line_number;
        // Cuts at the first '#' anywhere, so a click or dump name cannot contain one: "click Door
        // #3" names "Door".
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;

        auto fail = [&](const std::string& what) {
            // Drops the events already read, so a failed parse never hands back part of a script.
            out.value.events.clear();
            out.error = std::string(file_name) + ":" + std::to_string(line_number) + ": " + what;
            return out;
        };
        // Never empty: the line has been trimmed of the same blanks that split uses and still
        // holds text, so tokens[0] exists.
        const auto tokens = split(line);
        if (tokens[0].text != "at") return fail("a line must start with 'at <seconds>', not " + in_quotes(tokens[0].text));
        if (tokens.size() < 2) return fail("'at' needs a time in seconds");
        script_event e;
        if (!parse_number(tokens[1].text, e.time) || e.time < 0)
            return fail("bad time " + in_quotes(tokens[1].text) + " (seconds >= 0)");
        if (std::string err = parse_event(line, tokens, e); !err.empty()) return fail(err);
        e.line = line_number;
        e.text = std::string(line);
        out.value.events.push_back(std::move(e));
    }
    // Must be stable: a mouse move and a press written for the same time have to stay in that
    // order.
    std::stable_sort(out.value.events.begin(), out.value.events.end(),
                     [](const script_event& a, const script_event& b) { return a.time < b.time; });
    return out;
}

parsed_script load_script(const std::filesystem::path& file) {
    auto text = engine::read_text_file(file);
    if (!text) {
        parsed_script out;
        // No line number here, as no line was read; parse errors carry one after the same file
        // name.
        out.error = file.string() + ": cannot read the script";
        return out;
    }
    return parse_script(*text, file.string());
}

}  // namespace app
