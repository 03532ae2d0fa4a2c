#pragma once
// The leaderboard list as it ships with the game (the JSON text resource "leaderboard"): the
// ranked entries, each with its player's public name, its rank in the list and its wins. A
// missing key leaves its field empty (no player record, "", 0).

#include <memory>
#include <string>
#include <vector>

struct EntriesLeaderboardPlayer {
    /// The name shown; the player's own entry is named "Player".
    std::string publicName;
};

struct EntriesLeaderboardItem {
    std::unique_ptr<EntriesLeaderboardPlayer> player;
    /// The entry's rank in the list; the rank shown is its place after sorting.
    int rank = 0;
    int score = 0;
};

struct EntriesLeaderboardResponse {
    std::vector<EntriesLeaderboardItem> entries;
    /// Read with the rest and never used.
    int userRank = 0;
};

template <class V>
void fields(V& v, EntriesLeaderboardPlayer& r) {
    v("publicName", r.publicName);
}
template <class V>
void fields(V& v, EntriesLeaderboardItem& r) {
    v("player", r.player);
    v("rank", r.rank);
    v("score", r.score);
}
template <class V>
void fields(V& v, EntriesLeaderboardResponse& r) {
    v("entries", r.entries);
    v("userRank", r.userRank);
}
