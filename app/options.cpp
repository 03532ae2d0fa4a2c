/*
 * Turns the argument list into an options value by looking each name up in one table, whose rows
 * pair a name and its help text with a function that checks a value and stores it. parse_options
 * walks the arguments from left to right and stops at the first error; combinations of options are
 * checked only once the whole list has been read. help_text prints from the same table, so an
 * option that can be parsed is also listed.
 */
#include "app/options.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace app {
namespace {

template <class T>
bool parse_whole(std::string_view s, T& out) {
    // from_chars would accept a '-' for the signed types used here (long and int), so signs are
    // refused before it runs.
    if (s.empty() || s.front() == '-' || s.front() == '+') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character it cannot use, so the end must be checked too: "12x"
    // gives 12 with no error code, but leaves the 'x' unread. A number too large for T sets the
    // error code. On false, out may already have been written.
    return ec == std::errc{} && end == s.data() + s.size();
}

bool parse_seconds(std::string_view s, double& out) {
    if (s.empty() || s.front() == '+') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads "inf" and "nan", which isfinite turns away; "-1" parses and then fails
    // the last test. Exponents are allowed: "1e2" is 100 seconds.
    return ec == std::errc{} && end == s.data() + s.size() && std::isfinite(out) && out >= 0;
}

// What an option does with its value; returns an error message or "".
using setter = std::function<std::string(options&, std::string_view)>;

// An empty value marks a switch: parse_options then takes nothing from the next argument and calls
// set with an empty view. Otherwise value is the placeholder shown in the help and in the "needs a
// value" message.
struct option_spec {
    std::string_view name;
    std::string_view value;  // empty for a switch
    std::string_view help;
    setter set;
};

// Built on the first call and kept until the program ends, so the pointers find_option hands out
// stay valid. The 15 must change with the rows: a larger count would still compile, and leave rows
// with an empty name and no setter to call.
const std::array<option_spec, 15>& option_table() {
    static const std::array<option_spec, 15> table{{
        {"--headless", "", "no window and no audio device; fixed 1/30 s frames, as fast as possible",
         [](options& o, std::string_view) { o.headless = true; return std::string(); }},
        {"--scene", "NAME", "first scene (default: the boot scene, which opens the menu)",
         [](options& o, std::string_view v) {
             o.scene = std::string(v);
             // An empty value, as in "--scene=", has to be an error because an empty string in
             // options means that the option was not given. The other text and path options follow
             // the same rule.
             return v.empty() ? std::string("--scene needs a scene name") : std::string();
         }},
        {"--seed", "N", "seed of the random generator (same seed and input: same run)",
         [](options& o, std::string_view v) {
             return parse_whole(v, o.seed) ? std::string() : "--seed: '" + std::string(v) + "' is not a whole number >= 0";
         }},
        {"--frames", "N", "quit after N frames",
         [](options& o, std::string_view v) {
             long n = 0;
             if (!parse_whole(v, n)) return "--frames: '" + std::string(v) + "' is not a whole number >= 0";
             // Stored only after a good parse. Since frames is an optional, "--frames 0" is a
             // limit of 0, which differs from no limit.
             o.frames = n;
             return std::string();
         }},
        {"--seconds", "S", "quit after S seconds of real (unscaled) time",
         [](options& o, std::string_view v) {
             double s = 0;
             if (!parse_seconds(v, s)) return "--seconds: '" + std::string(v) + "' is not a number of seconds >= 0";
             o.seconds = s;
             return std::string();
         }},
        {"--data-dir", "DIR", "where progress is stored (default: $XDG_DATA_HOME/challenge-run)",
         [](options& o, std::string_view v) {
             o.data_dir = std::filesystem::path(v);
             return v.empty() ? std::string("--data-dir needs a folder") : std::string();
         }},
        {"--touch", "", "behave as a touch device (on-screen controls)",
         [](options& o, std::string_view) { o.touch = true; return std::string(); }},
        {"--lang", "CODE", "system language override: en, ru, tr, ...",
         [](options& o, std::string_view v) {
             o.lang = std::string(v);
             return v.empty() ? std::string("--lang needs a language code") : std::string();
         }},
        {"--script", "FILE", "automation script: timed key, mouse, touch, click and quit events",
         [](options& o, std::string_view v) {
             o.script = std::filesystem::path(v);
             return v.empty() ? std::string("--script needs a file") : std::string();
         }},
        {"--dump-prefs", "", "print every stored key, type and value at exit",
         [](options& o, std::string_view) { o.dump_prefs = true; return std::string(); }},
        {"--dump-state", "FILE", "write the scene, clocks, objects and preferences as JSON at exit",
         [](options& o, std::string_view v) {
             o.dump_state = std::filesystem::path(v);
             return v.empty() ? std::string("--dump-state needs a file") : std::string();
         }},
        {"--screenshot", "FILE", "windowed: write the last frame as PNG at exit (with --frames or --seconds)",
         [](options& o, std::string_view v) {
             o.screenshot = std::filesystem::path(v);
             return v.empty() ? std::string("--screenshot needs a file") : std::string();
         }},
        {"--window", "WxH", "window size in pixels, e.g. 720x1280 (default: 1280x720, or less to fit the screen)",
         [](options& o, std::string_view v) {
             const auto x = v.find('x');
             int w = 0, h = 0;
             // The npos test must come first, since npos + 1 wraps round to 0. The split is at the
             // first 'x': "720x1280" gives 720 and 1280, while "720x1280x3" leaves "1280x3" for
             // the height and is refused. The lower bound also keeps an accepted width above 0,
             // the value that stands for no --window.
             if (x == std::string_view::npos || !parse_whole(v.substr(0, x), w) || !parse_whole(v.substr(x + 1), h) ||
                 w < 16 || h < 16 || w > 16384 || h > 16384)
                 return "--window: '" + std::string(v) + "' is not a size WxH with sides from 16 to 16384";
             o.window_width = w;
             o.window_height = h;
             return std::string();
         }},
        {"--fixed-step", "", "windowed: every frame advances the game by 1/30 s, as headless runs do",
         [](options& o, std::string_view) { o.fixed_step = true; return std::string(); }},
        {"--help", "", "list the options",
         [](options& o, std::string_view) { o.help = true; return std::string(); }},
    }};
    return table;
}

const option_spec* find_option(std::string_view name) {
    for (const auto& spec : option_table())
        if (spec.name == name) return &spec;
    return nullptr;
}

}  // namespace

// A repeated option overwrites the earlier one: "--seed 1 --seed 2" leaves 2. After an error, opts
// still holds whatever was set before the bad argument, so callers must test ok() first.
parsed_options parse_options(std::span<const std::string_view> args) {
    parsed_options out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> joined;
        // Only the first '=' separates, so a value may contain more of them: "--data-dir=a=b"
        // gives the value "a=b".
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            joined = arg.substr(eq + 1);
        }
        const option_spec* spec = find_option(name);
        if (!spec) {
            out.error = arg.starts_with("-") ? "unknown option '" + std::string(name) + "'"
                                             : "unexpected argument '" + std::string(arg) + "'";
            return out;
        }
        std::string_view value;
        if (spec->value.empty()) {
            // Tests whether there was an '=', not whether text followed it, so "--headless=" is
            // refused as well.
            if (joined) {
                out.error = std::string(name) + " takes no value";
                return out;
            }
        } else if (joined) {
            value = *joined;
        } else if (i + 1 < args.size()) {
            // Advancing i uses up the value, so the loop does not read it again as an option. It
            // is taken as it stands, even with leading dashes.
            value = args[++i];
        } else {
            out.error = std::string(name) + " needs a value (" + std::string(spec->value) + ")";
            return out;
        }
        if (std::string e = spec->set(out.opts, value); !e.empty()) {
            out.error = std::move(e);
            return out;
        }
    }
    // Done after the loop so that the order of the options does not matter. A width above 0 means
    // --window was given, as its setter accepts no side below 16.
    if (out.opts.headless && !out.opts.screenshot.empty())
        out.error = "--screenshot needs the window: it cannot be used with --headless";
    else if (out.opts.headless && out.opts.window_width > 0)
        out.error = "--window needs the window: it cannot be used with --headless";
    else if (out.opts.headless && out.opts.fixed_step)
        out.error = "--fixed-step is for the window: headless runs always take fixed steps";
    return out;
}

std::string help_text() {
    std::string s = "usage: challenge_run [options]\n";
    for (const auto& spec : option_table()) {
        std::string left = "  " + std::string(spec.name);
        if (!spec.value.empty()) left += " " + std::string(spec.value);
        // Pads the left part so the help texts line up: "  --dump-state FILE" has 19 characters
        // and gets three spaces. A part of 22 or more gets two spaces, so it never touches its
        // help text.
        if (left.size() < 22) left.resize(22, ' ');
        else left += "  ";
        s += left + std::string(spec.help) + "\n";
    }
    s += "Without --headless the game opens a window; where no display can be opened it exits with code 3\n"
         "(use --headless, or run it under xvfb-run).\n";
    s += "A bad option, a missing value or a malformed script stops the run with exit code 2.\n";
    return s;
}

}  // namespace app
