// Sleeping bodies: a body at rest falls asleep, every engine write wakes it and it then moves as
// an awake body would, what it rests on moving or going away wakes it, a falling body wakes a
// sleeping pile, and contact events carry on unchanged while bodies sleep.

#include <functional>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// The tests let bodies come to rest until they sleep, disturb them or what they touch, and then
// step on to see whether they wake and move. Most wait through the helper below, which steps a
// bounded number of times, so a body that never settles fails the test instead of hanging it. Two
// tables drive the parameterised tests: one of writes to the sleeping body itself, one of changes
// to the shelf beneath it. The step count here implies 50 steps a second, and the other counts in
// these tests can be read the same way.
constexpr int kFallAsleep = 250;  // 5 s: still for 2 s after landing

/// Steps until `b` sleeps; false when it has not within kFallAsleep steps.
bool sleep(rigid_body& b, const std::function<void()>& step) {
    // The check comes before the step, so a body already asleep is not stepped further and the
    // loop stops on the very step that put it to sleep.
    for (int i = 0; i < kFallAsleep && !b.is_sleeping(); ++i) step();
    return b.is_sleeping();
}

// One row of the table: a write made once to a sleeping crate, and the proof that it took effect.
// Being awake alone is not enough, since a body could wake and still lose the write.
struct wake_case {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(object&, rigid_body&, physics_world&)> write;
    /// Holds once the woken body has moved as the write asks (checked after kAfter steps).
    std::function<bool(object&, rigid_body&)> moved;
};

// Half a second: the first of these steps checks that the body woke, the rest give it time to
// move.
constexpr int kAfter = 25;

class wakes_on : public physics_fixture, public ::testing::WithParamInterface<wake_case> {};

TEST_P(wakes_on, an_engine_write_to_a_sleeping_body) {
    floor();
    // The crate starts in its resting place, its centre half its height above the floor, so it has
    // no fall to recover from.
    object& crate = make("Crate", {0, 0.5f, 0});
    box(crate);
    rigid_body& rb = body(crate);
    ASSERT_TRUE(sleep(rb, [this] { step(); })) << "a box resting on a floor falls asleep";
    // Exactly zero, not merely small: a sleeping body keeps no leftover speed.
    EXPECT_EQ(rb.velocity(), vec3{0});
    // The revision shows whether anything wrote to the transform, even a write of the same values,
    // which comparing positions would miss.
    std::uint64_t still = crate.transform().revision();
    step(10);
    EXPECT_EQ(crate.transform().revision(), still) << "asleep, the step leaves its transform alone";

    GetParam().write(crate, rb, physics());
    // A single step, so that the check sees the waking itself and not a body that has had time to
    // settle again.
    step();
    EXPECT_FALSE(rb.is_sleeping());
    step(kAfter - 1);
    vec3 at = crate.transform().position();
    EXPECT_TRUE(GetParam().moved(crate, rb)) << "at " << at.x << ", " << at.y << ", " << at.z;
}

// Each limit lies between the resting height of 0.5 and what the write leads to. A crate grown to
// a height of 3 is pushed up towards 1.5 and has to pass 1.2. In the mass row an impulse of 12 on
// a mass of 3 gives a speed of 4, provided the new mass is used at once.
INSTANTIATE_TEST_SUITE_P(
    table, wakes_on,
    ::testing::Values(
        wake_case{"transform_position", [](object& o, rigid_body&, physics_world&) { o.transform().set_position({0, 3, 0}); },
                  [](object& o, rigid_body&) { return o.transform().position().y < 2.9f; }},
        wake_case{"transform_rotation",
                  [](object& o, rigid_body&, physics_world&) {
                      // Tilted by 40 degrees the crate reaches about 0.7 below its centre, so from
                      // y = 1 it has room to fall past 0.9.
                      o.transform().set_position_and_rotation({0, 1, 0}, euler(0, 0, 40));
                  },
                  [](object& o, rigid_body&) { return o.transform().position().y < 0.9f; }},
        wake_case{"velocity", [](object&, rigid_body& b, physics_world&) { b.set_velocity({0, 4, 0}); },
                  [](object& o, rigid_body&) { return o.transform().position().y > 0.8f; }},
        wake_case{"angular_velocity", [](object&, rigid_body& b, physics_world&) { b.set_angular_velocity({0, 180, 0}); },
                  [](object& o, rigid_body&) { return angle(o.transform().rotation(), quat_identity) > 10; }},
        wake_case{"force", [](object&, rigid_body& b, physics_world&) { b.add_force({0, 2000, 0}); },
                  [](object& o, rigid_body&) { return o.transform().position().y > 0.8f; }},
        wake_case{"impulse", [](object&, rigid_body& b, physics_world&) { b.add_force({0, 4, 0}, force_mode::impulse); },
                  [](object& o, rigid_body&) { return o.transform().position().y > 0.8f; }},
        wake_case{"move_position", [](object&, rigid_body& b, physics_world&) { b.move_position({0, 3, 0}); },
                  [](object& o, rigid_body&) { return o.transform().position().y < 2.9f; }},
        wake_case{"move_rotation",
                  [](object& o, rigid_body& b, physics_world&) {
                      // Lifted first, because at y = 0.5 the corners of the turned crate would
                      // reach into the floor.
                      o.transform().set_position({0, 1, 0});
                      b.move_rotation(euler(0, 0, 40));
                  },
                  [](object& o, rigid_body&) { return o.transform().position().y < 0.9f; }},
        wake_case{"collider_grown",
                  [](object& o, rigid_body&, physics_world&) { o.get_component<box_collider>()->size = {1, 3, 1}; },
                  [](object& o, rigid_body&) { return o.transform().position().y > 1.2f; }},
        wake_case{"collider_added",
                  [](object& o, rigid_body&, physics_world&) {
                      // The new box is a child of the crate and so belongs to its body. It reaches
                      // 0.65 below the crate's centre, 0.15 lower than the crate itself, and lifts
                      // it from 0.5 to about 0.65.
                      object& foot = o.world().create_object("Foot", &o);
                      foot.transform().set_local_position({0, -0.55f, 0});
                      foot.add_component<box_collider>().size = {0.5f, 0.2f, 0.5f};
                  },
                  [](object& o, rigid_body&) { return o.transform().position().y > 0.6f; }},
        wake_case{"mass", [](object&, rigid_body& b, physics_world&) { b.mass = 3, b.add_force({0, 12, 0}, force_mode::impulse); },
                  [](object& o, rigid_body&) { return o.transform().position().y > 0.8f; }},
        wake_case{"world_gravity", [](object&, rigid_body&, physics_world& p) { p.set_gravity({0, 5, 0}); },
                  [](object& o, rigid_body&) { return o.transform().position().y > 1.0f; }},
        wake_case{"made_kinematic",
                  [](object& o, rigid_body& b, physics_world&) {
                      // A kinematic body is not pulled down by gravity, which is why the check can
                      // ask for exactly 3 after all the steps.
                      b.is_kinematic = true;
                      o.transform().set_position({0, 3, 0});
                  },
                  [](object& o, rigid_body&) { return o.transform().position().y == 3.0f; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(physics_fixture, switching_gravity_off_wakes_a_sleeping_body_into_weightless_drift) {
    floor();
    object& crate = make("Crate", {0, 0.5f, 0});
    box(crate);
    rigid_body& rb = body(crate);
    ASSERT_TRUE(sleep(rb, [this] { step(); }));
    // A plain field, not a setter, so the step has to notice the change by itself.
    rb.use_gravity = false;
    step();
    EXPECT_FALSE(rb.is_sleeping());
    rb.is_kinematic = true;
    step();
    EXPECT_FALSE(rb.is_sleeping()) << "kinematic bodies never sleep";
    rb.is_kinematic = false;
    rb.use_gravity = true;
    EXPECT_TRUE(sleep(rb, [this] { step(); })) << "dynamic again, it falls asleep again";
}

/// What a sleeping crate rests on: moved or switched off, the crate falls to `lands_at`.
struct support_case {
    const char* name;
    std::function<void(object& support)> change;
    // The crate's centre comes to rest half its height above whatever catches it. The lowered
    // shelf has its top at 1.6, hence 2.1 in that row.
    float lands_at = 0.5f;  // the floor
};

class support : public physics_fixture, public ::testing::WithParamInterface<support_case> {};

TEST_P(support, taken_from_under_a_sleeping_body_lets_it_fall) {
    floor();
    object& shelf = make("Shelf", {0, 2, 0});
    // The shelf has no body of its own. Its top is at 2.1, where the crate's underside starts.
    box(shelf, {2, 0.2f, 2});
    object& crate = make("Crate", {0, 2.6f, 0});
    box(crate);
    rigid_body& rb = body(crate);
    ASSERT_TRUE(sleep(rb, [this] { step(); }));
    // Only the shelf is touched. The crate gets no write, so it can wake only through what it
    // rests on.
    GetParam().change(shelf);
    step(60);
    EXPECT_NEAR(crate.transform().position().y, GetParam().lands_at, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(table, support,
                         ::testing::Values(support_case{"moved_aside", [](object& s) { s.transform().set_position({5, 2, 0}); }},
                                           support_case{"lowered", [](object& s) { s.transform().set_position({0, 1.5f, 0}); }, 2.1f},
                                           support_case{"switched_off", [](object& s) { s.set_active(false); }},
                                           support_case{"collider_off",
                                                        [](object& s) { s.get_component<box_collider>()->set_enabled(false); }},
                                           support_case{"destroyed", [](object& s) { s.world().destroy(s); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(physics_fixture, a_falling_body_wakes_the_sleeping_pile_it_lands_on) {
    floor();
    // A row of three crates side by side, one more on top of the middle one.
    std::vector<rigid_body*> pile;
    // The gaps of 0.02 keep neighbours from touching at the start. The order matters below: index
    // 0 is the left crate and index 3 the one on top.
    for (vec3 p : {vec3{-1.02f, 0.5f, 0}, vec3{0, 0.5f, 0}, vec3{1.02f, 0.5f, 0}, vec3{0, 1.5f, 0}}) {
        object& o = make("Crate", p);
        box(o);
        pile.push_back(&body(o));
    }
    // A fixed number of steps, because waiting for one body would stop before the others are
    // asleep.
    for (int i = 0; i < kFallAsleep; ++i) step();
    for (auto* b : pile) ASSERT_TRUE(b->is_sleeping());

    // A heavy ball dropped on the top crate's edge knocks it off.
    object& ball = make("Ball", {0.45f, 4, 0});
    // The ball spans x from 0.15 to 0.75 while the top crate ends at 0.5, so it strikes off
    // centre.
    ball.add_component<sphere_collider>().radius = 0.3f;
    rigid_body& rb = body(ball);
    rb.mass = 20;
    // Copied before the impact, to measure later how far the crate was thrown.
    vec3 top = pile[3]->transform().position();
    int woke = -1;
    for (int i = 0; i < 60 && woke < 0; ++i) {
        step();
        // The left crate is not the one struck, so its waking shows that the disturbance spread.
        // The loop stops there, which lets the check below look at the whole pile at that same
        // moment.
        if (!pile[0]->is_sleeping()) woke = i;
    }
    EXPECT_GE(woke, 0) << "the pile woke, down to the crate beside the one hit";
    for (auto* b : pile) EXPECT_FALSE(b->is_sleeping());
    step(100);
    EXPECT_GT(distance(pile[3]->transform().position(), top), 0.3f) << "the top crate was knocked away";
    // Lying on the floor the ball's centre would be at 0.3, so this allows for a little sinking
    // but not for falling through.
    EXPECT_GT(ball.transform().position().y, 0.2f) << "the ball did not sink into the pile";
    for (int i = 0; i < 3 * kFallAsleep; ++i) step();
    for (auto* b : pile) EXPECT_TRUE(b->is_sleeping()) << "and once all is still, it sleeps again";
}

TEST_F(physics_fixture, contact_events_carry_on_while_a_body_sleeps) {
    floor();
    object& zone = make("Zone", {0, 1, 0});
    // The zone reaches from y = 0 to 2 and 2 units to each side, so it holds both stacked crates.
    box(zone, {4, 2, 4}, true);
    object& lower = make("Lower", {0, 0.5f, 0});
    box(lower);
    rigid_body& rb = body(lower);
    object& upper = make("Upper", {0, 1.5f, 0});
    box(upper);
    rigid_body& top = body(upper);
    // The lower crate is not listened to, which keeps the expected total to four events a step:
    // two from the zone and two from the upper crate.
    listen(zone);
    listen(upper);
    ASSERT_TRUE(sleep(top, [this] { step(); }));
    ASSERT_TRUE(rb.is_sleeping());

    // Drops the enter events and the stays from before the crates slept, so the counts cover
    // exactly the 20 steps that follow.
    events.clear();
    step(20);
    EXPECT_EQ(count("Zone trigger_stay Lower"), 20);
    EXPECT_EQ(count("Zone trigger_stay Upper"), 20);
    EXPECT_EQ(count("Upper trigger_stay Zone"), 20);
    EXPECT_EQ(count("Upper collision_stay Lower"), 20) << "both asleep: the contact still holds";
    EXPECT_EQ(events.size(), 80u) << "no enter or exit while asleep";

    // Woken and thrown out of the zone: it leaves as an awake body would.
    events.clear();
    // The crate has to travel 2.5 along z before its rear face leaves the zone, and at this speed
    // 30 steps leave ample room for that.
    top.set_velocity({0, 0, 12});
    step(30);
    EXPECT_EQ(count("Upper collision_exit Lower"), 1);
    EXPECT_EQ(count("Zone trigger_exit Upper"), 1);
    EXPECT_EQ(count("Zone trigger_exit Lower"), 0);
    // One stay for each of the 30 steps: the crate left behind keeps its contact with the zone
    // without a gap, whether or not the throw disturbed it.
    EXPECT_EQ(count("Zone trigger_stay Lower"), 30);
}

}  // namespace
}  // namespace physics_test
