#pragma once
// Shared fixture of the obstacle-course tests: a seeded headless world whose scene is built in
// code inside a scene builder (so fields are set before the components wake), the world's
// in-memory preferences, and small builders for the pieces most levels need.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/storage/preferences.h"
#include "tests/support/game_test.h"

namespace obstacle_test {

inline constexpr float kFrame = 1.0f / 30.0f;

/// A floor (solid box, top at y = 0) covering x -50..50, z -50..50, with a nav mesh.
void AddFloor(engine::world& w);
/// "Player" tagged "Player" at `at`: a dynamic body without gravity (frozen rotation), a capsule,
/// and the child "PlayerTrigger" (tagged "Player", trigger sphere).
engine::object& AddPlayer(engine::world& w, engine::vec3 at);
/// A trigger box of `size` at `at`, named `name`.
engine::object& AddVolume(engine::world& w, const std::string& name, engine::vec3 at, engine::vec3 size,
                          engine::object* parent = nullptr);

class ObstacleTest : public test_support::GameTest {
protected:
    ObstacleTest();

    /// A new world with `seed` whose scene "Level" is `build`, built at once (no frame has run).
    /// The preferences of the earlier world (a blank one before the first build) are carried
    /// over, so tests may store progress before building the level.
    engine::world& Build(const std::function<void(engine::world&)>& build, std::uint64_t seed = 1);
    engine::preferences& Prefs() { return engine::preferences::of(*w); }
};

}  // namespace obstacle_test
