#pragma once
// The preference keys of an obstacle-course level, built from its level number (decimal).
// Absent keys read as 0, 0.0 and "".

#include <cstdint>
#include <string>

namespace LevelProgressKeys {

/// The level's current checkpoint step (int).
inline std::string Step(std::int32_t level) { return "savePointStepLevel-" + std::to_string(level); }
/// The level's play time in seconds (float); the '$' is part of the key.
inline std::string Time(std::int32_t level) { return "GlobalTimeNumber-$" + std::to_string(level); }
/// "true" once the level has been finished (string, never cleared).
inline std::string Completed(std::int32_t level) { return "levelCompleted-" + std::to_string(level); }
/// The position text of the checkpoint reached or placed last; one key for every level.
inline constexpr const char* SaverId = "SaverId";

}  // namespace LevelProgressKeys
