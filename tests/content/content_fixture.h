#pragma once
// Shared fixture of the content tests: a fresh world with the game's content registered, the
// process-wide statics reset around every test, and pointer input aimed at on-screen elements.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "tests/support/game_test.h"
#include "tests/support/process_state.h"
#include "platform/ui/rect.h"

namespace content_test {

inline constexpr float kFrame = 1.0f / 30.0f;

using test_support::CountNamed;
using test_support::FindAny;
using test_support::ResetProcessState;

/// Every registered scene but the boot scene, which only opens the hub.
std::vector<std::string> PlayedScenes();

class ContentTest : public test_support::GameTest {
protected:
    ContentTest();

    /// A new world seeded with `seed`, with the content registered (the old one goes first).
    void NewWorld(std::uint64_t seed = 1);
    /// Boots with the device set to `language` (a touch device with `touch`) and `coins` stored,
    /// waits until the hub runs, and opens the challenge menu with the hub's button.
    void Boot(const char* language = "en", int coins = 0, bool touch = false);
    /// The element's rectangle on screen, in pixels (empty when it has none).
    engine::ui::rect ScreenRect(const std::string& name);
    /// Presses and releases the left mouse button at the element's centre, as a player would.
    void Tap(const std::string& name);
    /// Presses and releases a key over two frames.
    void Press(int key);
    /// Presses at `from` (a fraction across the element) and drags to `to`, then releases.
    void Drag(const std::string& name, float from, float to);
};

}  // namespace content_test
