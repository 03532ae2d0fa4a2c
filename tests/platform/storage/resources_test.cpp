#include "platform/storage/resources.h"

#include <gtest/gtest.h>

TEST(Resources, TextByNameOnePerWorld) {
    engine::world w, other;
    auto& r = engine::resources::of(w);
    EXPECT_EQ(&engine::resources::of(w), &r);
    EXPECT_EQ(r.text("leaderboard"), std::nullopt);
    r.add_text("leaderboard", "[1]");
    r.add_text("leaderboard", "[2]");
    EXPECT_EQ(r.text("leaderboard"), "[2]");
    EXPECT_TRUE(r.has_text("leaderboard"));
    EXPECT_FALSE(r.has_text("Leaderboard")) << "names are case-sensitive";
    EXPECT_FALSE(engine::resources::of(other).has_text("leaderboard"));
}
