/*
 * Drives the numbers station through its five UI buttons and checks the state it leaves behind. A
 * test first calls Make, which builds a new world and opens the station, then sends presses by
 * number and reads the station's counters, the labels and the two round marks. Wrong presses start
 * the run over, and two full runs from 5 down to 1 pass the station. The button helpers look a
 * button up by name, since a restart changes the order of the buttons under their wrapper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "challenge/cycle_tests/stations/OrderNumberGameController.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/DemoMenu.h"
#include "tests/challenge/cycle_stations/station_fixture.h"

namespace station_test {
namespace {

class NumbersStationTest : public StationTest {
protected:
    // The builder runs while Build loads the scene, so station is set before Open dereferences it.
    // A second call replaces the world, so references taken from the earlier one must not be kept.
    void Make() {
        Build([&](engine::world& s) { station = &AddNumbers(s); });
        Open(*station);
    }
    engine::object& Wrapper() const {
        return *station->object().find_child("NumbersCanvas/orderNumbersWrapper");
    }
    engine::object& NumberButton(int n) const { return *Wrapper().find_child("Number" + std::to_string(n)); }
    // A failed ASSERT leaves only this helper, not the test that called it; the number is printed
    // to tell which press failed.
    void Press(int n) { ASSERT_TRUE(NumberButton(n).get_component<engine::ui::button>()->click()) << n; }
    // Reads the enabled flag of the text component, so a label counts as hidden while its button
    // object stays active.
    bool LabelShown(int n) const {
        return NumberButton(n).get_component_in_children<engine::ui::text>(true)->enabled();
    }
    static bool CircleShown(const engine::handle<engine::object>& mark) {
        return mark.get()->find_child("redCircle")->active_self();
    }
    // Lists the buttons in sibling order, which is what a restart shuffles.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const engine::object* child : Wrapper().children()) names.push_back(child->name());
        return names;
    }

    OrderNumberGameController* station = nullptr;
};

// In the last case 5 and 4 are right, the second 4 is wrong and clears the run, then 5, 4, 3 give
// amount 3 and last 3. A press counts as right only if it is one below the last, or 5 at the
// start.
TEST_F(NumbersStationTest, RunsFromFiveDownToOneAndRestartsOnAnyOtherPress) {
    struct Case {
        const char* name;
        std::vector<int> presses;
        int amount, last, completed;
    };
    const Case cases[] = {
        {"run begun", {5, 4}, 2, 4, 0},
        {"skipping a number", {5, 4, 3, 1}, 0, 0, 0},
        {"first press not five", {4}, 0, 0, 0},
        {"five twice", {5, 5}, 0, 0, 0},
        {"one run", {5, 4, 3, 2, 1}, 0, 0, 1},
        {"wrong press keeps the run done", {5, 4, 3, 2, 1, 5, 3}, 0, 0, 1},
        {"a fresh run after a wrong press", {5, 4, 4, 5, 4, 3}, 3, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        for (int n : c.presses) Press(n);
        EXPECT_EQ(station->amountSuccessClics, c.amount);
        EXPECT_EQ(station->lastClickedNumber, c.last);
        EXPECT_EQ(station->completedLevels, c.completed);
        // The first mark loses its circle with the first full run, and a wrong press afterwards
        // does not bring it back.
        EXPECT_EQ(CircleShown(station->LevelStatus1), c.completed < 1);
        EXPECT_TRUE(CircleShown(station->LevelStatus2));
        EXPECT_TRUE(station->object().active_self());
        // The labels of this run's right presses are hidden; a restart shows them all again.
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(LabelShown(n), c.amount == 0 || n < c.last) << n;
    }
}

TEST_F(NumbersStationTest, TwoRunsPassTheStation) {
    Make();
    EXPECT_FALSE(Avatar().active_self());
    for (int round = 0; round < 2; ++round)
        for (int n = 5; n >= 1; --n) Press(n);
    EXPECT_EQ(station->completedLevels, 2);
    EXPECT_FALSE(CircleShown(station->LevelStatus1) || CircleShown(station->LevelStatus2));
    EXPECT_FALSE(station->object().active_self());
    EXPECT_EQ(OpenTrigger(), 5);
    EXPECT_TRUE(Avatar().active_self());
    EXPECT_TRUE(LevelSuccess().is_playing());
    EXPECT_FALSE(DemoMenu::ForceNotHideCursor);
}

TEST_F(NumbersStationTest, ARestartShufflesTheButtonsNotTheirLabels) {
    Make();
    const std::vector<std::string> created{"Number1", "Number2", "Number3", "Number4", "Number5"};
    // A shuffle can give back the created order, 1 time in 120 if the orders are equally likely,
    // so up to ten restarts are tried before the test fails.
    bool moved = Order() != created;
    for (int i = 0; i < 10 && !moved; ++i) {
        Press(4);  // wrong: a restart
        moved = Order() != created;
    }
    EXPECT_TRUE(moved);
    // Equality after sorting shows that the shuffle neither lost nor doubled a button.
    std::vector<std::string> sorted = Order();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, created);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(NumberButton(n).child_count(), 1u);
}

}  // namespace
}  // namespace station_test
