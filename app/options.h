#pragma once
// The executable's command line. Parsing never starts anything: it gives the options, or one
// error message for the first bad argument (unknown option, missing value, bad number) or for
// options that do not go together (--screenshot with --headless).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct options {
    bool headless = false;
    std::string scene;  ///< empty: the content's boot scene
    std::uint64_t seed = 0;
    std::optional<long> frames;      ///< stop after this many frames
    std::optional<double> seconds;   ///< stop after this much unscaled time
    std::filesystem::path data_dir;  ///< empty: the user's data folder
    bool touch = false;
    std::string lang;  ///< empty: the environment's language
    std::filesystem::path script;
    bool dump_prefs = false;
    std::filesystem::path dump_state;
    std::filesystem::path screenshot;  ///< windowed only
    int window_width = 0, window_height = 0;  ///< 0: fit the screen
    bool fixed_step = false;                  ///< windowed frames advance the game by 1/30 s
    bool help = false;
};

struct parsed_options {
    options opts;
    std::string error;  ///< empty when every argument was good
    bool ok() const { return error.empty(); }
};

/// Parses the arguments after the program name. Values follow their option ("--seed 7") or are
/// joined to it with '=' ("--seed=7").
parsed_options parse_options(std::span<const std::string_view> args);

/// The --help text: a usage line and one line per option.
std::string help_text();

}  // namespace app
