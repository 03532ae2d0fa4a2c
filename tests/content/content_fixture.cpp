/*
 * Builds a clean world for each content test and drives it through the same input state that the
 * game reads. Construction resets the process-wide statics, makes the world and registers the
 * content; Boot then goes through the boot scene and the hub to the challenge menu. The pointer
 * helpers look up an element's current rectangle, set the mouse there and step the world between
 * press and release, so each change is seen by a frame of its own.
 */
#include "tests/content/content_fixture.h"

#include "content/register.h"
#include "content/scenes/scenes.h"
#include "platform/device/device.h"
#include "platform/input/input_state.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace content_test {

// Uses a throwaway world, so the list can be had without a fixture.
std::vector<std::string> PlayedScenes() {
    engine::world w(1);
    content::register_content(w);
    std::vector<std::string> names;
    for (const std::string& name : w.scene_names())
        if (name != content::boot_scene) names.push_back(name);
    return names;
}

ContentTest::ContentTest() { NewWorld(); }

// The statics are reset before the new world exists, so nothing it sets up is wiped, and content
// is registered last because it needs the world.
void ContentTest::NewWorld(std::uint64_t seed) {
    ResetProcessState();
    GameTest::NewWorld(seed);
    content::register_content(*w);
}

// Language, touch and coins are set before the boot scene loads, so start-up code already sees
// them.
void ContentTest::Boot(const char* language, int coins, bool touch) {
    engine::device::of(*w).set_language_code(language);
    engine::device::of(*w).set_touch(touch);
    engine::preferences::of(*w).set_int("Money", coins);
    ASSERT_TRUE(w->load_scene_now(content::boot_scene));
    Run(2.0f);
    ASSERT_EQ(w->active_scene_name(), content::hub_scene);
    ASSERT_TRUE(engine::ui::click_by_name(*w, "MenuMainButton"));
    Run(1.5f);
    ASSERT_EQ(w->active_scene_name(), "MenuMain");
}

// Layout is brought up to date first, so the rectangle fits the current screen size. An unknown
// name gives an empty rectangle, which Tap and Drag reject by its width.
engine::ui::rect ContentTest::ScreenRect(const std::string& name) {
    engine::ui::update_layout(*w, engine::input_state::of(*w).screen_size());
    engine::object* o = w->find(name);
    auto* rt = o ? o->get_component<engine::ui::rect_transform>() : nullptr;
    return rt ? rt->screen_rect() : engine::ui::rect{};
}

void ContentTest::Tap(const std::string& name) {
    const engine::ui::rect r = ScreenRect(name);
    ASSERT_GT(r.width(), 0) << name << " is not on screen";
    engine::input_state& in = engine::input_state::of(*w);
    in.set_mouse_position(r.center());
    in.mouse_button_down(0);
    Step();
    in.mouse_button_up(0);
    Step();
}

void ContentTest::Press(int key) {
    engine::input_state& in = engine::input_state::of(*w);
    in.key_down(static_cast<engine::key_code>(key));
    Step();
    in.key_up(static_cast<engine::key_code>(key));
    Step();
}

void ContentTest::Drag(const std::string& name, float from, float to) {
    const engine::ui::rect r = ScreenRect(name);
    ASSERT_GT(r.width(), 0) << name << " is not on screen";
    // Maps 0 to the left edge and 1 to the right, at mid-height: on an element starting at x = 100
    // and 200 wide, 0.25 gives 150. Values outside that range are not clamped.
    auto at = [&](float t) { return engine::vec2{r.min.x + r.width() * t, r.center().y}; };
    engine::input_state& in = engine::input_state::of(*w);
    in.set_mouse_position(at(from));
    in.mouse_button_down(0);
    Step();
    in.set_mouse_position(at(to));
    Step();
    in.mouse_button_up(0);
    Step();
}

}  // namespace content_test
