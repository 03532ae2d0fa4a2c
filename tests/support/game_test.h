#pragma once
// The base of the game-level test fixtures: a world stepped frame by frame exactly as the headless
// game steps it (fixed 1/30 s frames, each a new input frame, then the world step; see
// app/headless_loop.h), with the process-wide statics reset before and after each test.
// Input a test gives between two Step calls is the next frame's, as a script's line would be.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/world.h"

namespace test_support {

/// The headless frame time.
extern const float kHeadlessFrame;

class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Replaces the world with a fresh one seeded with `seed` (the old one goes first).
    engine::world& NewWorld(std::uint64_t seed = 1);
    /// Runs `frames` headless frames.
    void Step(int frames = 1);
    /// Runs the frames that make `seconds` of headless time.
    void Run(float seconds);
    /// Steps until `done` holds (tested after each frame) or `max_seconds` pass; true if it held.
    bool RunUntil(const std::function<bool()>& done, float max_seconds);

    std::unique_ptr<engine::world> w;
};

}  // namespace test_support
