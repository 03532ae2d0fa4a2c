// The shop-coin wallet: balance, storage under "Money", the coin label, and saturation.

#include <limits>

#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/MoneyController.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// The limits of int feed the saturation table, whose rows sit at or next to the edge where plain
// signed arithmetic would overflow.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Balance and label handle are statics of MoneyController, so they would carry over from one test
// to the next. SetUp goes through NewWorld(), which clears the process-wide state before it builds
// the world.
class MoneyControllerTest : public ShellTest {
protected:
    void SetUp() override { NewWorld(); }
    // Looks the store up through the current world on each call, so it stays right after a test
    // has replaced `w`.
    engine::preferences& Prefs() { return engine::preferences::of(*w); }
    /// A wallet scene with a coin label (or without one) and `stored` coins in storage.
    void OpenWallet(int stored, bool withLabel = true) {
        // Storage has to be filled before the scene loads, because the wallet takes its balance
        // from there when it starts.
        Prefs().set_int("Money", stored);
        w->register_scene("Shop", [withLabel](engine::world& s) {
            if (withLabel) s.create_object("MoneyText").add_component<engine::ui::text>("editor text");
            s.create_object("Wallet").add_component<MoneyController>();
        });
        // A failed ASSERT_TRUE returns from this helper alone; the calling test would still run
        // on.
        ASSERT_TRUE(w->load_scene_now("Shop"));
        Step();
    }
    std::string Label() const { return w->find("MoneyText")->get_component<engine::ui::text>()->get(); }
};

TEST_F(MoneyControllerTest, FreshInstallShowsZero) {
    w->register_scene("Shop", [](engine::world& s) {
        s.create_object("MoneyText").add_component<engine::ui::text>("editor text");
        s.create_object("Wallet").add_component<MoneyController>();
    });
    ASSERT_TRUE(w->load_scene_now("Shop"));
    Step();
    EXPECT_EQ(MoneyController::Money, 0);
    EXPECT_EQ(Label(), "0");
}

TEST_F(MoneyControllerTest, DecrementOfTheWholeBalanceLeavesZeroAndOneMoreIsRefused) {
    OpenWallet(40);
    EXPECT_EQ(Label(), "40");
    EXPECT_TRUE(MoneyController::Decrement(*w, 40));
    EXPECT_EQ(MoneyController::Money, 0);
    EXPECT_EQ(Prefs().get_int("Money"), 0);
    EXPECT_EQ(Label(), "0");

    MoneyController::Increment(*w, 3);
    // 3 - 4 would be negative, so the call is refused, and balance, storage and label must all
    // still say 3.
    EXPECT_FALSE(MoneyController::Decrement(*w, 4));
    EXPECT_EQ(MoneyController::Money, 3);
    EXPECT_EQ(Prefs().get_int("Money"), 3);
    EXPECT_EQ(Label(), "3");
}

TEST_F(MoneyControllerTest, DecrementOfZeroRewritesTheStoredBalance) {
    OpenWallet(12);
    Prefs().set_int("Money", 99);  // storage changed behind the wallet's back
    // The balance in memory is 12, so taking 0 is accepted and writes 12 over the 99: memory wins
    // over storage once the wallet has started.
    EXPECT_TRUE(MoneyController::Decrement(*w, 0));
    EXPECT_EQ(Prefs().get_int("Money"), 12);
}

TEST_F(MoneyControllerTest, WorksWithoutACoinLabel) {
    OpenWallet(5, false);
    EXPECT_FALSE(MoneyController::MoneyTextStatic);
    MoneyController::Increment(*w, 10);
    EXPECT_TRUE(MoneyController::Decrement(*w, 7));
    // 5 + 10 - 7 = 8, with no label to write to on the way.
    EXPECT_EQ(MoneyController::Money, 8);
    EXPECT_EQ(Prefs().get_int("Money"), 8);
}

TEST_F(MoneyControllerTest, LabelOfAnEarlierSceneIsSkipped) {
    OpenWallet(5);
    w->register_scene("Empty", [](engine::world&) {});
    // The load destroys the label while the static handle to it lives on. The increment must
    // notice that and still count 5 + 1 = 6.
    ASSERT_TRUE(w->load_scene_now("Empty"));
    MoneyController::Increment(*w, 1);
    EXPECT_EQ(MoneyController::Money, 6);
    EXPECT_FALSE(MoneyController::MoneyTextStatic);
}

TEST_F(MoneyControllerTest, ChangeBeforeAnyWalletStartedKeepsTheStoredBalance) {
    Prefs().set_int("Money", 250);
    // No wallet component exists yet, so the first change has to read storage itself: 250 + 5 =
    // 255. Counting from an unread balance of 0 would overwrite the player's coins with 5.
    MoneyController::Increment(*w, 5);
    EXPECT_EQ(MoneyController::Money, 255);
    EXPECT_EQ(Prefs().get_int("Money"), 255);

    // A new world makes the balance unread again, this time with Decrement as the first call. 31
    // of 30 is refused without touching storage, then exactly 30 is accepted.
    NewWorld();
    engine::preferences::of(*w).set_int("Money", 30);
    EXPECT_FALSE(MoneyController::Decrement(*w, 31));
    EXPECT_EQ(engine::preferences::of(*w).get_int("Money"), 30);
    EXPECT_TRUE(MoneyController::Decrement(*w, 30));
}

TEST_F(MoneyControllerTest, ArithmeticSaturates) {
    struct Case {
        int balance;
        bool increment;
        int amount;
        bool accepted;
        int after;
    };
    // Results beyond int stick at the nearest limit: kMax - 1 + 5 gives kMax, and 1 - kMin gives
    // kMax too. A negative increment is accepted even below zero, while 0 - kMax is refused
    // because a decrement may not end below zero.
    const Case cases[] = {
        {kMax - 1, true, 5, true, kMax},   {kMax, true, kMax, true, kMax},
        {0, true, kMin, true, kMin},       {-5, true, kMin, true, kMin},
        {1, false, kMin, true, kMax},      {0, false, -7, true, 7},
        {kMax, false, kMax, true, 0},      {0, false, kMax, false, 0},
    };
    for (const Case& c : cases) {
        NewWorld();
        engine::preferences::of(*w).set_int("Money", c.balance);
        // Increment reports nothing, so its rows keep this true and must list `accepted` as true.
        bool accepted = true;
        if (c.increment)
            MoneyController::Increment(*w, c.amount);
        else
            accepted = MoneyController::Decrement(*w, c.amount);
        EXPECT_EQ(accepted, c.accepted) << c.balance << (c.increment ? " + " : " - ") << c.amount;
        EXPECT_EQ(MoneyController::Money, c.after) << c.balance << (c.increment ? " + " : " - ") << c.amount;
        EXPECT_EQ(engine::preferences::of(*w).get_int("Money"), c.after);
    }
}

}  // namespace
}  // namespace shell_test
