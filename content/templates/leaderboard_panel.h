#pragma once
// The leaderboard of the glass bridge and its two row templates.

#include "platform/core/world.h"

class LeaderboardManager;

namespace content {

/// An ordinary row and the player's row (gold, with an animator whose trigger "upRating" makes
/// it swell once): rank, name and score labels on a rounded bar, under the child "Body".
inline constexpr const char* leaderboard_item_template = "LeaderboardItem";
inline constexpr const char* leaderboard_item_player_template = "LeaderboardItemPlayer";

/// Registers the two row templates with `w`.
void register_leaderboard_templates(engine::world& w);

/// The object "LeaderboardManager" (active, on its own screen canvas drawn above the round-end
/// panels) with the hidden panel "Leaderboard": a title, the scroll view "LeaderboardScroll"
/// whose content "LeaderboardContent" stacks the rows, and the button "LeaderboardContinueButton"
/// (the run controller's continue step, which leads back to the menu after the last level).
LeaderboardManager& AddLeaderboard(engine::world& w);

}  // namespace content
