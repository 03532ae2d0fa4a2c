/*
 * Turns a JSON list and one stored count into ranked rows. InvokeStart fetches the text and hands
 * it to ShowLeaderBoard, which finishes its checks before it touches the rows or the preferences,
 * then puts in the count, sorts, rebuilds the rows and starts a timed scroll to the player's row.
 * IncrementScore changes only the stored count, so a new win appears at the next show. The parsed
 * records live for one call.
 */
#include "meta/LeaderboardManager.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "meta/LeaderboardItem.h"
#include "platform/anim/animator.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json_records.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace {
constexpr float kFocusSpeed = 1.5f;
constexpr const char* kPlayerName = "Player";
}  // namespace

void LeaderboardManager::IncrementScore() {
    engine::preferences& prefs = engine::preferences::of(world());
    const int score = prefs.get_int(ScoreKey);
    // Adding 1 to INT_MAX would be signed overflow, which is undefined in C++.
    prefs.set_int(ScoreKey, score < INT_MAX ? score + 1 : score);
}

void LeaderboardManager::InvokeStart() {
    const auto text = engine::resources::of(world()).text(ResourceName);
    if (!text) {
        engine::logf("LeaderboardManager: no resource \"", ResourceName, "\"; the leaderboard is not shown");
        return;
    }
    ShowLeaderBoard(*text);
}

EntriesLeaderboardItem* LeaderboardManager::FindPlayerLeaderboardItem(std::vector<EntriesLeaderboardItem>& entries) {
    for (auto& e : entries)
        if (e.player && e.player->publicName == kPlayerName) return &e;
    return nullptr;
}

bool LeaderboardManager::ShowLeaderBoard(const std::string& responseEntries) {
    auto response = engine::json::parse<EntriesLeaderboardResponse>(responseEntries, "leaderboard");
    if (!response) {
        engine::log("LeaderboardManager: the list does not parse; the leaderboard is not shown");
        return false;
    }
    std::vector<EntriesLeaderboardItem>& entries = response->entries;
    // Checked for the whole list up front, because the row loop below reads entry.player without a
    // test of its own.
    if (std::any_of(entries.begin(), entries.end(), [](const auto& e) { return !e.player; })) {
        engine::log("LeaderboardManager: an entry has no player; the leaderboard is not shown");
        return false;
    }
    EntriesLeaderboardItem* player = FindPlayerLeaderboardItem(entries);
    if (!player) {
        engine::log("LeaderboardManager: no entry named \"Player\"; the leaderboard is not shown");
        return false;
    }
    engine::preferences& prefs = engine::preferences::of(world());
    const int stored = prefs.get_int(ScoreKey);
    // Replaced before the sort, so the place follows the stored count and the score that came with
    // the list is dropped.
    player->score = stored;

    // Highest score first; equal scores keep the order of the text.
    std::vector<const EntriesLeaderboardItem*> sorted;
    // Pointers, since an entry holds a unique_ptr and cannot be copied. They stay valid because
    // `entries` is not changed after this point.
    for (const auto& e : entries) sorted.push_back(&e);
    // Scores 5 (A), 9 (B) and 5 (Player), in that order, give B, A, Player: the player ties with A
    // but stands later in the text.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->score > b->score; });

    prefs.set_int(LastSavedScoreKey, stored);
    // Comes after the last early return, so a refused list leaves the rows of the previous show in
    // place; without it each show would add its rows to the old ones.
    RemoveLeaderboards();

    engine::object* content = LeaderboardScrollViewContent.get();
    engine::handle<engine::animator> playerAnimator;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const EntriesLeaderboardItem& entry = *sorted[i];
        // Compared by address, not by name, so a second entry called "Player" gets an ordinary
        // row.
        const bool isPlayer = &entry == player;
        engine::object* row = world().instantiate(isPlayer ? LeaderboardItemPlayer : LeaderboardItem, content);
        // The rank comes from i, so a row that cannot be created leaves a gap and does not shift
        // the ranks after it.
        if (!row) continue;
        if (isPlayer) {
            nextScrollPlayer = row->get_component<engine::ui::rect_transform>();
            playerAnimator = row->get_component_in_children<engine::animator>(true);
        }
        if (auto* item = row->get_component<::LeaderboardItem>())
            item->StartLeaderboardItem(entry.player->publicName, static_cast<int>(i) + 1, entry.score);
    }

    if (engine::object* panel = Leaderboard.get()) panel->set_active(true);
    if (auto* rect = nextScrollPlayer.get()) {
        const engine::vec3 p = rect->transform().position();
        rect->anchored_position = engine::vec2{p.x, p.y};
    }
    // Tested after the panel is switched on, so a manager placed under that panel already counts
    // as active.
    if (object().active_in_hierarchy()) start_routine(showUpRating(playerAnimator, nextScrollPlayer));
    // A failed write is only logged; the result still says that the list is shown.
    WriteCopy(responseEntries);
    return true;
}

void LeaderboardManager::RemoveLeaderboards() {
    engine::object* content = LeaderboardScrollViewContent.get();
    if (!content) return;
    content->destroy_children();
}

void LeaderboardManager::WriteCopy(const std::string& text) {
    const std::filesystem::path prefsFile = engine::preferences::of(world()).file();
    if (prefsFile.empty()) {
        engine::log("LeaderboardManager: no data folder; the list is not written");
        return;
    }
    const auto path = engine::path_inside(prefsFile.parent_path(), WrittenCopyPath);
    std::string error;
    if (!path || !engine::write_text_file_atomic(*path, text, &error))
        engine::logf("LeaderboardManager: cannot write the list: ", error);
}

// The handles are taken by value so that the routine owns them across its waits. Counted from the
// start, it focuses at 0.1 s, sets the trigger at 0.9 s and focuses again at 1.7 s and 2.5 s.
engine::routine LeaderboardManager::showUpRating(engine::handle<engine::animator> animator,
                                                 engine::handle<engine::ui::rect_transform> row) {
    co_await engine::wait_seconds{0.1f};
    FocusOnPlayer(row);
    co_await engine::wait_seconds{0.8f};
    if (engine::animator* a = animator.get()) a->set_trigger("upRating");
    co_await engine::wait_seconds{0.8f};
    FocusOnPlayer(row);
    co_await engine::wait_seconds{0.8f};
    FocusOnPlayer(row);
}

// The handles are resolved anew at each call, so a row or view that is gone by then is skipped.
void LeaderboardManager::FocusOnPlayer(const engine::handle<engine::ui::rect_transform>& row) {
    engine::ui::scroll_view* view = LeaderboardScrollView.get();
    const engine::ui::rect_transform* item = row.get();
    if (view && item) view->focus_on(*item, kFocusSpeed);
}
