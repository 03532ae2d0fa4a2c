// The arena wallet and the boosts.

#include <limits>

#include "arena/BoostItem.h"
#include "arena/BoostsController.h"
#include "arena/MoneyControllerItalianAnimals.h"
#include "arena/WithHealth.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/AdvancedWalkerController.h"
#include "tests/arena/arena_fixture.h"
#include "tests/support/process_state.h"

namespace arena_test {
namespace {

using engine::vec3;

// Checks the wallet's payments and labels, and the path of a boost from its zone to its end.
// Entering a zone opens the modal and makes that zone the `ActiveBoost`; buying takes the price
// and starts the item's timer, and the player's multiplier lasts until the time is over. Zones are
// added through the `extra` hook of `Make`, so they are built along with the arena. Some tests
// move the player into a zone, others call `ShowBootsModal` or `ActivateTimer` to start further
// along that path.
class CoinsBoostsTest : public ArenaTest {};

TEST_F(CoinsBoostsTest, PaymentsNeedTheWholePriceAndSaturate) {
    Make();
    Step();
    struct Case {
        int balance, price;
        bool paid;
        int after;
    };
    // A refused payment leaves the balance as it was, 99 here; the exact price is enough, and a
    // price of zero passes even with no coins.
    for (const Case& c : {Case{99, 100, false, 99}, Case{100, 100, true, 0}, Case{0, 0, true, 0}}) {
        SetCoins(c.balance);
        EXPECT_EQ(wallet->DecrementMoney(c.price), c.paid);
        EXPECT_EQ(Coins(), c.after);
    }
    // Adding 500 to a balance 10 below the limit would overflow an int; the wallet stops at the
    // maximum.
    SetCoins(std::numeric_limits<int>::max() - 10);
    wallet->IncrementMoney(500);
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
}

TEST_F(CoinsBoostsTest, TheIncrementPopsUpThenShowsTheBalance) {
    Make();
    Step();
    wallet->IncrementMoney(100);
    EXPECT_EQ(wallet->MoneyAmountToAnim->get(), "+100");
    EXPECT_TRUE(wallet->MoneyAmountToAnim->object().active_self());
    // The balance label lags behind: it still shows the old value while the pop-up runs.
    EXPECT_EQ(wallet->AmountMoneyText->get(), "0");
    Run(1.3f);
    EXPECT_EQ(wallet->AmountMoneyText->get(), "100");
    Run(1.3f);
    EXPECT_FALSE(wallet->MoneyAmountToAnim->object().active_self());
}

TEST_F(CoinsBoostsTest, ABoughtBoostRunsForTwoMinutesAndARebuyRestartsIt) {
    BoostItem* power = nullptr;
    Make({}, [&](engine::world& s) { power = &AddBoostZone(s, "power2x", 100, {0, 1, 40}); });
    Run(0.2f);
    // Enough for two buys at 100; the 50 left over make the third one fail.
    SetCoins(250);
    PutPlayer({0, 0, 40});
    Run(0.2f);
    ASSERT_EQ(boosts->ActiveBoost.get(), power);
    EXPECT_TRUE(boosts->BostsOrderModal->active_self());
    EXPECT_EQ(boosts->BuyBtnText->get(), "100");
    boosts->OnBuyBoostItem();
    EXPECT_FALSE(boosts->BostsOrderModal->active_self());
    EXPECT_EQ(playerHealth->DamageMultiplier, 2);
    Run(60);
    EXPECT_NEAR(power->IndicatorBoostImage->fill_amount(), 0.5f, 0.01f);
    boosts->ShowBootsModal(*power);
    boosts->OnBuyBoostItem();
    EXPECT_EQ(Coins(), 50);
    // The rebuy sets the timer back to 120 and does not add to the 60 s left, so 119 s later the
    // boost still runs and 1.5 s after that it has ended.
    EXPECT_NEAR(power->_timer, 120, 0.1f);
    Run(119);
    EXPECT_EQ(playerHealth->DamageMultiplier, 2);
    Run(1.5f);
    EXPECT_EQ(playerHealth->DamageMultiplier, 1);
    // Too few coins now: the modal stays open and nothing runs.
    boosts->ShowBootsModal(*power);
    boosts->OnBuyBoostItem();
    EXPECT_TRUE(boosts->BostsOrderModal->active_self());
    EXPECT_FALSE(power->Running());
}

TEST_F(CoinsBoostsTest, TheSpeedBoostIsOnePointFourAndTwoZonesDoNotCancelEachOther) {
    BoostItem *a = nullptr, *b = nullptr;
    Make({}, [&](engine::world& s) {
        a = &AddBoostZone(s, "speed2x", 10, {20, 1, 40});
        b = &AddBoostZone(s, "speed2x", 10, {-20, 1, 40});
    });
    auto& walker = player->add_component<AdvancedWalkerController>();
    // Disabled, the walker just holds the multiplier, which the boost still writes.
    walker.set_enabled(false);
    Run(0.2f);
    a->ActivateTimer();
    EXPECT_FLOAT_EQ(walker.speedMultipler, 1.4f);
    Run(60);
    // Zone a runs from 0 to 120 s and b from 60 to 180 s. At 121 s a's end must not reset the
    // multiplier, and at 181 s it is back to 1.
    b->ActivateTimer();
    Run(61);  // a's time is over, b's is not
    EXPECT_FALSE(a->Running());
    EXPECT_FLOAT_EQ(walker.speedMultipler, 1.4f);
    Run(60);
    EXPECT_FLOAT_EQ(walker.speedMultipler, 1.0f);
}

TEST_F(CoinsBoostsTest, LeavingClosesTheModalAndAQuickReturnDoesNotReopenIt) {
    BoostItem* zone = nullptr;
    Make({}, [&](engine::world& s) { zone = &AddBoostZone(s, "power2x", 100, {0, 1, 40}); });
    Run(0.2f);
    PutPlayer({0, 0, 40});
    Run(0.2f);
    ASSERT_TRUE(boosts->BostsOrderModal->active_self());
    PutPlayer({0, 0, 25});
    Run(0.2f);
    EXPECT_FALSE(boosts->BostsOrderModal->active_self());
    // Only 0.2 s have passed outside the zone, too short for the modal to open again; the 3 s
    // further down are enough.
    PutPlayer({0, 0, 40});
    Run(0.2f);
    EXPECT_FALSE(boosts->BostsOrderModal->active_self());
    PutPlayer({0, 0, 25});
    Run(3);
    PutPlayer({0, 0, 40});
    Run(0.2f);
    EXPECT_TRUE(boosts->BostsOrderModal->active_self());
    (void)zone;
}

}  // namespace
}  // namespace arena_test
