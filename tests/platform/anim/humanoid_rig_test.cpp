// The humanoid rig, its clips and the player's animator.

#include <gtest/gtest.h>

#include <cmath>

#include "content/models/humanoid_clips.h"
#include "content/models/humanoid_rig.h"
#include "content/models/player_animator.h"
#include "platform/render/mesh_renderer.h"

namespace anim_test {
namespace {

namespace models = content::models;
using models::humanoid_motion;
// Builds the humanoid figure, samples its clips and plays the player's controller, judging the
// result by joint positions, clip names and parameters. One helper runs the complete player
// animator frame by frame; the other freezes a single motion at a chosen time so that its pose can
// be measured. Frames last 1/32 s, which binary floating point holds exactly, so frame counts
// below turn into seconds without drift.
constexpr float dt = 1.0f / 32;

// A figure under the player's own animator. The members depend on their order: the world makes the
// root, the rig is built beneath it, and the animator is added to it last.
struct figure {
    engine::world w;
    engine::object& root = w.create_object("character2");
    models::humanoid_rig rig = models::build_humanoid(root);
    engine::animator& anim = models::add_player_animator(root);

    // The child is used without a null check, so the path has to name a joint that build_humanoid
    // made.
    engine::vec3 at(const char* path) const { return root.find_child(path)->transform().position(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(dt);
    }
};

/// A rig holding one motion's pose at a chosen time.
struct posed {
    engine::world w;
    engine::object& root = w.create_object("character2");
    models::humanoid_rig rig = models::build_humanoid(root);
    engine::animator& anim = root.add_component<engine::animator>();
    models::humanoid_clip_set clips = models::make_humanoid_clips();

    // At speed 0 the pose chosen by play() stays put when the world steps.
    posed() { anim.speed = 0; }
    float length(humanoid_motion m) const { return clips[m]->length(); }
    void show(humanoid_motion m, float seconds) {
        // Every call makes a controller with a single state, so nothing from the motion shown
        // before blends into the pose.
        auto c = std::make_shared<engine::animator_controller>();
        c->add_state("S", clips[m]);
        anim.set_controller(c);
        // play() takes a fraction of the clip, so the seconds are divided by the length of one
        // pass.
        anim.play("S", seconds / clips[m]->pass_length());
        // The step brings the pose to the joints; speed 0 keeps it from advancing the time.
        w.step(dt);
    }
    engine::vec3 at(const char* path) const { return root.find_child(path)->transform().position(); }
};

TEST(HumanoidRig, BuildsEveryPartWithItsAttachmentPoints) {
    engine::world w;
    engine::object& root = w.create_object("character2");
    models::humanoid_look look;
    look.shirt = {1, 0, 0, 1};
    models::humanoid_rig rig = models::build_humanoid(root, look);

    for (const char* p : {models::joints::hips, models::joints::spine, models::joints::head, models::joints::hand_l,
                          models::joints::hand_r, models::joints::foot_l, models::joints::foot_r}) {
        engine::object* o = root.find_child(p);
        // Stops the test on a missing part, since the next line uses the pointer.
        ASSERT_NE(o, nullptr) << p;
        EXPECT_NE(o->get_component<engine::mesh_renderer>(), nullptr) << p;
    }
    ASSERT_TRUE(rig.cap_point && rig.wings_point);
    EXPECT_EQ(rig.cap_point->name(), "CapPoint");
    EXPECT_EQ(rig.wings_point->name(), "WingsPoint");
    // The rig's own handle and a search by path must lead to the same object.
    EXPECT_EQ(root.find_child(models::joints::cap_point), rig.cap_point.get());
    EXPECT_TRUE(rig.wings_point->is_child_of(root));

    // Stands on the root: feet at the ground, cap on top of the head, wings behind the back.
    EXPECT_NEAR(root.find_child(models::joints::foot_l)->transform().position().y, 0.08f, 1e-4f);
    EXPECT_GT(rig.cap_point->transform().position().y, 1.8f);
    EXPECT_LT(rig.wings_point->transform().position().z, -0.1f);
    // The colours are the look's.
    auto* torso = root.find_child(models::joints::spine)->get_component<engine::mesh_renderer>();
    // The shirt colour set above has to come back from the torso's material.
    EXPECT_EQ(torso->shared_material()->color(), look.shirt);
}

TEST(HumanoidRig, EveryMotionHasItsClipUnderTheNamesAsked) {
    const models::humanoid_clip_set player = models::make_humanoid_clips();
    for (const char* name : {"idle", "walk", "run", "jump", "fall", "land", "die", "climb", "shoot", "shoot-aim",
                             "dance", "attack", "hit"}) {
        engine::clip_ptr c = player.find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_GT(c->length(), 0) << name;
        EXPECT_FALSE(c->tracks().empty()) << name;
    }
    for (const char* looping : {"idle", "walk", "run", "fall", "dance"}) EXPECT_TRUE(player.find(looping)->loop);
    for (const char* once : {"jump", "land", "die", "shoot", "shoot-aim"}) EXPECT_FALSE(player.find(once)->loop);

    // A bot's names and events: same motions, other names.
    models::humanoid_clip_names bot;
    bot[humanoid_motion::walk] = "walk.002";
    bot[humanoid_motion::idle] = "idle.001";
    const auto set = models::make_humanoid_clips(bot, models::guard_shot_events);
    EXPECT_NE(set.find("walk.002"), nullptr);
    // A new name replaces the usual one, so the clip is no longer found as "walk".
    EXPECT_EQ(set.find("walk"), nullptr);
    const auto& shot = set[humanoid_motion::shoot]->events();
    // The size is asserted first because the next lines index both entries, which are expected in
    // this order.
    ASSERT_EQ(shot.size(), 2u);
    EXPECT_EQ(shot[0].function, "ShowShootEffect");
    EXPECT_EQ(shot[1].function, "ShootEnd");
}

TEST(HumanoidRig, PlayerControllerDeclaresTheNamesTheGameUses) {
    const auto& ctl = *models::player_controller();
    for (const char* t : {"shoot", "pkm", "idle", "DiePlayer", "OnLand", "DropTrigger", "UpLift"}) {
        // A misspelt name in game code would simply be stored as a new parameter, so names and
        // types are pinned down here.
        const auto* p = ctl.find_parameter(t);
        ASSERT_NE(p, nullptr) << t;
        EXPECT_EQ(p->type, engine::parameter_type::trigger) << t;
    }
    for (const char* f : {"HorizontalSpeed", "VerticalSpeed", "ForwardSpeed", "StrafeSpeed", "FootStep"})
        EXPECT_EQ(ctl.find_parameter(f)->type, engine::parameter_type::floating) << f;
    for (const char* b : {"IsGrounded", "IsStrafing"})
        EXPECT_EQ(ctl.find_parameter(b)->type, engine::parameter_type::boolean) << b;
    for (const auto& s : ctl.states) EXPECT_NE(s.clip, nullptr) << s.name;
}

TEST(HumanoidRig, MotionsLookLikeWhatTheyAre) {
    namespace j = models::joints;
    posed p;
    p.show(humanoid_motion::idle, 0);
    // Positions are copied out now, because every later show() moves the same joints. The jump and
    // aim checks measure against them.
    const engine::vec3 head_rest = p.at(j::head);
    const engine::vec3 hand_rest = p.at(j::hand_r);
    EXPECT_NEAR(p.at(j::foot_l).y, 0.08f, 0.03f);

    // Walking: at the left footfall the left foot is ahead, half a cycle later behind.
    p.show(humanoid_motion::walk, 0);
    const float left_ahead = p.at(j::foot_l).z;
    // Positive z is forward, so the left foot leads by more than 0.2 here.
    EXPECT_GT(left_ahead, p.at(j::foot_r).z + 0.2f);
    p.show(humanoid_motion::walk, p.length(humanoid_motion::walk) / 2);
    EXPECT_LT(p.at(j::foot_l).z, left_ahead - 0.2f);
    EXPECT_GT(p.at(j::foot_r).z, p.at(j::foot_l).z + 0.2f);

    // Jumping throws the hands above the head.
    p.show(humanoid_motion::jump, p.length(humanoid_motion::jump));
    EXPECT_GT(p.at(j::hand_l).y, head_rest.y);
    EXPECT_GT(p.at(j::hand_r).y, head_rest.y);

    // Dying ends lying on the ground.
    p.show(humanoid_motion::die, p.length(humanoid_motion::die));
    // Head and hips are both tested, so a figure that only bends over does not pass.
    EXPECT_LT(p.at(j::head).y, 0.4f);
    EXPECT_LT(p.at(j::hips).y, 0.4f);

    // Aiming holds the right hand out in front at shoulder height.
    p.show(humanoid_motion::aim, p.length(humanoid_motion::aim));
    EXPECT_GT(p.at(j::hand_r).z, hand_rest.z + 0.5f);
    EXPECT_GT(p.at(j::hand_r).y, hand_rest.y + 0.4f);

    // Landing squats with the feet kept on the ground.
    p.show(humanoid_motion::land, 0.08f);
    // The hips go down while the foot stays within 0.06 of its standing height, so the knees must
    // bend; lowering the whole figure would fail.
    EXPECT_LT(p.at(j::hips).y, 0.85f);
    EXPECT_NEAR(p.at(j::foot_l).y, 0.08f, 0.06f);
}

TEST(HumanoidRig, FootStepCurveChangesSignAtEveryFootfall) {
    figure f;
    f.anim.set_float("HorizontalSpeed", 2);
    // 20 frames, or 0.625 s, let the change from idle to walk finish, so the curve is read from
    // the walk alone.
    f.frames(20);
    ASSERT_EQ(f.anim.current_clip_name(), "walk");
    const float walk = models::make_humanoid_clips()[humanoid_motion::walk]->length();
    std::vector<int> changes;
    float last = f.anim.get_float("FootStep");
    // Covers three walk cycles, with two footfalls expected in each.
    for (int i = 0; i < static_cast<int>(3 * walk / dt); ++i) {
        f.frames(1);
        const float v = f.anim.get_float("FootStep");
        // A sample may land exactly on zero. It is not a change itself, but the next non-zero
        // sample after it is counted.
        if ((v > 0 && last <= 0) || (v < 0 && last >= 0)) changes.push_back(i);
        last = v;
    }
    // Three cycles hold about six changes; one may fall outside the sampled frames.
    ASSERT_GE(changes.size(), 5u);
    // Neighbouring changes lie half a cycle apart. Changes are seen only on whole frames, so the
    // gap may be off by one frame, plus a little for rounding.
    for (std::size_t k = 1; k < changes.size(); ++k)
        EXPECT_NEAR((changes[k] - changes[k - 1]) * dt, walk / 2, dt * 1.01f);
}

TEST(HumanoidRig, PlayerAnimatorFollowsTheGame) {
    figure f;
    f.frames(2);
    EXPECT_EQ(f.anim.current_clip_name(), "idle");

    f.anim.set_float("HorizontalSpeed", 2);
    // Ten frames are about 0.31 s, time for the blend to finish, since a fade still reports the
    // clip being left.
    f.frames(10);
    EXPECT_EQ(f.anim.current_clip_name(), "walk");
    f.anim.set_float("HorizontalSpeed", 7);
    f.frames(10);
    EXPECT_EQ(f.anim.current_clip_name(), "run");

    // Off the ground going up, then down, then a hard landing.
    f.anim.set_bool("IsGrounded", false);
    f.anim.set_float("VerticalSpeed", 10);
    f.frames(10);
    EXPECT_EQ(f.anim.current_clip_name(), "jump");
    f.anim.set_float("VerticalSpeed", -8);
    f.frames(15);
    EXPECT_EQ(f.anim.current_clip_name(), "fall");
    f.anim.set_trigger("OnLand");
    // All four values are set before the next step, so a single frame sees the landing, the ground
    // and the stop together.
    f.anim.set_bool("IsGrounded", true);
    f.anim.set_float("VerticalSpeed", 0);
    f.anim.set_float("HorizontalSpeed", 0);
    f.frames(3);
    // The state is checked and not the clip, three frames after the trigger.
    EXPECT_EQ(f.anim.current_state_name(), "Land");
    // With both speeds at 0, the landing ends in idle within these 30 frames.
    f.frames(30);
    EXPECT_EQ(f.anim.current_clip_name(), "idle");

    // Right mouse held: "pkm" every frame until the clip is "shoot-aim"; released: "idle".
    int frames_to_aim = 0;
    // The limit of 30 ends the loop if the aim is never reached, and the check after it then
    // fails.
    while (f.anim.current_clip_name() != "shoot-aim" && frames_to_aim < 30) {
        f.anim.set_trigger("pkm");
        f.frames(1);
        ++frames_to_aim;
    }
    EXPECT_LT(frames_to_aim, 10);
    f.frames(5);
    EXPECT_FALSE(f.anim.trigger_set("pkm"));  // nothing left over to pull it back into the aim
    f.anim.set_trigger("idle");
    f.frames(10);
    EXPECT_EQ(f.anim.current_clip_name(), "idle");
    // Looking again almost a second later shows that idle lasts and no leftover trigger brings the
    // aim back.
    f.frames(30);
    EXPECT_EQ(f.anim.current_clip_name(), "idle");

    // The guard's shot plays and returns to idle.
    f.anim.set_trigger("shoot");
    // Three frames are enough to enter the shot. The 30 after them let it run out and return to
    // idle with no further trigger.
    f.frames(3);
    EXPECT_EQ(f.anim.current_state_name(), "Shoot");
    f.frames(30);
    EXPECT_EQ(f.anim.current_clip_name(), "idle");

    // Dying wins over anything, and stays.
    f.anim.set_trigger("UpLift");
    // Another motion is already under way when the death trigger arrives, so dying has to
    // interrupt it.
    f.frames(2);
    f.anim.set_trigger("DiePlayer");
    f.frames(5);
    EXPECT_EQ(f.anim.current_state_name(), "Die");
    f.anim.set_float("HorizontalSpeed", 5);
    // 60 frames are 1.875 s at a speed that would otherwise set the legs moving, so nothing leads
    // out of this state.
    f.frames(60);
    EXPECT_EQ(f.anim.current_clip_name(), "die");
}

}  // namespace
}  // namespace anim_test
