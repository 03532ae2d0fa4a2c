/*
 * Builds the ad settings in layers: built-in defaults, then a JSON file, then two environment
 * variables, a later layer overwriting an earlier one. The readers write through a reference and
 * leave it untouched when a value is absent or unfit, so a bad entry falls back to what the layer
 * before it set. The application key is checked once, after merging, so it is the winning key that
 * has to have the right format.
 */
#include "platform/ads/ads_settings.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace engine::ads {
namespace {

constexpr std::size_t kKeyLength = 48;
constexpr float kMaxSeconds = 600;

void read_seconds(const nlohmann::json& j, const char* name, float& out) {
    if (!j.contains(name)) return;
    const auto& v = j[name];
    // The type test has to come first: get<double>() throws on a string or an object. Both bounds
    // are included, so 0 and 600 are taken while 601 keeps the current value.
    if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0 && v.get<double>() <= kMaxSeconds)
        out = v.get<float>();
    else
        logf("ads settings: \"", name, "\" must be a number of seconds from 0 to ", kMaxSeconds, "; kept ", out);
}

void read_flag(const nlohmann::json& j, const char* name, bool& out) {
    if (!j.contains(name)) return;
    if (j[name].is_boolean())
        out = j[name].get<bool>();
    else
        logf("ads settings: \"", name, "\" must be true or false; kept ", out ? "true" : "false");
}

void read_outcome(std::string_view text, const char* from, outcome& out) {
    if (!parse_outcome(text, out))
        logf("ads settings: unknown outcome in ", from,
             " (fill, no_fill, show_failure, expiry, closed_early); kept the previous one");
}

void read_file(const std::filesystem::path& file, settings& s) {
    std::error_code ec;
    // A missing file is a normal setup and passes silently. With the error code, exists() reports
    // trouble through its result instead of throwing.
    if (file.empty() || !std::filesystem::exists(file, ec)) return;
    auto text = read_text_file(file, 64 * 1024);
    // Parsing runs without exceptions. Broken JSON gives a discarded value and unread text a null
    // one, so both fail the object test below and share its message.
    auto j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        logf("ads settings: ", file.filename().string(), " is not a JSON object; it is ignored");
        return;
    }
    if (j.contains("app_key")) {
        if (j["app_key"].is_string())
            s.app_key = j["app_key"].get<std::string>();
        else
            log("ads settings: \"app_key\" must be a string; it is ignored");
    }
    if (j.contains("outcome")) {
        if (j["outcome"].is_string())
            read_outcome(j["outcome"].get<std::string>(), "the settings file", s.outcome);
        else
            log("ads settings: \"outcome\" must be a string; it is ignored");
    }
    read_seconds(j, "load_seconds", s.load_seconds);
    read_seconds(j, "ad_seconds", s.ad_seconds);
    read_seconds(j, "expiry_seconds", s.expiry_seconds);
    read_flag(j, "auto_cache", s.auto_cache);
    read_flag(j, "closes_itself", s.closes_itself);
}

}  // namespace

bool is_valid_app_key(std::string_view key) {
    if (key.size() != kKeyLength) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Names match exactly, so "Fill" is unknown. On false `out` is unchanged, which read_outcome
// relies on to keep the previous outcome.
bool parse_outcome(std::string_view name, outcome& out) {
    static constexpr struct {
        const char* name;
        outcome value;
    } names[] = {{"fill", outcome::fill},
                 {"no_fill", outcome::no_fill},
                 {"show_failure", outcome::show_failure},
                 {"expiry", outcome::expiry},
                 {"closed_early", outcome::closed_early}};
    for (const auto& n : names)
        if (name == n.name) {
            out = n.value;
            return true;
        }
    return false;
}

settings load_settings(const std::filesystem::path& file) {
    settings s;
    read_file(file, s);
    // A variable that is set but empty counts as unset, so it cannot blank a key that came from
    // the file.
    if (const char* key = std::getenv("CHALLENGE_RUN_ADS_KEY"); key && *key) s.app_key = key;
    if (const char* name = std::getenv("CHALLENGE_RUN_ADS_OUTCOME"); name && *name)
        read_outcome(name, "CHALLENGE_RUN_ADS_OUTCOME", s.outcome);
    // No key at all is a valid setup and logs nothing.
    if (!s.app_key.empty() && !is_valid_app_key(s.app_key)) {
        log("ads settings: the application key is not 48 lower-case hexadecimal characters; it is ignored");
        s.app_key.clear();
    }
    return s;
}

}  // namespace engine::ads
