#pragma once
// Settings of the ads SDK stand-in: the application key and the simulated network's behaviour.
// They come from the file "ads.json" in the data folder and from the environment, which wins:
//   CHALLENGE_RUN_ADS_KEY      the application key (48 lower-case hexadecimal characters)
//   CHALLENGE_RUN_ADS_OUTCOME  fill | no_fill | show_failure | expiry | closed_early
// The key is never logged. A key of the wrong format is dropped with one log line (which does
// not show it), so the game runs without ads.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::ads {

/// What the simulated network does with every request.
enum class outcome {
    fill,          // loads succeed, ads play to their end
    no_fill,       // every load fails
    show_failure,  // loads succeed, every show fails
    expiry,        // a loaded ad expires `expiry_seconds` after loading unless shown first
    closed_early,  // the viewer closes each shown ad halfway through
};

struct settings {
    std::string app_key;
    ads::outcome outcome = outcome::fill;
    /// Real seconds from a load request to its answer.
    float load_seconds = 1.0f;
    /// Real seconds an interstitial or a rewarded video runs.
    float ad_seconds = 5.0f;
    /// With outcome::expiry: real seconds a loaded ad stays usable.
    float expiry_seconds = 3.0f;
    /// The SDK reloads every type it was initialised for after each show, expiry or close.
    bool auto_cache = true;
    /// A shown ad closes itself shortly after its countdown ends; off, only its close control does.
    bool closes_itself = true;
};

/// 48 characters, each 0-9 or a-f.
bool is_valid_app_key(std::string_view key);
/// "fill", "no_fill", ...; false for an unknown name.
bool parse_outcome(std::string_view name, outcome& out);

/// Reads `file` when it exists (a JSON object with "app_key", "outcome", "load_seconds",
/// "ad_seconds", "expiry_seconds", "auto_cache", "closes_itself"), then the environment. Bad
/// values are logged and keep their defaults.
settings load_settings(const std::filesystem::path& file);

}  // namespace engine::ads
