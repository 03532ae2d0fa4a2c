#pragma once
// One cookie: a component on a child of the cookie controller's object, with the cookie's pieces
// as its children. It counts the taps on its winning and losing pieces; once the winning taps
// reach the number of entries of `WinList` (set in the scene) it reports itself complete to the
// controller. Every tap counts, a second tap on the same piece too. When it starts (its cookie is
// first shown) it frees the cursor. Losing taps are only logged here: the piece kills the player.

#include <cstdint>
#include <vector>

#include "platform/core/world.h"

class CookieGameController;

class GameCookie : public engine::component {
public:
    std::int32_t CountValueWin = 0;
    std::int32_t CountValueLose = 0;
    /// Losing taps after which the loss is logged.
    std::int32_t ValueForLose = 1;
    /// The winning pieces; only their number is used.
    std::vector<engine::handle<engine::object>> WinList;
    /// Winning taps needed: the number of entries of `WinList`, set at the start.
    std::int32_t ValueForWin = 0;
    /// The first `CookieGameController` anywhere (inactive included), taken at the start.
    engine::handle<CookieGameController> _cookieGameController;

    void start() override;

    /// Logs the counts, and reports the cookie complete once the winning taps are enough. With no
    /// winning pieces any counted tap completes it.
    void CheckResult();
    void ClickCookieWin();
    void ClickCookieLoose();
};
