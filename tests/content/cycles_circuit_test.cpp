// The whole cycle-test circuit played in the built scene, in a landscape and a portrait window:
// the contestant turns towards each beacon and walks to it with W, plays the five stations with
// the pointer (the memory buttons he was shown, the bars stopped in the green, forty taps on the
// envelope, the numbers 5 to 1 twice), walks through the finish and wins when the time is up.
// All the while no text on screen (the labels of the screen canvases, the signs in the world)
// lies on another one or runs off the screen; nor on the guard's screen, while he watches.

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "challenge/cycle_tests/stations/EnvelopeFlipGameController.h"
#include "challenge/cycle_tests/stations/EnvelopeGameController.h"
#include "challenge/cycle_tests/stations/OrderNumberGameController.h"
#include "challenge/cycle_tests/stations/PurpleGameButtonsController.h"
#include "challenge/cycle_tests/stations/SliderStation.h"
#include "challenge/cycle_tests/stations/StoneGameController.h"
#include "platform/input/input_state.h"
#include "platform/physics/scene_presses.h"
#include "platform/render/camera.h"
#include "platform/render/font_atlas.h"
#include "platform/render/world_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "player/CameraController.h"
#include "player/Player.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::ui::rect;
using engine::vec2;
using engine::vec3;

struct Shown {
    std::string path;
    std::string text;
    rect on;  // screen pixels
    bool onCanvas;
};

class CyclesCircuit : public ContentTest, public ::testing::WithParamInterface<vec2> {
protected:
    void SetUp() override {
        font = engine::font_atlas::shared_default();
        if (!font) GTEST_SKIP() << "no font to measure the texts with";
        screen = GetParam();
        Boot();
        engine::enable_scene_presses(*w);  // as the game does at start-up: presses reach the colliders
        engine::input_state::of(*w).set_screen_size(screen);
    }
    void Load(bool guard) {
        Player::PlayerIsSecurity = guard;
        ASSERT_TRUE(w->load_scene_now("CyclesTests"));
        level = w->find_component<CycleTestLevelController>();
        ASSERT_NE(level, nullptr);
    }

    // One frame, then every text on screen against every other.
    void Frame() {
        Step();
        const std::vector<Shown> texts = TextsOnScreen();
        const rect whole{{0, 0}, screen};
        for (const Shown& t : texts)
            if (t.onCanvas && t.on.intersect(whole) != t.on && overlaps.insert(t.path + " clipped").second)
                ADD_FAILURE() << t.path << " '" << t.text << "' runs off the screen at " << 72 - level->_levelTimer << " s";
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const rect both = texts[i].on.intersect(texts[j].on);
                if (both.width() < 1 || both.height() < 1) continue;
                if (overlaps.insert(texts[i].path + " on " + texts[j].path).second)
                    ADD_FAILURE() << texts[i].path << " '" << texts[i].text << "' on " << texts[j].path << " '"
                                  << texts[j].text << "' at " << 72 - level->_levelTimer << " s";
            }
    }
    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) Frame();
    }
    bool FramesUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    std::vector<Shown> TextsOnScreen() {
        std::vector<Shown> out;
        engine::ui::update_layout(*w, screen);
        for (engine::ui::text* t : w->find_components<engine::ui::text>()) {
            const engine::ui::canvas* c = engine::ui::canvas::of(t->object());
            auto* rt = t->object().get_component<engine::ui::rect_transform>();
            if (!t->is_active_and_enabled() || t->get().empty() || t->drawn_color().a < 0.05f || !c || c->world_space() || !rt)
                continue;
            const auto glyphs = t->glyphs(*font, rt->resolve());
            if (glyphs.empty()) continue;
            rect r = glyphs.front().area;
            for (const auto& g : glyphs) r = {glm::min(r.min, g.area.min), glm::max(r.max, g.area.max)};
            out.push_back({t->object().path(), t->get(), {r.min * c->scale_factor(), r.max * c->scale_factor()}, true});
        }
        const engine::camera* cam = engine::camera::current(*w);
        if (!cam) return out;
        const engine::quat facing = cam->object().transform().rotation();
        const rect whole{{0, 0}, screen};
        for (engine::world_text* t : w->find_components<engine::world_text>()) {
            // The numbers on the contestants' shirts are part of the figures, which hide them
            // whenever they are turned away or behind someone; they are not signs.
            if (!t->is_active_and_enabled() || t->text().empty() || t->object().root().tag() == "Bot") continue;
            const auto& tr = t->object().transform();
            const engine::mat4 model =
                t->face_camera() ? glm::translate(engine::mat4(1.0f), tr.position()) * glm::mat4_cast(facing) *
                                       glm::scale(engine::mat4(1.0f), tr.lossy_scale())
                                 : tr.local_to_world();
            const vec2 half = t->layout(*font).size * 0.5f * t->size();
            rect r{vec2{1e9f}, vec2{-1e9f}};
            bool inFront = true;
            for (vec2 corner : {vec2{-half.x, -half.y}, vec2{half.x, -half.y}, vec2{half.x, half.y}, vec2{-half.x, half.y}}) {
                const vec3 p = cam->world_to_screen_point(vec3(model * engine::vec4(corner, 0, 1)),
                                                          static_cast<int>(screen.x), static_cast<int>(screen.y));
                inFront = inFront && p.z > cam->near_clip();
                r = {glm::min(r.min, vec2(p)), glm::max(r.max, vec2(p))};
            }
            r = r.intersect(whole);
            if (inFront && r.width() > 0 && r.height() > 0) out.push_back({t->object().path(), t->text(), r, false});
        }
        return out;
    }

    // Presses and releases the left button at a pixel (origin bottom-left).
    void Click(vec2 at) {
        engine::input_state& in = engine::input_state::of(*w);
        in.set_mouse_position(at);
        in.mouse_button_down(0);
        Frame();
        in.mouse_button_up(0);
        Frame();
    }
    vec2 OnScreen(const engine::object& o) {
        const vec3 p = engine::camera::current(*w)->world_to_screen_point(
            o.transform().position(), static_cast<int>(screen.x), static_cast<int>(screen.y));
        return {p.x, p.y};
    }

    // Turns the view towards the open trigger and walks with W until it has fired.
    void WalkThrough(const engine::handle<engine::object>& trigger) {
        engine::object* t = trigger.get();
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return t->active_self(); }, 5)) << t->name() << " never opened";
        engine::object* player = w->find_with_tag("Player");
        ASSERT_NE(player, nullptr);
        auto* look = player->get_component_in_children<CameraController>(true);  // off while frozen
        ASSERT_NE(look, nullptr);
        engine::input_state& in = engine::input_state::of(*w);
        in.key_down(engine::key_code::w);
        const bool entered = FramesUntil(
            [&] {
                const vec3 to = t->transform().position() - player->transform().position();
                const engine::object* root = look->object().parent();
                const vec3 local = glm::inverse(root->transform().rotation()) * to;
                look->SetRotationAngles(look->currentXAngle, std::atan2(local.x, local.z) * 180.0f / 3.14159265f);
                return !t->active_self();
            },
            20);
        in.key_up(engine::key_code::w);
        Frame();
        ASSERT_TRUE(entered) << "never got into " << t->name();
    }

    void PlayMemory() {
        auto* memory = w->find_component<PurpleGameButtonsController>();
        ASSERT_NE(memory, nullptr);
        const engine::object* panel = memory->object().find_child("PlayerPanel");
        ASSERT_NE(panel, nullptr);
        while (memory->object().active_self()) {
            // Wait for the sequence to be shown, then press it back.
            ASSERT_TRUE(FramesUntil([&] { return !memory->GenerateCombinantionActive; }, 10));
            const std::vector<std::int32_t> shown = memory->NumbersCombinations;
            for (std::int32_t n : shown) {
                const engine::object* button = panel->find_child("Press" + std::to_string(n));
                ASSERT_NE(button, nullptr);
                Click(OnScreen(*button));
            }
            Frame();
        }
    }

    void PlaySlider(SliderStation& station) {
        ASSERT_TRUE(FramesUntil([&] { return station.sliderActive; }, 3));
        const auto width = [&] { return station.bar->size().x; };
        ASSERT_TRUE(FramesUntil([&] { return width() > 335 && width() < 385; }, 5)) << "the bar never got green";
        Click(screen * 0.5f);
        ASSERT_TRUE(station.SuccessDropAnim->active_self()) << "stopped at " << width();
        // Passed: the station's prompt goes and leaves the result alone.
        for (const Shown& t : TextsOnScreen()) EXPECT_EQ(t.path.find("Prompt"), std::string::npos) << t.path;
    }

    void PlayClicker() {
        auto* clicker = w->find_component<EnvelopeGameController>();
        ASSERT_NE(clicker, nullptr);
        const engine::object* envelope = clicker->object().find_child("Envelope");
        ASSERT_NE(envelope, nullptr);
        for (int i = 0; i < 40 && clicker->object().active_self(); ++i) Click(OnScreen(*envelope));
        Frame();
        EXPECT_FALSE(clicker->object().active_self()) << clicker->needClicks << " taps still needed";
    }

    void PlayNumbers() {
        auto* numbers = w->find_component<OrderNumberGameController>();
        ASSERT_NE(numbers, nullptr);
        for (int run = 0; run < 2; ++run)
            for (int n = 5; n >= 1; --n) {
                const rect r = ScreenRect("Number" + std::to_string(n));
                ASSERT_GT(r.width(), 0);
                Click(r.center());
            }
        Frame();
        EXPECT_FALSE(numbers->object().active_self()) << numbers->completedLevels << " runs done";
    }

    const engine::font_atlas* font = nullptr;
    vec2 screen{0};
    CycleTestLevelController* level = nullptr;
    std::set<std::string> overlaps;
};

TEST_P(CyclesCircuit, APlayerWalksAllFiveStationsToTheWinAndNoTextCoversAnother) {
    ASSERT_NO_FATAL_FAILURE(Load(false));
    Frames(4.0f);  // the intro plays over the first seconds

    ASSERT_NO_FATAL_FAILURE(WalkThrough(level->TriggerTest1));
    ASSERT_NO_FATAL_FAILURE(PlayMemory());
    ASSERT_NO_FATAL_FAILURE(WalkThrough(level->TriggerTest2));
    ASSERT_NO_FATAL_FAILURE(PlaySlider(*w->find_component<StoneGameController>()));
    ASSERT_NO_FATAL_FAILURE(WalkThrough(level->TriggerTest3));
    ASSERT_NO_FATAL_FAILURE(PlayClicker());
    ASSERT_NO_FATAL_FAILURE(WalkThrough(level->TriggerTest4));
    ASSERT_NO_FATAL_FAILURE(PlayNumbers());
    ASSERT_NO_FATAL_FAILURE(WalkThrough(level->TriggerTest5));
    ASSERT_NO_FATAL_FAILURE(PlaySlider(*w->find_component<EnvelopeFlipGameController>()));
    ASSERT_NO_FATAL_FAILURE(WalkThrough(level->FinalTrigger));
    ASSERT_TRUE(level->PlayerCompletedLevel);
    // A quick player has time to spare; a slower one still gets there.
    EXPECT_GT(level->_levelTimer, 15) << "finished " << 72 - level->_levelTimer << " s in";

    Player* player = w->find_with_tag("Player")->get_component<Player>();
    ASSERT_TRUE(FramesUntil([&] { return player->PlayerWin || player->PlayerDie; }, level->_levelTimer + 4));
    EXPECT_TRUE(player->PlayerWin);
    Frames(1.0f);  // the win panel
}

// The guard watches from his tower to the end and past it, while the kill order fills.
TEST_P(CyclesCircuit, TheGuardsTextsKeepApartToTheEnd) {
    ASSERT_NO_FATAL_FAILURE(Load(true));
    ASSERT_TRUE(FramesUntil([&] { return level->timerEnd; }, 75));
    Frames(3.0f);
    EXPECT_FALSE(level->failedBots.empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, CyclesCircuit, ::testing::Values(vec2{1280, 720}, vec2{720, 1280}),
                         [](const auto& info) { return info.param.x > info.param.y ? "Landscape" : "Portrait"; });

}  // namespace
}  // namespace content_test
