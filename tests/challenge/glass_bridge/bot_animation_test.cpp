// The bridge bot's animation and sounds following its agent: walking, the jump over a link
// (held for 1 s), idling on arrival, step sounds while walking; nothing while the agent is off.

#include <set>
#include <string>

#include "challenge/glass_bridge/BotGlassesLevel.h"
#include "challenge/glass_bridge/GlassesLevelPlatform.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_agent.h"
#include "tests/challenge/glass_bridge/glass_bridge_fixture.h"

namespace glass_test {
namespace {

// The run is sampled frame by frame inside the RunUntil predicate and judged afterwards, because
// the walk, the jump and the step sounds are over by the time the bot arrives.
TEST_F(GlassBridgeTest, TheBotWalksJumpsTheGapAndIdlesOnArrival) {
    Make({.pairs = 2, .bots = 1, .animatedBots = true});
    BotGlassesLevel& bot = *bots[0];
    Run(0.5f);
    EXPECT_EQ(bot._animator->current_clip_name(), "idle.001");

    engine::audio_source& steps = *bot.StepSound;
    // The target is on the second pair, so the path has to cross a gap and use a link.
    bot.AgentInBot()->set_destination(Pane(1, false).Center());
    std::set<std::string> clipsWalking, clipsOnLink;
    bool jumpHeld = true, sawStep = false, pitchOk = true;
    // A negative jumpStarted means no jump has been seen yet.
    float jumpStarted = -1, clock = 0;
    RunUntil(
        [&] {
            clock += challenge_test::kFrame;
            const std::string clip = bot._animator->current_clip_name();
            (bot.agent->is_on_off_mesh_link() ? clipsOnLink : clipsWalking).insert(clip);
            if (bot.isJump && jumpStarted < 0) jumpStarted = clock;
            // Checked up to 0.95 s, a little less than the full second, to leave room for frame
            // rounding: a jump seen at 2.00 must still be held in samples before 2.95. One failing
            // frame keeps jumpHeld false.
            if (jumpStarted >= 0 && clock - jumpStarted < 0.95f) jumpHeld = jumpHeld && bot.isJump;
            if (steps.one_shot_count() > 0) {
                sawStep = true;
                pitchOk = pitchOk && steps.pitch() >= 0.5f && steps.pitch() <= 0.8f;
            }
            // The 3 s minimum keeps the run from ending in an early frame where the agent has no
            // path yet.
            return !bot.agent->has_path() && clock > 3;
        },
        20);
    Run(1);
    EXPECT_TRUE(clipsWalking.count("walk.002"));
    EXPECT_TRUE(clipsOnLink.count("jump.001"));
    EXPECT_GE(jumpStarted, 0);
    EXPECT_TRUE(jumpHeld);
    EXPECT_TRUE(sawStep);
    EXPECT_TRUE(pitchOk);
    // Either the sound still plays or it stands at time 0; a clip halted partway would fail.
    EXPECT_TRUE(bot.jumpSound->is_playing() || bot.jumpSound->time() == 0);
    EXPECT_EQ(bot._animator->current_clip_name(), "idle.001");
    EXPECT_FALSE(bot.canPlayStepSound);

    // An agent switched off leaves the animation alone.
    bot.AgentInBot()->set_enabled(false);
    // Cleared after the agent is switched off, so a trigger found set later can only come from the
    // following half second.
    bot._animator->reset_trigger("walk");
    bot._animator->reset_trigger("idle");
    Run(0.5f);
    EXPECT_FALSE(bot._animator->trigger_set("walk") || bot._animator->trigger_set("idle"));
}

}  // namespace
}  // namespace glass_test
