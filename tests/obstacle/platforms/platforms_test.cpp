// The parkour objects: the lift, the turning platforms, the vanishing block, the rolling ball and
// the one-shot zone.

#include <cmath>
#include <string>
#include <vector>

#include "obstacle/platforms/ActionGreenZone.h"
#include "obstacle/platforms/CylinderInMove.h"
#include "obstacle/platforms/RotationAndPositionObj.h"
#include "obstacle/platforms/RotationObj.h"
#include "obstacle/platforms/SphereLevel.h"
#include "obstacle/platforms/TransparentOnPlayerTrigger.h"
#include "platform/kit/camera_position_smoother.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "tests/obstacle/obstacle_fixture.h"

namespace obstacle_test {
namespace {

using engine::vec3;

class LiftTest : public ObstacleTest {
protected:
    // The rider volume lies 0.5 to 1.5 above the lift's origin and moves with it. The returned
    // reference is good until the next Build.
    CylinderInMove& BuildLift(float distance) {
        CylinderInMove* lift = nullptr;
        Build([&](engine::world& s) {
            engine::object& rig = s.create_object("CameraRoot");
            smoother = &rig.add_component<engine::camera_position_smoother>();
            player = &AddPlayer(s, vec3{0, 0, -10});
            engine::object& o = s.create_object("Lift");
            o.transform().set_position(vec3{0, 1, 0});
            o.add_component<engine::rigid_body>().is_kinematic = true;
            auto& volume = o.add_component<engine::box_collider>();
            volume.size = vec3{3, 1, 3};
            volume.center = vec3{0, 1, 0};
            volume.is_trigger = true;
            lift = &o.add_component<CylinderInMove>();
            lift->YMovementDistance = distance;
        });
        return *lift;
    }
    float Height(const CylinderInMove& lift) const { return lift.transform().position().y; }
    engine::camera_position_smoother* smoother = nullptr;
    engine::object* player = nullptr;
};

TEST_F(LiftTest, RidesBetweenItsEndsAtFiveUnitsASecond) {
    CylinderInMove& lift = BuildLift(3);
    Run(0.5f);
    EXPECT_NEAR(Height(lift), 1 + 2.5f, 0.15f);
    Run(0.1f);
    EXPECT_NEAR(Height(lift), 4, 0.15f);
    Run(0.4f);
    EXPECT_NEAR(Height(lift), 4 - 2, 0.15f);
    Run(0.2f);
    EXPECT_NEAR(Height(lift), 1, 0.15f);
    Run(0.2f);
    EXPECT_EQ(lift.targetPosition, lift.toPosition);
    EXPECT_GT(Height(lift), 1.5f);
}

TEST_F(LiftTest, EndsThatReadAlikeLeaveTheLiftAtTheOtherEnd) {
    for (float distance : {0.0f, 0.004f, -0.004f}) {
        CylinderInMove& lift = BuildLift(distance);
        Run(2);
        EXPECT_FLOAT_EQ(Height(lift), 1 + distance) << distance;
    }
}

TEST_F(LiftTest, CarriesItsRiderAndAnyLeavingPlayerColliderEndsTheRide) {
    CylinderInMove& lift = BuildLift(3);
    Step();
    player->transform().set_position(vec3{0, 1.6f, 0});
    Step();
    ASSERT_TRUE(lift.PlayerRigidbody);
    EXPECT_FALSE(smoother->enabled());
    // The player has no gravity and no velocity, so it rises only if it is carried. An unchanged
    // gap while the lift climbs past 2 shows that both moved.
    const float gap = player->transform().position().y - Height(lift);
    Run(0.3f);
    EXPECT_NEAR(player->transform().position().y - Height(lift), gap, 0.15f);
    EXPECT_GT(Height(lift), 2);

    // The child trigger leaves first: the ride ends although the capsule is still inside.
    player->find_child("PlayerTrigger")->set_active(false);
    EXPECT_FALSE(lift.PlayerRigidbody);
    EXPECT_TRUE(smoother->enabled());
    // The exit is seen at once, with no frame in between, but the new entry waits for physics,
    // hence the two steps.
    player->find_child("PlayerTrigger")->set_active(true);
    Step(2);
    EXPECT_TRUE(lift.PlayerRigidbody);

    w->destroy(*player);
    Run(0.2f);  // a rider that is gone counts as none
    EXPECT_FALSE(lift.PlayerRigidbody);
}

TEST_F(ObstacleTest, TurningPlatformSpinsItsPivotAndOrbitsItsRidersAboutTheVertical) {
    RotationAndPositionObj* platform = nullptr;
    RotationObj* obstacle = nullptr;
    engine::object* rider = nullptr;
    engine::object* extra = nullptr;
    Build([&](engine::world& s) {
        rider = &AddPlayer(s, vec3{20, 0, -20});
        engine::object& o = s.create_object("Platform");
        auto& volume = o.add_component<engine::box_collider>();
        volume.size = vec3{10, 2, 10};
        volume.is_trigger = true;
        platform = &o.add_component<RotationAndPositionObj>();
        extra = &s.create_object("Extra");
        platform->AdditionalObjectToRotate = extra;
        platform->AdditionalObjectPreparedRotate = vec3{0, 0, 10};
        obstacle = &s.create_object("Obstacle").add_component<RotationObj>();
        obstacle->RotationDirection = vec3{0, 2, 0};
    });
    Step();
    // Inside the volume and 3 units from the pivot, a radius the orbit must keep. Starting on the
    // x axis, a turn of about 45 degrees stays clear of the atan2 wrap at 180.
    rider->transform().set_position(vec3{3, 0, 0});
    Step();
    ASSERT_EQ(platform->ListRigibBody.size(), 1u);  // "PlayerTrigger" is not a rider
    EXPECT_EQ(platform->ListRigibBody[0].get(), rider);

    const float riderAngle0 = std::atan2(rider->transform().position().z, rider->transform().position().x);
    const float angle0 = platform->currentEulerAngles.x;
    Run(0.5f);
    const float turned = platform->currentEulerAngles.x - angle0;
    // 45 degrees in 0.5 s is 90 a second. The turn is kept in x, although the rider orbits about
    // y.
    EXPECT_NEAR(turned, 45, 2);
    EXPECT_EQ(platform->currentEulerAngles.y, 0);
    const vec3 p = rider->transform().position();
    EXPECT_NEAR(std::hypot(p.x, p.z), 3, 1e-3f);
    // Only the size of the orbit is compared with the platform's turn, not its direction.
    const float orbit = std::atan2(p.z, p.x) - riderAngle0;
    EXPECT_NEAR(std::abs(orbit) * 180 / 3.14159265f, turned, 0.5f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
    const vec3 extraAngles = extra->transform().local_euler_angles();
    EXPECT_NEAR(extraAngles.z, 10, 1e-2f);

    rider->transform().set_position(vec3{20, 0, -20});
    Step(2);
    EXPECT_TRUE(platform->ListRigibBody.empty());

    // The angles grow without wrapping.
    Run(4);
    // About 4.6 s have passed in all. At 90 degrees a second the platform stands near 417, so an
    // angle wrapped at 360 would fail.
    EXPECT_GT(obstacle->currentEulerAngles.y, 360 * 2);
    EXPECT_GT(platform->currentEulerAngles.x, 360);
}

// The block has two colliders: the box is the trigger that starts the cycle, and the mesh collider
// is the solid part that vanishes, so solid->enabled() tells whether the block is there. Enter and
// Leave each run one frame, which adds to the timings below.
class VanishingBlockTest : public ObstacleTest {
protected:
    /// Two materials, with an empty slot between them when `emptySlot`.
    void BuildBlock(bool emptySlot = false) {
        Build([&](engine::world& s) {
            player = &AddPlayer(s, vec3{0, 0, -10});
            engine::object& o = s.create_object("Block");
            o.transform().set_position(vec3{0, 1, 0});
            auto& renderer = o.add_component<engine::mesh_renderer>();
            // The other filled slot gets a clone with a colour of its own; if both shared one
            // material, a slot left unpainted would go unnoticed.
            auto m = engine::material::create("glass", engine::vec4{1}, engine::blend_mode::alpha);
            m->set_color("_BaseColor", engine::vec4{1, 1, 1, 1});
            if (emptySlot)
                renderer.set_shared_materials({m, nullptr, m->clone()});
            else
                renderer.set_shared_materials({m, m->clone()});
            solid = &o.add_component<engine::mesh_collider>();
            auto& volume = o.add_component<engine::box_collider>();
            volume.size = vec3{2, 2, 2};
            volume.is_trigger = true;
            block = &o.add_component<TransparentOnPlayerTrigger>();
        });
        Step();
    }
    void Enter() {
        player->transform().set_position(vec3{0, 0.5f, 0});
        Step();
    }
    void Leave() {
        player->transform().set_position(vec3{0, 0, -10});
        Step();
    }
    float Alpha(std::size_t i = 0) const { return block->materials[i]->get_color("_BaseColor").a; }
    engine::object* player = nullptr;
    engine::mesh_collider* solid = nullptr;
    TransparentOnPlayerTrigger* block = nullptr;
};

TEST_F(VanishingBlockTest, FadesOutGoesForTwoSecondsAndFadesBackInToOpaque) {
    for (bool emptySlot : {false, true}) {
        SCOPED_TRACE(emptySlot ? "with an empty slot" : "all slots set");
        BuildBlock(emptySlot);
        // Taken from the block's own list, so the check holds whether or not that list keeps the
        // empty slot.
        const std::size_t last = block->materials.size() - 1;
        Enter();
        const double entered = w->time().time_precise();
        EXPECT_TRUE(block->blockIsHidden);
        std::vector<float> painted;
        double goneAt = -1, backAt = -1;
        // The player stays inside throughout, so the block must come back without an exit. Five
        // seconds cover 1.1 s until it is gone, 2 s away and the fade back in.
        while (w->time().time_precise() - entered < 5) {
            // Values are added only when they change, so the list holds the steps of the fade, not
            // its frames: index 0 is the opaque 1, index 10 the 0 reached after ten changes.
            if (painted.empty() || Alpha() != painted.back()) painted.push_back(Alpha());
            if (goneAt < 0 && !solid->enabled()) goneAt = w->time().time_precise() - entered;
            if (goneAt >= 0 && backAt < 0 && solid->enabled()) backAt = w->time().time_precise() - entered;
            Step();
        }
        ASSERT_GE(painted.size(), 11u);
        EXPECT_NEAR(painted[0], 1, 1e-6f);
        EXPECT_NEAR(painted[10], 0, 1e-5f);
        EXPECT_NEAR(goneAt, 1.1, 2 * kFrame);
        EXPECT_NEAR(backAt, 3.1, 2 * kFrame);
        EXPECT_FLOAT_EQ(Alpha(0), 1);
        EXPECT_FLOAT_EQ(Alpha(last), 1);
        EXPECT_FALSE(block->blockIsHidden);
    }
}

TEST_F(VanishingBlockTest, AnEntryDuringTheFadeInStartsANewFadeOutFromTheCurrentAlpha) {
    BuildBlock();
    Enter();
    Leave();
    Run(0.5f);
    // This is about 0.53 s in. If it restarted the cycle, the collider would return at about 3.6 s
    // and the check near 3.2 s would fail.
    Enter();  // during the fade-out: nothing new
    Leave();
    Run(1.0f);
    EXPECT_FALSE(solid->enabled());
    Enter();  // while gone: nothing new either
    Leave();
    Run(1.5f);
    ASSERT_TRUE(solid->enabled());
    // The flag is already cleared when the block turns solid, before it is opaque again, so the
    // entry below falls into the fade-in.
    ASSERT_FALSE(block->blockIsHidden);
    Run(0.2f);
    const float before = Alpha();
    ASSERT_GT(before, 0.05f);
    ASSERT_LT(before, 0.6f);
    Enter();
    EXPECT_TRUE(block->blockIsHidden);
    EXPECT_LE(Alpha(), before);
    Run(0.45f);
    EXPECT_LT(Alpha(), before);  // the fade-in did not take over again
    // Gone 0.65 s after the entry, where a fade from full alpha takes 1.1 s: this one began at the
    // partial alpha.
    Run(0.2f);
    EXPECT_FALSE(solid->enabled());
}

TEST_F(ObstacleTest, TheBallIsPutBackEveryEightSecondsOfGameTime) {
    engine::object* ball = nullptr;
    Build([&](engine::world& s) {
        ball = &s.create_object("Ball");
        ball->transform().set_position(vec3{0, 5, 0});
        auto& body = ball->add_component<engine::rigid_body>();
        body.use_gravity = false;
        ball->add_component<engine::sphere_collider>().radius = 0.5f;
        ball->add_component<SphereLevel>();
    });
    Step();
    auto* body = ball->get_component<engine::rigid_body>();
    body->set_velocity(vec3{2, 0, 0});
    // At 2 units/s the ball is near 15.6, still before the 8 s mark. Another 0.3 s crosses it and
    // puts the ball back with its velocity cleared.
    Run(7.8f);
    EXPECT_GT(ball->transform().position().x, 10);
    Run(0.3f);
    EXPECT_NEAR(ball->transform().position().x, 0, 0.5f);
    EXPECT_NEAR(body->velocity().x, 0, 1e-4f);

    w->time().set_time_scale(0);
    // The ball is at rest, so the pause is really tested by what follows. About 0.1 s of the
    // second period has passed; 7.5 s more stay inside it (3 * 7.5 = 22.5 units) and 0.6 s end it.
    // Had the pause counted, the ball would be put back too early.
    Run(20);
    EXPECT_NEAR(ball->transform().position().x, 0, 0.5f);
    w->time().set_time_scale(1);
    body->set_velocity(vec3{0, 0, 3});
    Run(7.5f);
    EXPECT_GT(ball->transform().position().z, 10);
    Run(0.6f);
    EXPECT_NEAR(ball->transform().position().z, 0, 0.5f);
}

TEST_F(ObstacleTest, TheGreenZoneLowersItsObjectOnce) {
    engine::object* player = nullptr;
    engine::object* lowered = nullptr;
    ActionGreenZone* zone = nullptr;
    ActionGreenZone* off = nullptr;
    Build([&](engine::world& s) {
        player = &AddPlayer(s, vec3{0, 0, -10});
        lowered = &s.create_object("Bridge");
        lowered->transform().set_position(vec3{5, 3, 5});
        zone = &AddVolume(s, "Zone", vec3{0, 1, 0}, vec3{2, 2, 2}).add_component<ActionGreenZone>();
        zone->ObjectUsing = lowered;
        off = &AddVolume(s, "OffZone", vec3{0, 1, 10}, vec3{2, 2, 2}).add_component<ActionGreenZone>();
        off->ObjectUsing = lowered;
        // Points at the same bridge as the first zone, but a disabled component must ignore the
        // entry; its TriggerActive shows that at the end.
        off->set_enabled(false);
        AddVolume(s, "EmptyZone", vec3{0, 1, 20}, vec3{2, 2, 2}).add_component<ActionGreenZone>();
    });
    Step();
    // Enters "Zone", leaves, enters it again, then visits "OffZone" and "EmptyZone", which has no
    // ObjectUsing. After all that the bridge must be 2.5 lower, from 3 to 0.5.
    for (float z : {0.0f, -10.0f, 0.0f, 10.0f, 20.0f}) {
        player->transform().set_position(vec3{0, 0.5f, z});
        Step(2);
    }
    EXPECT_NEAR(lowered->transform().position().y, 0.5f, 1e-5f);
    EXPECT_TRUE(zone->TriggerActive);
    EXPECT_FALSE(zone->enabled());
    EXPECT_FALSE(off->TriggerActive);
}

}  // namespace
}  // namespace obstacle_test
