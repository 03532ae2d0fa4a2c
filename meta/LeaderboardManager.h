#pragma once
// The leaderboard of the run's last level. It keeps one number, "score": the challenge runs won
// as a contestant. Shown after such a win, the shipped list (the text resource "leaderboard",
// read into EntriesLeaderboardResponse) is ranked with the player's entry (the first one named
// "Player") carrying the stored count; the rows are built from two templates, the player's row
// is scrolled to and gets the trigger "upRating". "lastSavedScore" keeps a copy of "score" taken
// at each show. The list as read (never the count) is written to "Resources/leaderboard.json" in
// the data folder; the shipped resource itself is never changed.
//
// A list that is missing or does not parse, an entry without its player record, or a list
// without a "Player" entry is not shown: one log line says why, and "score" stays as stored.
// The panel is never switched off here; the scene's buttons lead on.

#include <string>
#include <vector>

#include "meta/LeaderboardRecords.h"
#include "platform/core/world.h"
#include "player/WonRunLeaderboard.h"

namespace engine {
class animator;
}
namespace engine::ui {
class rect_transform;
class scroll_view;
}  // namespace engine::ui

class LeaderboardManager : public WonRunLeaderboard {
public:
    static constexpr const char* ScoreKey = "score";
    static constexpr const char* LastSavedScoreKey = "lastSavedScore";
    static constexpr const char* ResourceName = "leaderboard";
    /// Where the list is written, under the data folder.
    static constexpr const char* WrittenCopyPath = "Resources/leaderboard.json";

    engine::handle<engine::object> Leaderboard;
    engine::handle<engine::object> LeaderboardScrollViewContent;
    engine::handle<engine::ui::scroll_view> LeaderboardScrollView;
    /// Template names of an ordinary row and of the player's row (each with a LeaderboardItem;
    /// the player's also with an animator).
    std::string LeaderboardItem = "LeaderboardItem";
    std::string LeaderboardItemPlayer = "LeaderboardItemPlayer";
    /// The player's row of the last show.
    engine::handle<engine::ui::rect_transform> nextScrollPlayer;

    /// "score" + 1, stored; it stays at the largest int once there.
    void IncrementScore() override;
    /// Shows the resource "leaderboard" (logs and shows nothing when there is none).
    void InvokeStart() override;
    /// Builds and shows the list from `responseEntries` (see above). False when it is not shown.
    bool ShowLeaderBoard(const std::string& responseEntries);
    /// The first entry named exactly "Player", or nullptr.
    static EntriesLeaderboardItem* FindPlayerLeaderboardItem(std::vector<EntriesLeaderboardItem>& entries);
    /// Destroys every row under the content.
    void RemoveLeaderboards();

private:
    void WriteCopy(const std::string& text);
    engine::routine showUpRating(engine::handle<engine::animator> animator,
                                 engine::handle<engine::ui::rect_transform> row);
    void FocusOnPlayer(const engine::handle<engine::ui::rect_transform>& row);
};
