#pragma once
// The analytics SDK stand-in: ad events become JSON lines appended to a file in the data folder
// (one object a line: "event", "ad_type", "network", "placement"), never sent anywhere. Events
// recorded before initialisation are kept too. Without a file (tests, no data folder) the lines
// are only kept in memory. A write failure is logged once and the game goes on.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"

namespace engine::analytics {

enum class ad_action { show, failed_show };
enum class ad_type { interstitial, rewarded_video, banner };

class analytics {
public:
    explicit analytics(std::filesystem::path file = {}) : file_(std::move(file)) {}

    /// The world's analytics; a memory-only one is attached on first use.
    static analytics& of(world& w);
    /// Attaches analytics that append to `file`, replacing any other.
    static analytics& attach(world& w, std::filesystem::path file);

    void initialise() { initialised_ = true; }
    bool is_initialised() const { return initialised_; }

    void record_ad_event(ad_action action, ad_type type, std::string_view network, std::string_view placement);

    /// Every line recorded in this run, in order.
    const std::vector<std::string>& lines() const { return lines_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::vector<std::string> lines_;
    bool initialised_ = false;
    bool failing_ = false;
};

/// "Show", "FailedShow"; "Interstitial", "RewardedVideo", "Banner".
const char* name_of(ad_action a);
const char* name_of(ad_type t);

}  // namespace engine::analytics
