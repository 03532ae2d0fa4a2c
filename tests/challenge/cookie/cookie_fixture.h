#pragma once
// A cookie level built in code: the two player objects (contestant first; both hidden after the
// first frame, as the round intro leaves them), a camera "Main Camera" at (0, 0, -10) looking
// along +Z, and the controller "CookieGameController" with its crunch sound and one child
// "Cookie<c>" per layout. The pieces "Piece<c>_<i>" of each cookie stand in a row across the
// screen, rolled 90 degrees about the view axis; each has a kinematic body and a triangle-mesh
// collider. Taps go through the screen: the pointer is put over the piece and pressed for one frame.

#include <string>
#include <vector>

#include "tests/challenge/challenge_fixture.h"

class CookieGameController;
class GameCookie;
class CookieNewScript;
class Player;

namespace engine {
class audio_source;
}

namespace cookie_test {

struct CookieLayout {
    /// One letter per piece: 'w' winning, 'l' losing, 'n' neutral.
    std::string pieces;
    /// Entries of the cookie's WinList; -1 lists its winning pieces.
    int winList = -1;
};

enum class Pointer { Mouse, Touch };

class CookieTest : public challenge_test::ChallengeTest {
protected:

    /// Builds the level and runs its first frame (the controller starts, the players are hidden).
    void Make(const std::vector<CookieLayout>& cookies);

    /// Presses the pointer over the piece's centre for one frame, then lets it go.
    void Tap(engine::object& piece, Pointer pointer = Pointer::Mouse);
    /// Taps every winning piece of the cookie once.
    void TapWins(int cookie);

    engine::object* Piece(int cookie, int index) const;
    GameCookie& Cookie(int cookie) const;
    Player& Contestant() const;
    Player& Guard() const;

    CookieGameController* level = nullptr;
    engine::audio_source* crunch = nullptr;
    engine::object* contestant = nullptr;
    engine::object* guard = nullptr;

private:
    std::vector<CookieLayout> layouts_;
};

}  // namespace cookie_test
