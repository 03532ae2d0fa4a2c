#pragma once
// One row of the leaderboard list: its name, score and rank labels.

#include <string>

#include "platform/core/world.h"

namespace engine::ui {
class text;
}

class LeaderboardItem : public engine::component {
public:
    engine::handle<engine::ui::text> name;
    engine::handle<engine::ui::text> score;
    engine::handle<engine::ui::text> rank;

    /// Shows the name and the two numbers in plain decimal; a missing label is skipped.
    void StartLeaderboardItem(const std::string& publicName, int rank, int score);
};
