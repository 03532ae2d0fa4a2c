#pragma once
// The game's data folder and safe file writes inside it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// `override_dir` when given, else $XDG_DATA_HOME/<game>, else $HOME/.local/share/<game>.
/// The folder is created if missing; an empty path (and a log line) when that fails.
std::filesystem::path data_folder(std::string_view game, const std::filesystem::path& override_dir = {});

/// Writes `text` to `path` atomically (temporary file, fsync, rename). Parent folders are created.
/// Errors are logged and give false; the old file is then left as it was.
bool write_text_file_atomic(const std::filesystem::path& path, std::string_view text);

/// The whole file, or nullopt (no log line) when it cannot be read. Files over `max_bytes` are refused with a log line.
std::optional<std::string> read_text_file(const std::filesystem::path& path, std::size_t max_bytes = 16 << 20);

/// Joins a relative name under `base`, refusing (nullopt, log line) absolute names and any ".." step,
/// so data from outside cannot point a write elsewhere.
std::optional<std::filesystem::path> path_inside(const std::filesystem::path& base, std::string_view relative);

}  // namespace engine
