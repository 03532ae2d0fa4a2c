// Contact events: which pairs raise them, enter/stay/exit per pair, order, and exits on disable.

#include <functional>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Places pairs of colliders, moves them step by step and checks the event lines that probes on
// both objects add to the fixture's shared list. Two tables drive the broad cases: which kinds of
// pair raise events, and how close two shapes must be to count as touching. The other tests fix
// the order of events within a step, what switching off or destroying raises, and who hears a
// body's contacts. Many tests step once with objects apart or already overlapping, then clear the
// list, so that what follows holds just the change under test.
enum class role { fixed, moved_fixed, kinematic, dynamic };
// trigger_pass means one enter, several stays and one exit on both sides. collision means an enter
// and stays without an exit, because the moving body is still pressing when the run ends.
enum class expect { nothing, trigger_pass, collision };

struct pair_case {
    // Also becomes the test's name once its other characters are underscores, so two rows must
    // still differ after that.
    const char* name;
    role a;  // starts at x = -3 and travels along +x through b (a fixed role starts on b)
    bool a_trigger;
    role b;  // at the origin
    bool b_trigger;
    expect result;
};

// In these rows a trigger on either side gives trigger_pass as long as one side moves, while two
// solids give a collision just where one of them is dynamic. Kinematic and transform-moved solids
// pass through other solids silently.
const pair_case kPairCases[] = {
    {"dynamic body through a static trigger", role::dynamic, false, role::fixed, true, expect::trigger_pass},
    {"kinematic body through a static trigger", role::kinematic, false, role::fixed, true, expect::trigger_pass},
    {"collider moved by its transform through a static trigger", role::moved_fixed, false, role::fixed, true,
     expect::trigger_pass},
    {"trigger moved by its transform over a static collider", role::moved_fixed, true, role::fixed, false,
     expect::trigger_pass},
    {"kinematic trigger through a static trigger", role::kinematic, true, role::fixed, true, expect::trigger_pass},
    {"dynamic trigger through a static collider", role::dynamic, true, role::fixed, false, expect::trigger_pass},
    {"static collider that never moved inside a static trigger", role::fixed, false, role::fixed, true,
     expect::nothing},
    {"kinematic body through a static collider", role::kinematic, false, role::fixed, false, expect::nothing},
    {"kinematic body through a kinematic body", role::kinematic, false, role::kinematic, false, expect::nothing},
    {"collider moved by its transform through a static collider", role::moved_fixed, false, role::fixed, false,
     expect::nothing},
    {"dynamic body against a static collider", role::dynamic, false, role::fixed, false, expect::collision},
    {"dynamic body against a kinematic body", role::dynamic, false, role::kinematic, false, expect::collision},
};

class pair_rules : public physics_fixture, public ::testing::WithParamInterface<pair_case> {};

TEST_P(pair_rules, raise_the_expected_events_on_both_sides) {
    const pair_case& c = GetParam();
    object& b = make("B", {0, 0, 0});
    box(b, vec3{1}, c.b_trigger);
    if (c.b != role::fixed) body(b, c.b == role::kinematic, false);
    listen(b);
    // A fixed role never travels, so it starts inside b; the others start 3 m away, clear of it.
    object& a = make("A", {c.a == role::fixed ? 0.0f : -3.0f, 0, 0});
    box(a, vec3{1}, c.a_trigger);
    // Stays null for the roles without a body; the loop dereferences it under the dynamic role
    // alone, where it is set.
    rigid_body* ab = c.a == role::kinematic || c.a == role::dynamic ? &body(a, c.a == role::kinematic, false) : nullptr;
    listen(a);
    // Sixty steps of 0.1 m carry a from -3 to +3. Unit boxes overlap while their centres are less
    // than 1 m apart, about 20 steps, and a ends well clear, so the exit falls inside the run.
    for (int i = 0; i < 60; ++i) {
        if (c.a == role::moved_fixed || c.a == role::kinematic) a.transform().translate({0.1f, 0, 0});
        // 5 m/s for 0.02 s is the same 0.1 m per step. Setting it anew each step matters against a
        // solid, which would otherwise stop the body.
        if (c.a == role::dynamic) ab->set_velocity({5, 0, 0});  // keeps pressing against a solid
        step();
    }

    for (const char* self : {"A", "B"}) {
        std::string other = self[0] == 'A' ? "B" : "A";
        std::string pre = std::string(self) + " ";
        SCOPED_TRACE(pre + "side");
        switch (c.result) {
            case expect::nothing:
                // The message is evaluated when the check fails, so front() is not called on an
                // empty list.
                EXPECT_TRUE(events.empty()) << events.front();
                break;
            case expect::trigger_pass: {
                EXPECT_EQ(count(pre + "trigger_enter " + other), 1);
                // About 20 steps overlap; the low bound keeps the check independent of the exact
                // steps at which contact begins and ends.
                EXPECT_GT(count(pre + "trigger_stay " + other), 3);
                EXPECT_EQ(count(pre + "trigger_exit " + other), 1);
                // Index of the first line equal to l, or the list's size if there is none.
                auto at = [&](const std::string& l) {
                    return std::find(events.begin(), events.end(), l) - events.begin();
                };
                EXPECT_LT(at(pre + "trigger_enter " + other), at(pre + "trigger_stay " + other));
                EXPECT_GT(at(pre + "trigger_exit " + other), at(pre + "trigger_stay " + other));
                break;
            }
            case expect::collision:
                EXPECT_EQ(count(pre + "collision_enter " + other), 1);
                EXPECT_GT(count(pre + "collision_stay " + other), 3);
                EXPECT_EQ(count(pre + "collision_exit " + other), 0);
                EXPECT_EQ(count(pre + "trigger_enter " + other), 0);
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(table, pair_rules, ::testing::ValuesIn(kPairCases), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest accepts letters, digits and underscores in parameter names. The cast is needed
    // because isalnum is undefined for negative char values.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST_F(physics_fixture, colliders_of_one_body_or_one_static_object_never_touch) {
    object& player = make("Player", {0, 0, 0});
    box(player);
    body(player, false, false);
    object& sensor = make("Sensor", {0, 0, 0}, &player);
    // Encloses the player's own box. The sensor has no rigid body, so its collider belongs to the
    // player's body.
    box(sensor, vec3{2}, true);
    listen(player);
    listen(sensor);
    object& car = make("Car", {0, 0, 5});
    box(car);
    box(car, vec3{2}, true);
    listen(car);
    for (int i = 0; i < 5; ++i) {
        // Two static colliders that never move raise nothing anyway, so the car has to move for
        // its silence to show that colliders of one object ignore each other.
        car.transform().translate({0, 0, 0.01f});
        step();
    }
    EXPECT_TRUE(events.empty()) << events.front();
}

TEST_F(physics_fixture, a_body_hears_the_contacts_of_its_childrens_colliders) {
    object& zone = make("Zone", {0, 0, 0});
    box(zone, vec3{1}, true);
    object& player = make("Player", {0, 0, 5});
    body(player, true);
    // The position is in world space, so the feet start at the player's place and are carried
    // along when the player moves.
    object& feet = make("Feet", {0, 0, 5}, &player);
    box(feet);
    listen(player);
    listen(feet);
    step();
    player.transform().set_position({0, 0, 0});
    step();
    // The player has no collider of its own and hears this through its body; the feet hear it
    // through their collider.
    EXPECT_EQ(count("Player trigger_enter Zone"), 1);
    EXPECT_EQ(count("Feet trigger_enter Zone"), 1);
}

TEST_F(physics_fixture, collision_reports_the_other_side_points_and_velocity) {
    floor();
    object& crate = make("Crate", {0, 2, 0});
    box(crate);
    rigid_body& rb = body(crate);
    probe& p = listen(crate);
    // Stops at the first impact. Falling 1.5 m takes about 0.55 s, or 28 steps, so 60 is a cap
    // that a working fall does not reach.
    for (int i = 0; i < 60 && p.collisions.empty(); ++i) step();
    ASSERT_EQ(p.collisions.size(), 1u);
    const collision& c = p.collisions.front();
    EXPECT_EQ(c.self->object().name(), "Crate");
    EXPECT_EQ(c.other_object().name(), "Floor");
    // The floor is a collider without a rigid body.
    EXPECT_EQ(c.other_body, nullptr);
    ASSERT_FALSE(c.contacts.empty());
    for (auto& pt : c.contacts) {
        EXPECT_NEAR(pt.normal.y, 1, 1e-3) << "points from the floor towards the crate";
        EXPECT_NEAR(pt.point.y, 0, 0.05);
    }
    // Falling 1.5 m gives about 5.4 m/s, so the reported value is the speed before the impact was
    // resolved, not the one after it.
    EXPECT_LT(c.relative_velocity.y, -4) << "the crate was falling at about 5 m/s";
    (void)rb;
}

TEST_F(physics_fixture, events_come_exits_first_then_enters_each_in_creation_order) {
    object& first = make("First", {0, 0, 0});
    box(first, vec3{1}, true);
    listen(first);
    object& second = make("Second", {10, 0, 0});
    box(second, vec3{1}, true);
    listen(second);
    object& third = make("Third", {10, 0, 0});
    box(third, vec3{1}, true);
    listen(third);
    object& mover = make("Mover", {0, 0, 0});
    box(mover);
    body(mover, true);
    listen(mover);
    // Lets the pair of First and Mover enter, so that the jump below has something to exit from.
    step();
    events.clear();
    mover.transform().set_position({10, 0, 0});
    step();
    std::vector<std::string> want = {
        "First trigger_exit Mover",   "Mover trigger_exit First",    // exits first
        "Second trigger_enter Mover", "Mover trigger_enter Second",  // then enters, older pair first,
        "Third trigger_enter Mover",  "Mover trigger_enter Third",   // older collider's side first
    };
    // Compares the whole list, so an extra line, such as a stay, would fail as well.
    EXPECT_EQ(events, want);
}

TEST_F(physics_fixture, switching_off_raises_exit_at_once_to_the_side_still_on) {
    object& zone = make("Zone", {0, 0, 0});
    box(zone, vec3{1}, true);
    listen(zone);
    object& bot = make("Bot", {0, 0, 0});
    box(bot);
    body(bot, true);
    listen(bot);
    step();
    ASSERT_EQ(count("Zone trigger_enter Bot"), 1);
    events.clear();

    bot.set_active(false);
    EXPECT_EQ(events, std::vector<std::string>{"Zone trigger_exit Bot"}) << "raised inside set_active";
    step();
    // The exit raised inside set_active must not be raised again by the next step.
    EXPECT_EQ(events.size(), 1u);

    bot.set_active(true);
    // The pair starts afresh, with an enter on both sides, although neither object moved.
    step();
    EXPECT_EQ(count("Zone trigger_enter Bot"), 1);
    EXPECT_EQ(count("Bot trigger_enter Zone"), 1);
    events.clear();

    // A collider switched off alone: its object's listeners are still on and hear it too.
    bot.get_component<box_collider>()->set_enabled(false);
    EXPECT_EQ(count("Zone trigger_exit Bot"), 1);
    EXPECT_EQ(count("Bot trigger_exit Zone"), 1);
    bot.get_component<box_collider>()->set_enabled(true);
    step();
    events.clear();

    // Destroyed: the exit comes at the end of the frame, while the collider still exists.
    bot.destroy();
    // destroy() itself raises nothing, unlike set_active(false) above.
    EXPECT_TRUE(events.empty());
    step();
    EXPECT_EQ(count("Zone trigger_exit Bot"), 1);
    EXPECT_EQ(events.back(), "Zone trigger_exit Bot");
    EXPECT_EQ(count("Bot trigger_exit Zone"), 0);
}

// Hands each trigger enter to a function supplied by the test. It must be set before the first
// enter arrives, since calling an empty std::function throws.
struct switcher : component, contact_listener {
    std::function<void(collider&)> on_enter;
    void on_trigger_enter(collider& other) override { on_enter(other); }
};

TEST_F(physics_fixture, an_object_switched_off_by_an_earlier_callback_hears_nothing_more) {
    object& zone = make("Zone", {0, 0, 0});
    box(zone, vec3{1}, true);
    object& one = make("One", {0, 0, 5});
    box(one);
    body(one, true);
    listen(one);
    object& two = make("Two", {0, 0, 5});
    box(two);
    body(two, true);
    listen(two);
    auto& s = zone.add_component<switcher>();
    s.on_enter = [&](collider& other) {
        events.push_back("Zone trigger_enter " + other.object().name());
        // Runs during the delivery for One, the older of the two. Two entered in the same step,
        // but its pair must now be dropped on both sides: neither Zone nor Two may hear of it.
        two.set_active(false);
    };
    step();
    one.transform().set_position({0, 0, 0});
    two.transform().set_position({0, 0, 0});
    step();
    std::vector<std::string> want = {"Zone trigger_enter One", "One trigger_enter Zone"};
    EXPECT_EQ(events, want);
}

TEST_F(physics_fixture, a_mesh_trigger_is_used_as_its_hull) {
    object& zone = make("Zone", {0, 0, 0});
    auto& m = zone.add_component<mesh_collider>();
    m.mesh =
        make_collision_mesh({{-1, -1, -1}, {1, -1, -1}, {0, -1, 1}, {0, 1, 0}}, {0, 1, 2, 0, 1, 3, 1, 2, 3, 2, 0, 3});
    m.is_trigger = true;
    listen(zone);
    // The sphere touches none of the mesh's triangles: it sits 0.5 m above the base with a radius
    // of 0.1. Only a solid hull can report it.
    object& bot = make("Bot", {0, -0.5f, 0});
    auto& s = bot.add_component<sphere_collider>();
    s.radius = 0.1f;
    body(bot, true);
    // Created before the step so that a message logged while the shape is built is caught.
    log_capture logs;
    step();
    EXPECT_EQ(count("Zone trigger_enter Bot"), 1) << "the small sphere is wholly inside the hull";
    EXPECT_TRUE(logs.contains("convex hull"));
}

// A trigger answers "touching" from the shapes as they stand, near their surfaces too: a unit
// box turned 45 degrees reaches 0.69 m along x at its rounded edge (0.71 m were it sharp), and a
// capsule 2 m long of radius 0.5 is its 1 m axis rounded by 0.5 m.
struct overlap_case {
    const char* name;
    bool capsule;  // else the turned box
    vec3 at;       // of the other shape: a unit box beside the box, a sphere of radius 0.5 by the capsule
    bool touching;
};

const overlap_case kOverlapCases[] = {
    {"box_deep", false, {1.0f, 0, 0}, true},
    {"box_on_the_rounded_edge", false, {1.15f, 0, 0}, true},
    {"box_past_the_rounded_edge", false, {1.2f, 0, 0}, false},
    {"box_past_the_sharp_edge", false, {1.25f, 0, 0}, false},
    {"box_beside_the_turned_face", false, {0.8f, 0, 0.8f}, true},
    {"box_off_the_turned_face", false, {0.9f, 0, 0.9f}, false},
    {"capsule_side", true, {0.99f, 0.3f, 0}, true},
    {"capsule_off_the_side", true, {1.01f, 0.3f, 0}, false},
    {"capsule_end", true, {0, 1.49f, 0}, true},
    {"capsule_off_the_end", true, {0, 1.51f, 0}, false},
    {"capsule_end_cap", true, {0.7f, 1.2f, 0}, true},
    {"capsule_off_the_end_cap", true, {0.72f, 1.22f, 0}, false},
};

class trigger_overlaps : public physics_fixture, public ::testing::WithParamInterface<overlap_case> {};

TEST_P(trigger_overlaps, follow_the_shapes_surfaces) {
    const overlap_case& c = GetParam();
    object& zone = make("Zone", {0, 0, 0});
    if (c.capsule) {
        auto& k = zone.add_component<capsule_collider>();
        k.radius = 0.5f;
        k.height = 2;
        k.is_trigger = true;
    } else {
        zone.transform().set_rotation(euler(0, 45, 0));
        box(zone, vec3{1}, true);
    }
    listen(zone);
    object& other = make("Other", c.at);
    if (c.capsule)
        other.add_component<sphere_collider>().radius = 0.5f;
    else
        box(other);
    // A body is required here, because two static colliders that never moved raise nothing even
    // when they overlap.
    body(other, true);
    step();
    EXPECT_EQ(count("Zone trigger_enter Other"), c.touching ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(table, trigger_overlaps, ::testing::ValuesIn(kOverlapCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
