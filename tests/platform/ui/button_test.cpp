#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

using engine::ui::button;

struct ButtonTest : ::testing::Test {
    engine::world w;

    button& AddButton(const std::string& name, engine::object* parent = nullptr) {
        return w.create_object(name, parent).add_component<button>();
    }
};

TEST_F(ButtonTest, ClickRunsEveryListenerInOrder) {
    button& b = AddButton("Play");
    std::vector<int> calls;
    b.on_click.add([&] { calls.push_back(1); });
    b.on_click.add([&] { calls.push_back(2); });
    EXPECT_TRUE(b.click());
    EXPECT_TRUE(b.click());
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(ButtonTest, ListenerOfADestroyedOwnerIsDropped) {
    button& b = AddButton("Play");
    engine::object& panel = w.create_object("Panel");
    int owned = 0, free = 0;
    b.on_click.add(panel, [&] { ++owned; });
    b.on_click.add([&] { ++free; });
    b.click();
    panel.destroy();
    w.step(1.0f / 30);
    b.click();
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(free, 2);
    EXPECT_EQ(b.on_click.size(), 1u);
}

TEST_F(ButtonTest, ButtonThatCannotBeClickedDoesNothing) {
    const struct {
        const char* why;
        void (*disable)(button&);
    } cases[] = {
        {"not interactable", [](button& b) { b.interactable = false; }},
        {"component disabled", [](button& b) { b.set_enabled(false); }},
        {"object switched off", [](button& b) { b.object().set_active(false); }},
        {"parent switched off", [](button& b) { b.object().parent()->set_active(false); }},
        {"object being destroyed", [](button& b) { b.object().destroy(); }},
    };
    for (const auto& c : cases) {
        engine::object& parent = w.create_object("Canvas");
        button& b = AddButton("Play", &parent);
        int clicks = 0;
        b.on_click.add([&] { ++clicks; });
        c.disable(b);
        EXPECT_FALSE(b.can_click()) << c.why;
        EXPECT_FALSE(b.click()) << c.why;
        EXPECT_EQ(clicks, 0) << c.why;
        parent.destroy();
        w.step(1.0f / 30);
    }
}

TEST_F(ButtonTest, ClickByNamePicksTheActiveButton) {
    button& hidden = AddButton("Continue");
    hidden.object().set_active(false);
    button& off = AddButton("Continue");
    off.interactable = false;
    button& live = AddButton("Continue");
    AddButton("Other");
    int hiddenClicks = 0, offClicks = 0, liveClicks = 0;
    hidden.on_click.add([&] { ++hiddenClicks; });
    off.on_click.add([&] { ++offClicks; });
    live.on_click.add([&] { ++liveClicks; });

    engine::log_capture log;
    EXPECT_TRUE(engine::ui::click_by_name(w, "Continue"));
    EXPECT_EQ(liveClicks, 1);
    EXPECT_EQ(hiddenClicks + offClicks, 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ButtonTest, ClickByNameWithNoMatchLogsAndGoesOn) {
    AddButton("Continue").object().set_active(false);
    w.create_object("Label").add_component<engine::ui::text>("no button here");
    for (const char* name : {"Continue", "Label", "Missing", ""}) {
        engine::log_capture log;
        EXPECT_FALSE(engine::ui::click_by_name(w, name)) << name;
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_NE(log.lines()[0].find(std::string("'") + name + "'"), std::string::npos) << log.lines()[0];
    }
}

TEST(Text, HoldsWhatItShows) {
    engine::world w;
    auto& label = w.create_object("Label").add_component<engine::ui::text>("Привет, dünya");
    EXPECT_EQ(label.get(), "Привет, dünya");
    label.set("42");
    EXPECT_EQ(label.get(), "42");
}

}  // namespace
