#pragma once
// Whole challenge runs from the menu, played through the real input: the run starts with a tap on
// a start button of "MenuMain", each level is played by a small driver that looks at what the
// player sees and answers with keys, clicks and mouse motion, and between levels the win panel's
// continue button is tapped, as a player does.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "tests/content/content_fixture.h"
#include "tests/content/run/hands.h"

namespace run_test {

/// Plays one level: called once per frame, before the frame runs, with the hands to give this
/// frame's input. A driver is made when its level's scene has loaded.
class LevelDriver {
public:
    virtual ~LevelDriver() = default;
    virtual void Frame(Hands& hands) = 0;
};

/// The level's intro has ended (the player has the avatar or the screen).
bool IntroOver(const engine::world& w);

enum class LevelEnd { Won, Lost, TimedOut };
const char* ToString(LevelEnd end);
inline void PrintTo(LevelEnd end, std::ostream* os) { *os << ToString(end); }

class RunTest : public content_test::ContentTest {
protected:
    /// A world seeded with `seed`, booted into "MenuMain"; then a tap on the start button
    /// (`button`) and the wait until the first level has loaded.
    void StartRun(std::uint64_t seed, const std::string& button);
    /// Plays the active level with `driver` until its win or restart panel shows, or
    /// `max_seconds` of game time pass.
    LevelEnd Play(LevelDriver& driver, float max_seconds);
    /// Waits until the panel's `button` is on screen, taps it, and waits until another scene has
    /// loaded; returns its name ("" when none came within 10 s).
    std::string TapAndWaitForScene(const std::string& button);
    /// The stored "score".
    int Score();

    std::unique_ptr<Hands> hands;
};

}  // namespace run_test
