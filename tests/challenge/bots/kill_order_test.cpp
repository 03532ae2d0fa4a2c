// The contestant-bot base and the guard's kill order: numbers, failure and death, the queue of
// numbers to shoot, its panel and its alert sound.

#include <set>

#include "challenge/bots/BotCommon.h"
#include "challenge/bots/SecurityController.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/outline.h"
#include "platform/ui/text.h"
#include "player/Player.h"
#include "tests/challenge/challenge_fixture.h"

namespace challenge_test {
namespace {

using engine::vec3;

class KillOrderTest : public ChallengeTest {
protected:
    /// A guard-mode (or contestant-mode) scene with the kill order and `count` bots, started and
    /// past the bots' delayed look-up of the kill order.
    void Make(bool guardMode, int count, bool withKillOrder = true) {
        Player::PlayerIsSecurity = guardMode;
        Build([&](engine::world& s) {
            AddFloor(s);
            if (withKillOrder) order = &AddKillOrder(s);
            for (int i = 0; i < count; ++i) bots.push_back(&AddCommonBot(s, vec3{2.0f * i, 0, 0}));
        });
        Run(0.2f);
    }
    BotCommon& Bot(int i) { return *bots[static_cast<std::size_t>(i)]->get_component<BotCommon>(); }
    bool PanelShown() const { return w->find("KillPanel") != nullptr; }
    std::string PanelNumber() const { return order->KillPlayerNumberText->get(); }
    engine::audio_source& Alert() { return *order->MessageSound; }
    bool Outlined(int i) { return bots[static_cast<std::size_t>(i)]->get_component_in_children<engine::outline>(true)->enabled(); }

    SecurityController* order = nullptr;
    std::vector<engine::object*> bots;
};

TEST_F(KillOrderTest, BotsDrawNumbersBelowAThousandAndStartWithoutOutline) {
    Make(true, 40);
    std::set<int> numbers;
    for (int i = 0; i < 40; ++i) {
        EXPECT_GE(Bot(i).BotNumber, 0);
        EXPECT_LE(Bot(i).BotNumber, 999);
        numbers.insert(Bot(i).BotNumber);
        EXPECT_FALSE(Outlined(i));
        EXPECT_EQ(Bot(i)._securityController.get(), order);
    }
    EXPECT_GT(numbers.size(), 30u);  // drawn, not counted up
    EXPECT_FALSE(PanelShown());
}

TEST_F(KillOrderTest, ContestantModeOnlyFlagsTheFailure) {
    Make(false, 1);
    Bot(0).OnFailedBot();
    EXPECT_TRUE(Bot(0).BotFailed);
    EXPECT_FALSE(Bot(0)._securityController);
    EXPECT_TRUE(order->toKillsBots.empty());
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Outlined(0));
}

TEST_F(KillOrderTest, GuardModeWithoutAKillOrderOnlyFlagsTheFailure) {
    Make(true, 1, false);
    Bot(0).OnFailedBot();
    EXPECT_TRUE(Bot(0).BotFailed);
    EXPECT_FALSE(Outlined(0));
}

TEST_F(KillOrderTest, SharedNumbersTakeOneEntryAndThePanelFollowsTheQueue) {
    Make(true, 4);
    Bot(0).BotNumber = 7;
    Bot(1).BotNumber = 7;
    Bot(2).BotNumber = 42;
    Bot(3).BotNumber = 99;  // never fails

    Bot(0).OnFailedBot();
    EXPECT_TRUE(Outlined(0));
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PanelNumber(), "7");
    Bot(2).OnFailedBot();
    EXPECT_EQ(PanelNumber(), "42");
    Bot(1).OnFailedBot();  // same number: no second entry, but shown again
    EXPECT_EQ(order->toKillsBots, (std::vector<std::int32_t>{7, 42}));
    EXPECT_EQ(PanelNumber(), "7");

    Bot(3).OnDie();  // an innocent bot's death shows the oldest pending number again
    EXPECT_EQ(PanelNumber(), "7");
    Bot(1).OnDie();  // the first death of either 7 removes the entry
    EXPECT_EQ(order->toKillsBots, (std::vector<std::int32_t>{42}));
    EXPECT_EQ(PanelNumber(), "42");
    Bot(0).OnDie();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PanelNumber(), "42");
    Bot(2).OnDie();
    EXPECT_TRUE(order->toKillsBots.empty());
    EXPECT_FALSE(PanelShown());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Outlined(i));
}

TEST_F(KillOrderTest, AlertSoundsOnlyForANewNumberWhenNotAlreadySounding) {
    Make(true, 3);
    Bot(0).BotNumber = 1;
    Bot(1).BotNumber = 2;
    Bot(2).BotNumber = 3;
    Bot(0).OnFailedBot();
    ASSERT_TRUE(Alert().is_playing());
    Run(0.3f);
    const float into = Alert().time();
    EXPECT_GT(into, 0.2f);
    Bot(0).OnFailedBot();  // failing twice: one entry, no restart
    Bot(1).OnFailedBot();  // new number while sounding: queued, no restart
    EXPECT_EQ(order->toKillsBots, (std::vector<std::int32_t>{1, 2}));
    EXPECT_GE(Alert().time(), into);
    Run(1.0f);  // the 1 s clip has ended
    ASSERT_FALSE(Alert().is_playing());
    Bot(1).OnFailedBot();  // already queued: silent
    EXPECT_FALSE(Alert().is_playing());
    Bot(2).OnFailedBot();
    EXPECT_TRUE(Alert().is_playing());
}

TEST_F(KillOrderTest, DeathIsFinalAndSwitchesTheBotOff) {
    Make(true, 1);
    BotCommon& bot = Bot(0);
    bot.OnFailedBot();
    engine::log_capture log;
    bot.OnDie();
    EXPECT_TRUE(bot.isDie);
    EXPECT_TRUE(bot.BotFailed);  // a failed bot stays failed
    EXPECT_TRUE(bot._animator->trigger_set("die"));
    EXPECT_FALSE(bots[0]->get_component<engine::nav_agent>()->enabled());
    EXPECT_FALSE(bots[0]->get_component<engine::box_collider>()->enabled());
    EXPECT_FALSE(Outlined(0));

    bot._animator->reset_trigger("die");
    bot.OnDie();
    bot.OnFailedBot();
    EXPECT_FALSE(bot._animator->trigger_set("die"));
    EXPECT_EQ(log.count("OnDieBot"), 1);
    EXPECT_TRUE(order->toKillsBots.empty());
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Outlined(0));
}

TEST_F(KillOrderTest, ADeadBotIgnoresAFailure) {
    Make(true, 1);
    Bot(0).OnDie();
    Bot(0).OnFailedBot();
    EXPECT_FALSE(Bot(0).BotFailed);
    EXPECT_TRUE(order->toKillsBots.empty());
}

}  // namespace
}  // namespace challenge_test
