// The leaderboard: the ranking of the shipped list with the stored count, what a bad list does,
// the stored "score" and "lastSavedScore", the written copy and the highlight. The win that opens
// it is tested on the real glass bridge (tests/content/run_end_test.cpp).

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/templates/leaderboard_panel.h"
#include "meta/LeaderboardItem.h"
#include "meta/LeaderboardManager.h"
#include "platform/anim/animator.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tests/meta/meta_fixture.h"

namespace meta_test {
namespace {

// Feeds small JSON lists to the leaderboard and reads back the rows it builds from their displayed
// texts. Entry and List write the JSON, SetScore puts the player's count in the preferences, and
// ShowLeaderBoard ranks the entries and shows them. Rows then turns the row objects into plain
// values that compare in one go, with a flag taken from the object's name for the player's own
// row. The count has to be stored before the show call, which takes the player's score from it and
// not from the list.
struct Row {
    std::string name;
    int rank;
    int score;
    bool playerTemplate;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print rows readably when a
// comparison fails.
void PrintTo(const Row& r, std::ostream* os) {
    *os << "{" << r.name << ", " << r.rank << ", " << r.score << (r.playerTemplate ? ", player row}" : "}");
}

// The name goes in unescaped, so it must hold no quote or backslash. Entry("Ash", 1, 5) gives
// {"player":{"publicName":"Ash"},"rank":1,"score":5}.
std::string Entry(const std::string& name, int rank, int score) {
    return "{\"player\":{\"publicName\":\"" + name + "\"},\"rank\":" + std::to_string(rank) +
           ",\"score\":" + std::to_string(score) + "}";
}

// Entries are pasted in as they are, which lets a test slip in one that has no player.
std::string List(const std::vector<std::string>& entries) {
    std::string s = "{\"entries\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) s += (i ? "," : "") + entries[i];
    return s + "],\"userRank\":3}";
}

class LeaderboardTest : public MetaTest {
protected:
    // The scene holds just what AddLeaderboard puts there, and the component can be looked up only
    // once that scene is loaded.
    LeaderboardTest() {
        w->register_scene("LeaderboardOnly", [](engine::world& w) { content::AddLeaderboard(w); });
        Load("LeaderboardOnly", 0.1f);
        board = w->find_component<LeaderboardManager>();
    }
    int Stored(const char* key) { return engine::preferences::of(*w).get_int(key); }
    void SetScore(int v) { engine::preferences::of(*w).set_int(LeaderboardManager::ScoreKey, v); }
    bool Shown() { return FindAny(*w, "Leaderboard")->active_self(); }
    std::vector<Row> Rows() {
        std::vector<Row> out;
        for (engine::object* o : FindAny(*w, "LeaderboardContent")->children()) {
            // Rows of an earlier show can still be children while they wait to be destroyed;
            // counting them would mix the old list with the new.
            if (o->is_destroying()) continue;
            auto* item = o->get_component<LeaderboardItem>();
            out.push_back({item->name->get(), std::stoi(item->rank->get()), std::stoi(item->score->get()),
                           o->name().find("LeaderboardItemPlayer") != std::string::npos});
        }
        return out;
    }
    LeaderboardManager* board = nullptr;
};

TEST_F(LeaderboardTest, RanksByScoreWithTiesInTextOrderAndThePlayerCarryingTheStoredCount) {
    SetScore(5);
    // The player's own rank and score in the text play no part; "Twin" shares the player's rank.
    ASSERT_TRUE(board->ShowLeaderBoard(
        List({Entry("Ash", 1, 5), Entry("Low", 2, 1), Entry("Player", 3, 99), Entry("Twin", 3, 5), Entry("Top", 4, 9)})));
    // The player counts with the stored 5, not the 99 in the text. That leaves Top with 9, then
    // Ash, Player and Twin level on 5 in the order of the list, then Low with 1. Ranks run on from
    // 1 to 5, so ties do not share one.
    EXPECT_EQ(Rows(), (std::vector<Row>{{"Top", 1, 9, false},
                                        {"Ash", 2, 5, false},
                                        {"Player", 3, 5, true},
                                        {"Twin", 4, 5, false},
                                        {"Low", 5, 1, false}}));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Stored(LeaderboardManager::LastSavedScoreKey), 5);
    EXPECT_EQ(board->nextScrollPlayer->object().get_component<LeaderboardItem>()->name->get(), "Player");

    // A second show replaces every row.
    SetScore(7);
    ASSERT_TRUE(board->ShowLeaderBoard(List({Entry("Player", 1, 0), Entry("Ash", 2, 5)})));
    Step();
    EXPECT_EQ(Rows(), (std::vector<Row>{{"Player", 1, 7, true}, {"Ash", 2, 5, false}}));
    EXPECT_EQ(Stored(LeaderboardManager::LastSavedScoreKey), 7);
}

TEST_F(LeaderboardTest, ScoreCountsUpAndStopsAtTheLargestInt) {
    board->IncrementScore();
    board->IncrementScore();
    EXPECT_EQ(Stored(LeaderboardManager::ScoreKey), 2);
    // One more would overflow a signed int, so the count has to stay where it is.
    SetScore(INT_MAX);
    board->IncrementScore();
    EXPECT_EQ(Stored(LeaderboardManager::ScoreKey), INT_MAX);
}

TEST_F(LeaderboardTest, ABadListIsNotShownAndKeepsTheScore) {
    // The name match is case-sensitive, so "player" does not count. The bare array is valid JSON,
    // so it fails for want of a player entry and not as a parse error.
    const struct {
        const char* name;
        std::string text;
        const char* why;
    } cases[] = {
        {"malformed", "{\"entries\": [", "does not parse"},
        {"entry without a player", List({Entry("Player", 1, 0), "{\"rank\":2,\"score\":3}"}), "has no player"},
        {"no player entry", List({Entry("player", 1, 0), Entry("Ash", 2, 3)}), "no entry named \"Player\""},
        {"not a list", "[1, 2, 3]", "no entry named \"Player\""},
    };
    SetScore(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case starts the count at zero, so exactly one line has to come
        // from this list.
        engine::log_capture log;
        EXPECT_FALSE(board->ShowLeaderBoard(c.text));
        EXPECT_EQ(log.count("LeaderboardManager:"), 1);
        EXPECT_TRUE(log.contains(c.why));
        EXPECT_FALSE(Shown());
        EXPECT_TRUE(Rows().empty());
        EXPECT_EQ(Stored(LeaderboardManager::ScoreKey), 4);
        EXPECT_EQ(Stored(LeaderboardManager::LastSavedScoreKey), 0);
    }
}

TEST_F(LeaderboardTest, TheShippedListShowsWithThePlayerAndIsCopiedToTheDataFolderAsRead) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "leaderboard_copy";
    // Cleared first as well as last: a run that stopped at a failed ASSERT leaves its folder
    // behind, and an old copy there could pass for a new one.
    std::filesystem::remove_all(dir);
    // Attached before the score is set, so that the score lands in this store; the written copy is
    // expected in the same folder.
    engine::preferences::attach(*w, dir / "prefs.json");
    SetScore(3);
    // Read before the start, so the later comparison also shows that the resource itself still
    // reads the same.
    const std::string shipped = *engine::resources::of(*w).text(LeaderboardManager::ResourceName);

    board->InvokeStart();
    const std::vector<Row> rows = Rows();
    ASSERT_GE(rows.size(), 10u);
    int players = 0;
    for (const Row& r : rows) players += r.playerTemplate;
    EXPECT_EQ(players, 1);

    std::ifstream in(dir / LeaderboardManager::WrittenCopyPath);
    std::stringstream copy;
    copy << in.rdbuf();
    EXPECT_EQ(copy.str(), shipped);
    EXPECT_EQ(*engine::resources::of(*w).text(LeaderboardManager::ResourceName), shipped);

    // The highlight: the view scrolls to the player's row, and its "upRating" swell plays.
    engine::animator* swell = board->nextScrollPlayer->object().get_component<engine::animator>();
    Run(1.2f);
    EXPECT_EQ(swell->current_state_name(), "UpRating");
    EXPECT_LT(FindAny(*w, "LeaderboardScroll")->get_component<engine::ui::scroll_view>()->vertical_normalized_position(),
              1.0f);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace meta_test
