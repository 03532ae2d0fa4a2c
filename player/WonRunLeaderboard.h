#pragma once
// What the player needs of the leaderboard of the run's last level: after a contestant wins a
// full run there, one more won run is counted and the list is shown. Declared here so that the
// player finds the leaderboard by type (inactive objects included) without depending on it; the
// leaderboard (meta/LeaderboardManager) implements it.

#include "platform/core/world.h"

class WonRunLeaderboard : public engine::component {
public:
    /// One more challenge run won as a contestant, stored at once.
    virtual void IncrementScore() = 0;
    /// Loads the list and shows it with the player's row highlighted.
    virtual void InvokeStart() = 0;
};
