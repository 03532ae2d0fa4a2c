// The guard's kill order in the real red-light level names a failed bot by the number on its
// uniform.

#include "challenge/bots/BotCommon.h"
#include "challenge/bots/KillPlayerNumberText.h"
#include "challenge/bots/NumberPatch.h"
#include "platform/ui/text.h"
#include "player/Player.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

class BotNumbers : public ContentTest {};

TEST_F(BotNumbers, TheKillOrderShowsTheNumberOnTheFailedBotsUniform) {
    Boot();
    Player::PlayerIsSecurity = true;
    ASSERT_TRUE(w->load_scene_now("GreenRedLight"));
    Step(2);
    // Numbers of one and two digits, where a padded uniform and the plain order would differ.
    int n = 0;
    for (BotCommon* bot : w->find_components<BotCommon>()) bot->BotNumber = ++n % 2 ? n : 10 + n;
    ASSERT_GT(n, 1);

    std::vector<BotCommon*> failed;
    for (int i = 0; i < 30 * 60 && failed.empty(); ++i) {
        Step();
        for (BotCommon* bot : w->find_components<BotCommon>())
            if (bot->BotFailed) failed.push_back(bot);
    }
    ASSERT_FALSE(failed.empty()) << "no bot failed in a minute";
    Step();
    auto* order = w->find_component<KillPlayerNumberText>(true);
    ASSERT_NE(order, nullptr);
    const std::string shown = order->object().get_component<engine::ui::text>()->get();
    bool found = false;
    for (BotCommon* bot : failed) {
        auto* patch = bot->object().get_component_in_children<NumberPatch>();
        ASSERT_NE(patch, nullptr);
        ASSERT_FALSE(patch->labels.empty());
        bool all = true;
        for (const auto& label : patch->labels) all = all && label->text() == shown;
        found = found || all;
    }
    EXPECT_TRUE(found) << "the kill order shows " << shown << ", on no failed bot's uniform";
}

}  // namespace
}  // namespace content_test
