#pragma once
// The cookie level: a component on the object whose children are the cookies. It shows one
// child at a time, starting with the first, and moves on each time the shown cookie is
// complete; the third complete cookie hides them all and wins the level for the scene's first
// `Player`. Only the first three children are ever played. The crunch sound every tap plays is
// the audio source on this object. Without a `Player` or a sound those steps are skipped.

#include <cstdint>

#include "platform/core/world.h"

namespace engine {
class audio_source;
}
class Player;

class CookieGameController : public engine::component {
public:
    /// Cookies needed to win the level.
    static constexpr std::int32_t CookiesToWin = 3;

    std::int32_t completedCookieAmount = 0;
    /// Index of the child shown; moves on with `completedCookieAmount`.
    std::int32_t ActiveCookieNumber = 0;
    /// The audio source on this object, taken at the start.
    engine::handle<engine::audio_source> HrustSound;
    /// The scene's first `Player` (inactive included), taken at the start.
    engine::handle<::Player> Player;

    void start() override;

    /// Switches on the child at `ActiveCookieNumber` and off every other child (all of them when
    /// the index is out of range).
    void ActivateCurrentCookie();
    /// Counts the shown cookie complete and shows the next one, or, at the third, switches this
    /// object off and wins the level.
    void OnCompleteCookie();
};
