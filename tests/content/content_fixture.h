#pragma once
// Shared fixture of the content tests: a fresh world with the game's content registered, the
// process-wide statics reset around every test, and pointer input aimed at on-screen elements.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/ui/rect.h"

namespace content_test {

inline constexpr float kFrame = 1.0f / 30.0f;

/// Clears every static of the shell and the player back to its launch value.
void ResetProcessState();
/// How many objects with this name exist (inactive included).
int CountNamed(const engine::world& w, const std::string& name);
/// The first object with this name, inactive ones included (nullptr when none).
engine::object* FindAny(const engine::world& w, const std::string& name);

class ContentTest : public ::testing::Test {
protected:
    ContentTest();
    ~ContentTest() override;

    /// A new world with the content registered (the old one goes first).
    void NewWorld();
    /// Boots with the device set to `language` (a touch device with `touch`) and `coins` stored,
    /// and waits until the menu runs.
    void Boot(const char* language = "en", int coins = 0, bool touch = false);
    void Step(int frames = 1);
    /// The element's rectangle on screen, in pixels (empty when it has none).
    engine::ui::rect ScreenRect(const std::string& name);
    /// Presses and releases the left mouse button at the element's centre, as a player would.
    void Tap(const std::string& name);
    /// Presses and releases a key over two frames.
    void Press(int key);
    /// Presses at `from` (a fraction across the element) and drags to `to`, then releases.
    void Drag(const std::string& name, float from, float to);

    std::unique_ptr<engine::world> w;
};

}  // namespace content_test
