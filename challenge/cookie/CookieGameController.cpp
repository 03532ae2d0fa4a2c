/*
 * Steps through the child cookies by index. Each cookie reports through OnCompleteCookie, which
 * advances the count and the index together and then either shows the next child or ends the
 * level.
 */
#include "challenge/cookie/CookieGameController.h"

#include <vector>

#include "platform/audio/audio_source.h"
#include "player/Player.h"

void CookieGameController::start() {
    Player = world().find_component<::Player>(true);
    HrustSound = object().get_component<engine::audio_source>();
    ActivateCurrentCookie();
}

void CookieGameController::ActivateCurrentCookie() {
    // Switching a cookie runs its hooks; walk a copy of the list in case they change it.
    const std::vector<engine::object*> cookies = object().children();
    for (std::size_t i = 0; i < cookies.size(); ++i)
        cookies[i]->set_active(static_cast<std::int32_t>(i) == ActiveCookieNumber);
}

void CookieGameController::OnCompleteCookie() {
    ++completedCookieAmount;
    ++ActiveCookieNumber;
    // The counts run 1, 2, 3: the first two completions show children 1 and 2, and the third falls
    // through to the win.
    if (completedCookieAmount < CookiesToWin) {
        ActivateCurrentCookie();
        return;
    }
    object().set_active(false);
    if (::Player* p = Player.get()) p->ShowWinEffectGreenLight();
}
