#pragma once
// Shared fixture of the shop, skin, daily-reward and leaderboard tests: the content fixture
// (a world with the game's content registered), with the meta statics reset as well.

#include <string>

#include "tests/content/content_fixture.h"

namespace meta_test {

using content_test::kFrame;
using test_support::FindAny;

class MetaTest : public content_test::ContentTest {
protected:
    MetaTest();
    ~MetaTest() override;

    /// Loads `scene` at once (the services come with it) and runs `seconds`.
    void Load(const std::string& scene, float seconds = 1.5f);
    /// Clicks the active button on the object `name` through the UI, as a script does.
    void Click(const std::string& name);
};

/// Clears the meta statics back to their launch values.
void ResetMetaState();

}  // namespace meta_test
