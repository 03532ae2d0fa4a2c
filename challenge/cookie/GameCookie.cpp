/*
 * Holds one cookie's tap totals and judges them on request. The pieces raise the counters and then
 * call CheckResult, which passes a win on to the level controller.
 */
#include "challenge/cookie/GameCookie.h"

#include "challenge/cookie/CookieGameController.h"
#include "platform/input/input_state.h"

void GameCookie::start() {
    // The cookies are played with the pointer alone.
    engine::input_state::of(world()).lock_state = engine::cursor_lock::none;
    engine::log("GAME COOKIE");
    // Taken once, so later changes to the list do not move the goal. With three entries, the third
    // winning tap completes the cookie.
    ValueForWin = static_cast<std::int32_t>(WinList.size());
    _cookieGameController = world().find_component<CookieGameController>(true);
}

void GameCookie::CheckResult() {
    const bool won = CountValueWin >= ValueForWin;
    engine::logf(CountValueWin);
    engine::logf(ValueForWin);
    engine::log(won ? "True" : "False");
    if (won) {
        engine::log("WIN GAME");
        if (CookieGameController* level = _cookieGameController.get()) level->OnCompleteCookie();
    }
    if (CountValueLose >= ValueForLose) engine::log("LOOOOOOOOOOOOOOSE Game");
}

void GameCookie::ClickCookieWin() { engine::log("Click Cookie Win"); }

void GameCookie::ClickCookieLoose() { engine::log("Click Cookie Loose"); }
