// Guard bots: turning to the point recorded at the request, the shot after a random 0 to 2 s, the
// shot event that kills the victim, and the end of the shot that puts the guard back at rest.

#include <algorithm>
#include <cmath>

#include "challenge/bots/BotAnimations.h"
#include "challenge/bots/BotCommon.h"
#include "challenge/bots/BotSecurity.h"
#include "platform/anim/animation_events.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "player/PlayerBasic.h"
#include "tests/challenge/challenge_fixture.h"

namespace challenge_test {
namespace {

using engine::vec3;

// Not zero, so that a guard back at rest can be told from one whose rotation was merely cleared.
constexpr float kRestYaw = 30;

// Builds a guard with its sound and model as children. The returned reference points into an
// object owned by the world, so it is valid as long as that world keeps the guard.
BotSecurity& AddGuard(engine::world& s, vec3 at) {
    engine::object& o = s.create_object("Guard");
    o.transform().set_position(at);
    o.transform().set_euler_angles(vec3{0, kRestYaw, 0});
    auto& guard = o.add_component<BotSecurity>();
    s.create_object("shootSound", &o).add_component<engine::audio_source>(TestClip(0.5f));
    engine::object& model = s.create_object("GuardModel", &o);
    model.add_component<engine::animator>();
    model.add_component<BotAnimations>();
    // Must not start by itself, or a playing muzzle effect would prove nothing about the shot.
    model.add_component<engine::particle_system>().settings.play_on_awake = false;
    return guard;
}

// Stands in for the animation clip: it raises the named event on the model, so tests choose the
// moment of the shot and of its end.
void Send(BotSecurity& guard, const char* event) {
    engine::object& model = *guard.object().find_child("GuardModel");
    engine::animation_event e;
    e.function = event;
    ASSERT_TRUE(model.get_component<engine::animation_events>()->dispatch(e));
}

/// The guard's forward, flattened, against the direction from `aim` to the guard.
float AimError(const BotSecurity& guard, vec3 aim) {
    // The guard's forward points away from its aim, so 0 degrees means a perfect aim. For a guard
    // at the origin and an aim at (0, 2, 5), the flattened direction is (0, 0, -5), a yaw of 180.
    const vec3 away = guard.transform().position() - aim;
    return engine::angle(guard.transform().forward(), vec3{away.x, 0, away.z});
}

class GuardBotTest : public ChallengeTest {};

TEST_F(GuardBotTest, TurnsToTheRecordedPointAndShootsWithinTwoSeconds) {
    std::vector<BotSecurity*> guards;
    std::vector<engine::object*> targets;
    engine::object* contestant = nullptr;
    Build([&](engine::world& s) {
        // The targets lie 4 to the left, straight ahead or 4 to the right, with z running from 5
        // down to -10, so the guards turn in many directions. None stands on its guard: z is 0 for
        // i = 5, where the sideways offset is 4.
        for (int i = 0; i < 16; ++i) {
            guards.push_back(&AddGuard(s, vec3{3.0f * i, 0, 0}));
            engine::object& t = s.create_object("Target");
            t.transform().set_position(vec3{3.0f * i + (i % 3 - 1) * 4.0f, 2, 5.0f - i});
            targets.push_back(&t);
        }
        contestant = &s.create_object("Contestant");
        contestant->add_component<PlayerBasic>();
        // The guard has to find the contestant even while it is inactive.
        contestant->set_active(false);
    });
    Step();
    EXPECT_EQ(guards[0]->PlayerTarget.get(), contestant);
    EXPECT_NEAR(guards[0]->InitEulers.y, kRestYaw, 1e-3f);

    std::vector<vec3> aims;
    for (std::size_t i = 0; i < guards.size(); ++i) {
        aims.push_back(targets[i]->transform().position());
        guards[i]->InitShootToPoint(targets[i]);
        EXPECT_TRUE(guards[i]->ShootActive);
        targets[i]->transform().set_position(vec3{-50, 0, -50});  // moving away changes nothing
    }
    // -1 marks a guard that has not shot yet; real times count from the request and cannot be
    // negative.
    std::vector<float> shotAt(guards.size(), -1);
    const float requested = w->time().time();
    RunUntil(
        [&] {
            // The aim is checked inside the condition, so it has to hold during the wait and not
            // just at its end.
            for (std::size_t i = 0; i < guards.size(); ++i) {
                EXPECT_LT(AimError(*guards[i], aims[i]), 0.1f);
                const vec3 e = guards[i]->transform().euler_angles();
                // A tiny negative pitch can read as 359.999, so the distance to the nearer of 0
                // and 360 is taken.
                EXPECT_NEAR(std::min(e.x, 360 - e.x), 0, 1e-3f);  // no pitch from the higher target
                if (shotAt[i] < 0 && guards[i]->_animator->trigger_set("shoot")) shotAt[i] = w->time().time() - requested;
            }
            return std::none_of(shotAt.begin(), shotAt.end(), [](float t) { return t < 0; });
        },
        3);
    const auto [first, last] = std::minmax_element(shotAt.begin(), shotAt.end());
    EXPECT_GE(*first, 0);
    EXPECT_LE(*last, 2 + kFrame + 1e-4f);
    // If 16 delays are drawn evenly from 0 to 2 s, the chance that none is below 0.8 s is 0.6 to
    // the power of 16, about 0.0003. The same holds for none above 1.2 s.
    EXPECT_LT(*first, 0.8f);  // drawn over the whole range
    EXPECT_GT(*last, 1.2f);
}

TEST_F(GuardBotTest, ShotEventKillsTheVictimAndShotEndRestoresTheGuard) {
    BotSecurity* guard = nullptr;
    std::vector<engine::object*> victims;
    Build([&](engine::world& s) {
        AddFloor(s);
        guard = &AddGuard(s, vec3{0});
        // One guard shoots all six in turn, so every pass also tests that the previous one left it
        // ready.
        for (int i = 0; i < 6; ++i) victims.push_back(&AddCommonBot(s, vec3{6, 0, 2.0f * i}));
    });
    Step();
    engine::audio_source& sound = *guard->ShootSound;
    for (engine::object* v : victims) {
        BotCommon& victim = *v->get_component<BotCommon>();
        guard->FailedBot = &victim;
        guard->InitShootToPoint(v);
        // Longer than the 2 s maximum delay, so the shot has been triggered by now.
        Run(2.1f);
        EXPECT_FALSE(victim.isDie);  // the request alone kills nobody
        Send(*guard, "ShowShootEffect");
        EXPECT_TRUE(victim.isDie);
        EXPECT_TRUE(guard->MuzzleEffect->is_playing());
        EXPECT_TRUE(sound.is_playing());
        EXPECT_GE(sound.pitch(), 0.9f);
        EXPECT_LE(sound.pitch(), 1.1f);
        Send(*guard, "ShowShootEffect");  // a victim already dead is not killed again
        EXPECT_TRUE(victim.isDie);

        Send(*guard, "ShootEnd");
        EXPECT_FALSE(guard->ShootActive);
        EXPECT_FALSE(guard->toLookPos);
        EXPECT_FALSE(guard->FailedBot);
        EXPECT_TRUE(guard->_animator->trigger_set("idle"));
        // Both triggers are cleared by hand so that the next pass cannot pass on one left over
        // from this shot.
        guard->_animator->reset_trigger("idle");
        guard->_animator->reset_trigger("shoot");
        Step();  // at rest, it no longer turns
        EXPECT_NEAR(guard->transform().euler_angles().y, kRestYaw, 1e-3f);
        // Stopped for the same reason: the next pass must see an effect started by its own shot.
        guard->MuzzleEffect->stop(true);
    }
}

TEST_F(GuardBotTest, ARequestWithoutATargetIsRefused) {
    BotSecurity* guard = nullptr;
    Build([&](engine::world& s) { guard = &AddGuard(s, vec3{0}); });
    Step();
    guard->InitShootToPoint(nullptr);
    guard->InvokeShotToPlay();  // no contestant in the scene
    EXPECT_FALSE(guard->ShootActive);
    // Outlasts the longest possible delay, so a shot that was wrongly scheduled would have shown.
    Run(2.5f);
    EXPECT_FALSE(guard->_animator->trigger_set("shoot"));
}

}  // namespace
}  // namespace challenge_test
