#pragma once
// The game's data folder and safe file reads and writes inside it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// `override_dir` when given, else $XDG_DATA_HOME/<game> (ignored unless absolute), else
/// $HOME/.local/share/<game>. The folder is created if missing (as by make_private_folders); an
/// empty path and a log line when that fails or `game` is not a plain folder name.
std::filesystem::path data_folder(std::string_view game, const std::filesystem::path& override_dir = {});

/// Creates `dir` and whichever of its parents are missing, each with mode 0700 (private to the
/// user), and fsyncs the folder each was made in so that the new entries survive a crash.
/// Folders that already exist keep their mode. False with the reason in `error` on failure.
bool make_private_folders(const std::filesystem::path& dir, std::string& error);

/// fsyncs the folder `dir`, making renames and new entries in it durable. A file system that
/// cannot sync folders counts as success. False with the reason in `error` on failure.
bool sync_folder(const std::filesystem::path& dir, std::string& error);

/// Writes `text` to `path` durably and atomically: a temporary file in the same folder is written
/// and fsynced, renamed over `path`, and the folder is fsynced. Missing parent folders are created
/// as by make_private_folders.
/// On failure the temporary file is removed, the old file is left as it was, and false is returned;
/// the reason is logged, or stored in `*error` instead when `error` is given.
bool write_text_file_atomic(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

/// Removes the temporary files of write_text_file_atomic(path) left by a process that was killed
/// while writing (one that is still running keeps its own). Failures are ignored.
void remove_stale_temporaries(const std::filesystem::path& path);

/// The whole file, or nullopt (no log line) when it cannot be read or is not a regular file. A file over `max_bytes`
/// gives nullopt and a log line. When `error` is given nothing is logged and the reason is stored there.
std::optional<std::string> read_text_file(const std::filesystem::path& path, std::size_t max_bytes = 16 << 20,
                                          std::string* error = nullptr);

/// Joins a relative name under `base`, refusing (nullopt, log line) empty and absolute names, NUL
/// bytes and any ".." step, so data from outside cannot point a write elsewhere.
std::optional<std::filesystem::path> path_inside(const std::filesystem::path& base, std::string_view relative);

}  // namespace engine
