#pragma once
// The ad types and listener events of the mediation SDK stand-in. Type values are the SDK's own
// (a mask combines them); every listener event reaches the game on the game thread, during the
// frame's input phase, and only while the listener's owner is alive.

#include <functional>
#include <string>
#include <vector>

namespace engine::ads {

inline constexpr int interstitial = 3;
inline constexpr int banner = 4;
inline constexpr int banner_bottom = 8;
inline constexpr int rewarded_video = 128;

/// The one placement this build knows.
inline constexpr const char* default_placement = "default";

struct interstitial_listener {
    std::function<void(bool precache)> loaded;
    std::function<void()> failed_to_load, show_failed, shown, closed, clicked, expired;
};

struct rewarded_video_listener {
    std::function<void(bool precache)> loaded;
    std::function<void()> failed_to_load, show_failed, shown;
    std::function<void(double amount, const std::string& currency)> finished;
    std::function<void(bool finished)> closed;
    std::function<void()> expired, clicked;
};

struct banner_listener {
    std::function<void(int height, bool precache)> loaded;
    std::function<void()> failed_to_load, shown, show_failed, clicked, expired;
};

/// Initialisation finished; the texts of any errors.
using initialisation_listener = std::function<void(const std::vector<std::string>& errors)>;

}  // namespace engine::ads
