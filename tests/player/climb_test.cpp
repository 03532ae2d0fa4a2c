// The ledge climb and the blob shadow: a qualifying ledge starts a climb toward the point above
// it and releases the character after 1.1 s; too high, not-climbable, missing or distant walls
// start none; a player whose round has ended does not climb and is not revived by a climb's end.

#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/blob_shadow.h"
#include "player/AdvancedWalkerController.h"
#include "player/Player.h"
#include "player/ShadowController.h"
#include "player/UpLift.h"
#include "tests/player/player_fixture.h"

namespace player_test {
namespace {

using engine::vec3;

class ClimbTest : public PlayerFixture {
protected:
    /// A character at the origin facing +Z with its probe at the feet, and a wall across +Z
    /// whose near face is `ahead` units away and whose top is at `top`.
    Character WithWall(float ahead, float top, int layer = 0) {
        Floor();
        Block("Wall", {0, top * 0.5f, ahead + 2}, {6, top, 4}, layer);
        Character c = MakeCharacter();
        uplift = &World().create_object("UpLiftProbe", c.root).add_component<UpLift>();
        return c;
    }
    UpLift* uplift = nullptr;
};

TEST_F(ClimbTest, QualifyingLedgeLiftsTheCharacterOntoItAndReleasesItAfterTheClimb) {
    Character c = WithWall(0.8f, 2.5f);
    Step();
    ASSERT_TRUE(uplift->MoveRoot);
    // The highest fan ray that meets the wall is the one at 2.4: the target is 0.2 above it.
    EXPECT_NEAR(engine::distance(uplift->MovePosition, {0, 2.6f, 1}), 0, 1e-3f);
    EXPECT_TRUE(c.animator->trigger_set("UpLift"));
    EXPECT_TRUE(c.body->is_kinematic);
    EXPECT_FALSE(c.root->get_component<engine::capsule_collider>()->enabled());
    c.animator->reset_trigger("OnLand");

    Step(14);  // 0.5 s into the climb: 25 physics steps
    const vec3 mid = c.root->transform().position();
    EXPECT_NEAR(engine::magnitude(mid), 3 * 0.5f, 1e-3f) << "3 units per second, moved in the physics steps";
    Step(17);  // 1.07 s
    EXPECT_TRUE(uplift->MoveRoot) << "a climb lasts 1.1 s";
    Seconds(0.1f);
    EXPECT_FALSE(uplift->MoveRoot);
    EXPECT_FALSE(c.body->is_kinematic);
    EXPECT_TRUE(c.root->get_component<engine::capsule_collider>()->enabled());

    Seconds(1);
    const vec3 feet = c.root->transform().position();
    EXPECT_NEAR(feet.y, 2.5f, 0.02f) << "standing on the ledge";
    EXPECT_NEAR(feet.z, 1, 0.05f);
    EXPECT_TRUE(c.walker->IsGrounded());
    EXPECT_FALSE(c.animator->trigger_set("OnLand")) << "the climb is not a fall with a hard landing";
}

struct RefusalCase {
    const char* what;
    float ahead, top;
    int layer;
};

class ClimbRefusal : public ClimbTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ClimbRefusal, StartsNoClimb) {
    const RefusalCase k = GetParam();
    Character c = WithWall(k.ahead, k.top, k.layer);
    Seconds(0.5f);
    EXPECT_FALSE(uplift->MoveRoot) << k.what;
    EXPECT_FALSE(c.body->is_kinematic) << k.what;
    EXPECT_FALSE(c.animator->trigger_set("UpLift")) << k.what;
    EXPECT_NEAR(c.root->transform().position().y, 0, 1e-3f) << k.what;
}

INSTANTIATE_TEST_SUITE_P(Climb, ClimbRefusal,
                         ::testing::Values(RefusalCase{"too high", 0.8f, 3.5f, 0},
                                           RefusalCase{"not climbable", 0.8f, 2.5f, UpLift::NotClimbableLayer},
                                           RefusalCase{"too low to need a climb", 0.8f, 1.5f, 0},
                                           RefusalCase{"too far ahead", 1.5f, 2.5f, 0}));

TEST_F(ClimbTest, PlayerWhoseRoundEndedIsNeitherLiftedNorRevived) {
    {
        Character c = WithWall(0.8f, 2.5f);
        c.player->ShowDieEffectGreenLight();
        Seconds(0.5f);
        EXPECT_FALSE(uplift->MoveRoot) << "no climb after the round ended";
        c.root->destroy();
        Step();
    }
    Character c = MakeCharacter();
    uplift = &World().create_object("UpLiftProbe", c.root).add_component<UpLift>();
    Step();
    ASSERT_TRUE(uplift->MoveRoot);
    c.player->ShowWinEffectGreenLight();
    Seconds(1.2f);
    EXPECT_FALSE(uplift->MoveRoot);
    EXPECT_TRUE(c.body->is_kinematic) << "the climb's end does not revive a winner";
    EXPECT_FALSE(c.walker->enabled());
}

TEST_F(ClimbTest, ShadowTakesItsSizeOnlyOverGround) {
    Floor();
    engine::object& o = World().create_object("Shadow");
    o.transform().set_position({0, 10, 0});
    auto& decal = o.add_component<engine::blob_shadow>();
    auto& shadow = o.add_component<ShadowController>();
    shadow.DecalShadow = &decal;
    shadow.ShadowSize = {1.5f, 1.5f, 2};
    shadow.fadeScale = 0.3f;
    Step();
    EXPECT_FLOAT_EQ(decal.size(), 1.5f);
    EXPECT_FLOAT_EQ(decal.opacity(), 0.3f);

    shadow.ShadowSize = {0.5f, 0.5f, 2};
    o.transform().set_position({0, 60, 0});  // more than 50 above the ground
    Step();
    EXPECT_FLOAT_EQ(decal.size(), 1.5f) << "keeps the last hit's values";
}

}  // namespace
}  // namespace player_test
