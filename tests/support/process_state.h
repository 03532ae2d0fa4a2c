#pragma once
// What every game-level test fixture shares: the reset of the process-wide statics (run around
// each test, so no test sees another's run, language, coins or flags) and two world look-ups.

#include <string>

#include "platform/core/world.h"

namespace test_support {

/// Clears every static of the shell, the ads and the player back to its launch value.
void ResetProcessState();
/// How many objects with this name exist (inactive included).
int CountNamed(const engine::world& w, const std::string& name);
/// The first object with this name, inactive ones included (nullptr when none).
engine::object* FindAny(const engine::world& w, const std::string& name);

}  // namespace test_support
