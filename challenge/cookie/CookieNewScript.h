#pragma once
// One piece of a cookie: a component on a child of the cookie's object, with a collider that
// hears pointer presses. Every tap plays the level's crunch sound at a random pitch (0.8 to 1.3).
// A winning tap counts on the cookie; a losing tap counts and kills the player. Either kind is
// then pushed away (when the piece has a rigid body: its mesh collider turns convex, the body
// dynamic, with an impulse of (3, 0, 3) in the piece's own axes) and destroyed 5 s later. A
// neutral piece only plays the sound. Without a cookie on the parent nothing is counted.

#include "challenge/cookie/StateSelected.h"
#include "platform/core/world.h"
#include "platform/physics/pointer_listener.h"

class GameCookie;

class CookieNewScript : public engine::component, public engine::pointer_listener {
public:
    static constexpr float MinPitch = 0.8f;
    static constexpr float MaxPitch = 1.3f;
    static constexpr float DestroyDelay = 5.0f;

    StateSelected ValueObjectPuzzle = StateSelected::Default;
    /// The `GameCookie` on the parent object, taken at the start.
    engine::handle<GameCookie> _gameCookie;

    void start() override;
    /// The tap on the piece.
    void on_pointer_down() override;

private:
    void PlayCrunch();
    void PushAway();
};
