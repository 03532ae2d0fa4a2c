// Off-mesh links: agents cross gaps on them, report the crossing while it lasts, and respect
// one-way and disabled links.

#include <gtest/gtest.h>

#include "tests/platform/nav/nav_fixture.h"

namespace nav_test {
namespace {

// Two platforms 1 unit high with a 2-unit gap between x = -1 and x = 1. Their walkable tops stop
// half a unit short of the edges.
struct gap : nav_fixture {
    engine::nav_off_mesh_link* link = nullptr;

    explicit gap(bool bidirectional = true, bool link_enabled = true) {
        // The blocks cover x from -10 to -1 and from 1 to 10. There is no floor between them, so
        // the link is the only connection.
        block(vec3{-5.5f, 0, 0}, vec3{9, 1, 6});
        block(vec3{5.5f, 0, 0}, vec3{9, 1, 6});
        engine::object& o = w.create_object("jump");
        o.transform().set_position(vec3{0, 1, 0});
        link = &o.add_component<engine::nav_off_mesh_link>();
        // The ends are relative to the link's object at (0, 1, 0), so in the world they are (-1.5,
        // 1, 0) and (1.5, 1, 0), exactly where the walkable tops stop. Moved further into the gap,
        // they would have no mesh under them.
        link->start = vec3{-1.5f, 0, 0};
        link->end = vec3{1.5f, 0, 0};
        link->bidirectional = bidirectional;
        link->set_enabled(link_enabled);
    }
};

TEST(NavLink, AgentCrossesAGapOnALinkAndReportsItMeanwhile) {
    gap f;
    auto& a = f.agent(vec3{-8, 1, 0});
    ASSERT_TRUE(a.is_on_nav_mesh());
    ASSERT_TRUE(a.set_destination(vec3{8, 1, 0}));
    EXPECT_FALSE(a.is_path_partial());
    EXPECT_NEAR(a.remaining_distance(), 16, 0.5f);
    EXPECT_FALSE(a.is_on_off_mesh_link());

    int steps_on_link = 0;
    engine::nav_link_crossing seen;
    bool left_the_gap_floor = false;
    float min_remaining_on_link = 1e9f;
    ASSERT_TRUE(f.run_until(
        [&] {
            const vec3 p = a.transform().position();
            if (a.is_on_off_mesh_link()) {
                ++steps_on_link;
                // The crossing is copied while it lasts, because current_off_mesh_link() has a
                // null link again once the agent is across.
                seen = a.current_off_mesh_link();
                min_remaining_on_link = std::min(min_remaining_on_link, a.remaining_distance());
            } else if (std::abs(p.x) < 1.0f) {
                left_the_gap_floor = true;  // over the gap without being on the link
            }
            return !a.has_path();
        },
        15));
    EXPECT_FALSE(left_the_gap_floor);
    EXPECT_LT(engine::distance(a.transform().position(), vec3{8, 1, 0}), 0.1f);
    EXPECT_FALSE(a.is_on_off_mesh_link());
    EXPECT_EQ(a.current_off_mesh_link().link.get(), nullptr);

    EXPECT_LT(engine::distance(seen.start_pos, vec3{-1.5f, 1, 0}), 0.3f);
    EXPECT_LT(engine::distance(seen.end_pos, vec3{1.5f, 1, 0}), 0.3f);
    EXPECT_EQ(seen.link.get(), f.link);
    // Straight across at the agent's speed: at least the 3 units of the link itself.
    EXPECT_GE(steps_on_link * kStep * a.speed(), 3.0f - 0.05f);
    // With radius 0.5 the upper limit is 3 + 1.5 + 0.1 = 4.6 units. Together with the lower limit
    // this puts the crossing between about 0.84 and 1.31 seconds at 3.5 per second.
    EXPECT_LT(steps_on_link * kStep * a.speed(), 3.0f + 2.5f * a.radius() * 1.2f + 0.1f);
    // The link starts 9.5 units before the goal and ends 6.5 before it. A value below 9.5 shows
    // that the remaining distance keeps falling during the crossing.
    EXPECT_LT(min_remaining_on_link, 9.5f);
}

TEST(NavLink, OneWayAndDisabledLinksLimitWhereAgentsCanGo) {
    struct link_case {
        const char* name;
        bool bidirectional;
        bool enabled;
        float from_x;
        bool reachable;
    };
    const link_case cases[] = {
        {"both ways, forward", true, true, -8, true},
        {"both ways, back", true, true, 8, true},
        {"one way, forward", false, true, -8, true},
        {"one way, back", false, true, 8, false},
        {"switched off", true, false, -8, false},
    };
    for (const link_case& c : cases) {
        SCOPED_TRACE(c.name);
        gap f(c.bidirectional, c.enabled);
        auto& a = f.agent(vec3{c.from_x, 1, 0});
        ASSERT_TRUE(a.set_destination(vec3{-c.from_x, 1, 0}));
        EXPECT_EQ(a.is_path_partial(), !c.reachable);
        // The result is not asserted because both outcomes end the path: a reachable goal at the
        // far side, an unreachable one at the edge of the near platform.
        f.run_until([&] { return !a.has_path(); }, 15);
        // The product is negative only if the agent changed sides. From -8 to 8 it is -64, while
        // an agent held at x = -1.5 gives 12.
        EXPECT_EQ(a.transform().position().x * c.from_x < 0, c.reachable);
    }
}

TEST(NavLink, DestinationSetWhileCrossingIsPlannedFromTheFarEnd) {
    gap f;
    auto& a = f.agent(vec3{-4, 1, 0});
    ASSERT_TRUE(a.set_destination(vec3{8, 1, 0}));
    ASSERT_TRUE(f.run_until([&] { return a.is_on_off_mesh_link(); }, 5));
    ASSERT_TRUE(a.set_destination(vec3{4, 1, 2}));
    // The new destination does not break off the crossing. The agent first finishes the link and
    // then walks from its far end to the new goal.
    EXPECT_TRUE(a.is_on_off_mesh_link());
    ASSERT_TRUE(f.run_until([&] { return !a.has_path(); }, 10));
    EXPECT_LT(engine::distance(a.transform().position(), vec3{4, 1, 2}), 0.1f);
}

TEST(NavLink, DropLinkCarriesTheAgentDownAtItsSpeed) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{30, 10});
    f.block(vec3{-7, 0, 0}, vec3{6, 2, 10});  // a ledge 2 high from x = -10 to -4: no way down but the link
    engine::object& o = f.w.create_object("drop");
    auto& link = o.add_component<engine::nav_off_mesh_link>();
    // The object stands at the origin, so these are world positions. The link starts where the
    // ledge's walkable top ends and lands at x = -3, clear of the half unit beside the ledge that
    // is not walkable. Its length is hypot(1.5, 2) = 2.5.
    link.start = vec3{-4.5f, 2, 0};
    link.end = vec3{-3, 0, 0};
    link.bidirectional = false;
    auto& a = f.agent(vec3{-8, 2, 0});
    ASSERT_TRUE(a.set_destination(vec3{5, 0, 0}));
    ASSERT_FALSE(a.is_path_partial());
    int steps_on_link = 0;
    // Starting above the ledge's height of 2 keeps the first sample on the link from counting as a
    // rise. After that each height is compared with the one before, with 1e-4 allowed for
    // rounding.
    float last_y = 2.5f;
    bool rose = false;
    ASSERT_TRUE(f.run_until(
        [&] {
            if (a.is_on_off_mesh_link()) {
                ++steps_on_link;
                rose |= a.transform().position().y > last_y + 1e-4f;
                last_y = a.transform().position().y;
            }
            return !a.has_path();
        },
        15));
    EXPECT_FALSE(rose);
    // The drop is 2.5 long: about 0.7 s at 3.5 per second, not a blink.
    EXPECT_GE(steps_on_link * kStep * a.speed(), 2.5f - 0.05f);
    EXPECT_LT(engine::distance(a.transform().position(), vec3{5, 0, 0}), 0.1f);
}

}  // namespace
}  // namespace nav_test
