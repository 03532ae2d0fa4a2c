#pragma once
// Typed key-value preferences (int, float, string), kept in a JSON file in the data folder.
// Missing keys read 0, 0.0 and "". A change is written at the end of the frame that made it:
// a temporary file is written, synced and renamed over the old one, so a crash loses nothing
// an earlier frame stored. A corrupt or unreadable file is set aside ("<file>.corrupt-N"),
// logged, and the store starts empty. Values read from disk are checked: wrong types, NaN and
// out-of-range numbers are dropped with a log line.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/world.h"

namespace engine {

class preferences : public frame_system {
public:
    using value = std::variant<int, float, std::string>;

    /// In memory only (tests; nothing is written).
    preferences();
    /// Loads `file` if it exists; writes go there.
    explicit preferences(std::filesystem::path file);

    int get_int(std::string_view key) const;
    float get_float(std::string_view key) const;
    /// `fallback` when the key is absent (a stored 0.0 is returned as 0.0).
    float get_float(std::string_view key, float fallback) const;
    std::string get_string(std::string_view key) const;
    void set_int(std::string_view key, int v);
    /// Non-finite values are refused with a log line.
    void set_float(std::string_view key, float v);
    void set_string(std::string_view key, std::string v);
    bool has_key(std::string_view key) const;
    void delete_key(std::string_view key);
    void delete_all();

    /// Every stored key in key order, with its value (for --dump-prefs and --dump-state).
    const std::map<std::string, value, std::less<>>& entries() const { return values_; }
    bool dirty() const { return dirty_; }
    /// Writes now if anything changed since the last write. False (and a log line) on failure;
    /// the store stays dirty and is tried again at the next frame end.
    bool save();
    const std::filesystem::path& file() const { return file_; }

    void end_frame(world&) override { save(); }

    /// The world's store; a memory-only one is attached on first use when none is.
    static preferences& of(world& w);
    /// Attaches a store backed by `file` to `w` (replacing any other).
    static preferences& attach(world& w, std::filesystem::path file);

private:
    void load();
    std::filesystem::path file_;
    std::map<std::string, value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
