/*
 * Copies one ranked entry into its row's labels; the numbers become text here and are not kept.
 */
#include "meta/LeaderboardItem.h"

#include "platform/ui/text.h"

void LeaderboardItem::StartLeaderboardItem(const std::string& publicName, int rankValue, int scoreValue) {
    if (auto* t = name.get()) t->set(publicName);
    if (auto* t = score.get()) t->set(std::to_string(scoreValue));
    if (auto* t = rank.get()) t->set(std::to_string(rankValue));
}
