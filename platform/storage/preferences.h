#pragma once
// Typed key-value preferences (int, float, string), kept in a JSON file in the data folder.
// Missing keys read 0, 0.0 and ""; a key holds one type, and reading it as another type reads
// the default. A change is written at the end of the frame that made it: a temporary file is
// written, synced and renamed over the old one and the folder is synced, so a crash loses nothing
// an earlier frame stored. A corrupt or unreadable file is set aside ("<file>.corrupt-N", never
// replacing an older one), logged in one line, and the store starts empty. Values read from disk
// are checked: wrong types, out-of-range numbers and over-long strings are dropped with a log line.
//
// On disk: one JSON object, key -> value; whole numbers are ints, numbers with a fraction or
// exponent are floats, strings are strings. Invalid UTF-8 in a string is stored as U+FFFD.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/world.h"

namespace engine {

class preferences : public frame_system {
public:
    using value = std::variant<int, float, std::string>;

    /// Longest key and longest string value accepted, in bytes (longer ones are refused with a log line).
    static constexpr std::size_t max_key_bytes = 1024;
    static constexpr std::size_t max_string_bytes = 1 << 20;

    /// In memory only (tests; nothing is written).
    preferences();
    /// Loads `file` if it exists; writes go there.
    explicit preferences(std::filesystem::path file);
    /// Writes pending changes one last time.
    ~preferences() override;
    preferences(const preferences&) = delete;
    preferences& operator=(const preferences&) = delete;

    int get_int(std::string_view key) const;
    float get_float(std::string_view key) const;
    /// `fallback` when the key is absent or holds another type (a stored 0.0 is returned as 0.0).
    float get_float(std::string_view key, float fallback) const;
    std::string get_string(std::string_view key) const;
    /// Setting a key replaces whatever type it held. Setting the value it already has changes nothing.
    void set_int(std::string_view key, int v);
    /// Non-finite values are refused with a log line.
    void set_float(std::string_view key, float v);
    /// Strings over max_string_bytes are refused with a log line.
    void set_string(std::string_view key, std::string v);
    bool has_key(std::string_view key) const;
    void delete_key(std::string_view key);
    void delete_all();

    /// Every stored key in key order, with its value (for --dump-prefs and --dump-state).
    const std::map<std::string, value, std::less<>>& entries() const { return values_; }
    bool dirty() const { return dirty_; }
    /// Writes now if anything changed since the last write. On failure returns false and the store
    /// stays dirty, to be tried again at the next frame end; the first failure in a row is logged,
    /// and so is the write that succeeds after it. Never throws.
    bool save();
    const std::filesystem::path& file() const { return file_; }

    void end_frame(world&) override { save(); }

    /// The world's store; a memory-only one is attached (service and frame system) on first use.
    static preferences& of(world& w);
    /// Attaches a store backed by `file` to `w` as its service and frame system, replacing any
    /// other (whose pending changes are written first).
    static preferences& attach(world& w, std::filesystem::path file);

private:
    void load();
    void set_aside(const std::string& reason);
    void store(std::string_view key, value v);
    std::filesystem::path file_;
    std::map<std::string, value, std::less<>> values_;
    bool dirty_ = false;
    bool failing_ = false;  // the last write failed (and was logged)
};

}  // namespace engine
