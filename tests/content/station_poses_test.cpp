// The player's avatar at the two slider stations of the real circuit: opening the station puts
// it in the station's pose, and it holds the pose while the station is played.

#include "platform/anim/animator.h"
#include "player/AnimationControl.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

struct PoseCase {
    const char* trigger;  // the circuit trigger that opens the station
    const char* state;
};

class StationPose : public ContentTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(StationPose, TheAvatarHoldsTheStationsPose) {
    const PoseCase k = GetParam();
    Boot();
    ASSERT_TRUE(w->load_scene_now("CyclesTests"));
    w->run_for(8.0f, kFrame);
    engine::object* player = w->find_with_tag("Player");
    engine::object* trigger = FindAny(*w, k.trigger);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(trigger, nullptr);
    trigger->set_active(true);  // as if the stations before it were passed
    player->transform().set_position(trigger->transform().position() - engine::vec3{0, 1.4f, 0});
    w->run_for(1.0f, kFrame);
    engine::animator* avatar = player->get_component<AnimationControl>()->animator.get();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(std::string(avatar->current_state_name()), k.state);
    w->run_for(2.0f, kFrame);
    EXPECT_EQ(std::string(avatar->current_state_name()), k.state) << "the pose is held";
}

INSTANTIATE_TEST_SUITE_P(CyclesTests, StationPose,
                         ::testing::Values(PoseCase{"TriggerTest2", "IdleStone"}, PoseCase{"TriggerTest5", "IdleEnvelope"}),
                         [](const auto& info) { return std::string(info.param.state); });

}  // namespace
}  // namespace content_test
