/*
 * Plays short scripts through the runner in a headless world and checks on which frame components,
 * systems, buttons and the loop see each event. The fixture owns the world, a probe that stores
 * frame numbers and a button that counts clicks. A test attaches script text, runs some frames and
 * compares the recorded frames with the due times. Calls to Run add up, as they all step the same
 * world. The last two tests drive run_headless without a script, for its limits and its input
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/headless_loop.h"
#include "app/script_runner.h"
#include "platform/input/input_state.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/button.h"

namespace {

using engine::key_code;

// Records, per frame, what a component sees of the input in its update.
struct InputProbe : engine::component {
    // Down and up are recorded on the frame of the change, wHeld on each frame the key is held, so
    // its size is the length of the hold.
    std::vector<long> wDown, wUp, wHeld, mouseDown;
    void update() override {
        auto& in = engine::input_state::of(world());
        const long f = time().frame_count();
        if (in.get_key_down(key_code::w)) wDown.push_back(f);
        if (in.get_key_up(key_code::w)) wUp.push_back(f);
        if (in.get_key(key_code::w)) wHeld.push_back(f);
        if (in.get_mouse_button_down(0)) mouseDown.push_back(f);
    }
};

struct ScriptRunnerTest : ::testing::Test {
    engine::world w{1};
    // Built from w, so w has to stay declared above it.
    InputProbe& probe = w.create_object("Probe").add_component<InputProbe>();
    int playClicks = 0;

    ScriptRunnerTest() {
        auto& b = w.create_object("Play").add_component<engine::ui::button>();
        b.on_click.add([this] { ++playClicks; });
    }

    // A parse error is only an EXPECT, because ASSERT cannot be used in a function that returns a
    // value. The runner is attached either way.
    app::script_runner& Attach(const std::string& text) {
        auto parsed = app::parse_script(text, "test.txt");
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        return app::script_runner::attach(w, std::move(parsed.value));
    }
    // Without a runner the callback returns false, so a quit event would not end the run; pass the
    // runner to test quitting.
    app::loop_end Run(long frames, const app::script_runner* runner = nullptr) {
        return app::run_headless(w, {.frames = frames}, [runner] { return runner && runner->quit_requested(); });
    }
};

TEST_F(ScriptRunnerTest, KeysReachTheInputOnTheFrameTheyAreDue) {
    // The lines are out of time order: the press at 0.1 s plays before the release written above
    // it.
    Attach("at 0.5 key up W\nat 0.1 key down W\nat 0.1 mouse down 0\n");
    Run(20);
    // Frame n ends at n/30 s of unscaled time: 0.1 s is frame 3, 0.5 s is frame 15.
    EXPECT_EQ(probe.wDown, (std::vector<long>{3}));
    EXPECT_EQ(probe.wUp, (std::vector<long>{15}));
    EXPECT_EQ(probe.mouseDown, (std::vector<long>{3}));
    // Held from frame 3 up to the release in frame 15, which no longer counts: 15 - 3 = 12 frames.
    ASSERT_EQ(probe.wHeld.size(), 12u);
    EXPECT_EQ(probe.wHeld.front(), 3);
    EXPECT_EQ(probe.wHeld.back(), 14);
}

// Every event time lies within the first one-second frame, so only the ordering rules spread the
// events over five frames.
TEST_F(ScriptRunnerTest, LongFramesKeepTheScriptsOrderAndGiveEachPressAFrameOfItsOwn) {
    // As a slow machine plays a settings drag: the click must open the panel before the press.
    Attach("at 0.1 click Play\nat 0.2 key down W\nat 0.3 mouse down 0\nat 0.35 mouse move 10 10\n"
           "at 0.4 mouse up 0\nat 0.5 mouse down 0\n");
    auto& in = engine::input_state::of(w);
    std::vector<int> clicksSeen;
    for (int frame = 1; frame <= 5; ++frame) {
        // The loop is written out by hand because run_headless steps 1/30 s. The order matters:
        // begin_frame drops the last frame's presses, feed adds the new ones, and step lets the
        // components see them.
        in.begin_frame();
        app::script_runner::feed(w, 1.0f);
        w.step(1.0f);
        clicksSeen.push_back(playClicks);
    }
    EXPECT_EQ(clicksSeen, (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(probe.wDown, (std::vector<long>{2})) << "the key waits for the click before it";
    // Press in frame 2, the drag in 3, the release in 4, the next press in 5.
    EXPECT_EQ(probe.mouseDown, (std::vector<long>{2, 5}));
}

// A frame system that reads the input in the input phase, as the UI's pointer events do.
struct InputPhaseProbe : engine::frame_system {
    std::vector<long> wDown, mouseDown;
    void input_phase(engine::world& w) override {
        auto& in = engine::input_state::of(w);
        if (in.get_key_down(key_code::w)) wDown.push_back(w.time().frame_count());
        if (in.get_mouse_button_down(0)) mouseDown.push_back(w.time().frame_count());
    }
};

TEST_F(ScriptRunnerTest, SystemsHookedInBeforeTheRunnerStillSeeItsInput) {
    InputPhaseProbe early;
    w.add_system(early);
    Attach("at 0.1 key down W\nat 0.1 mouse down 0\n");
    Run(5);
    // The probe lives on this test's stack and the world outlives it, so it is unhooked before it
    // goes.
    w.remove_system(early);
    EXPECT_EQ(early.wDown, (std::vector<long>{3}));
    EXPECT_EQ(early.mouseDown, (std::vector<long>{3}));
}

TEST_F(ScriptRunnerTest, ClickFiresTheButtonAndAMissingNameOnlyLogs) {
    auto& runner = Attach("at 0.2 click Missing\nat 0.2 click Play\nat 0.3 click Play\n");
    engine::log_capture log;
    // Five frames end at 5/30 = 0.167 s, short of 0.2 s. The next five reach 0.333 s, past both
    // clicks on Play.
    Run(5);
    EXPECT_EQ(playClicks, 0) << "nothing before 0.2 s";
    Run(5);
    EXPECT_EQ(playClicks, 2);
    EXPECT_TRUE(runner.finished());
    EXPECT_TRUE(log.contains("no active button named 'Missing'"));
    EXPECT_TRUE(log.contains("script:2: at 0.2 click Play"));
}

TEST_F(ScriptRunnerTest, PausedWorldStillGetsTheEvents) {
    // The script runs on unscaled time, so the events stay due on frame 3 and frame 6 although
    // game time stands still.
    w.time().set_time_scale(0);
    Attach("at 0.1 key down W\nat 0.2 click Play\n");
    Run(10);
    EXPECT_EQ(probe.wDown, (std::vector<long>{3}));
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(w.time().time(), 0.0f) << "the game stayed paused";
}

TEST_F(ScriptRunnerTest, WindowPixelsBecomeBottomLeftInputPixels) {
    auto& in = engine::input_state::of(w);
    // Script y counts down from the top and input y up from the bottom, so the height is needed
    // first: 600 - 20 = 580 for the mouse and 600 - 590 = 10 for the touch.
    in.set_screen_size({800, 600});
    Attach("at 0 mouse move 100 20\n"
           "at 0 mouse move 110 20\n"
           "at 0 touch down 3 10 590\n"
           "at 0.1 touch up 3\n");
    Run(1);
    EXPECT_EQ(in.mouse_position(), engine::vec2(110, 580));
    EXPECT_EQ(in.mouse_delta(), engine::vec2(110, 580)) << "script moves count as mouse motion";
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touches()[0].position, engine::vec2(10, 10));
    EXPECT_EQ(in.touches()[0].phase, engine::touch_phase::began);
    // Frames 2 and 3 reach 0.1 s. The touch is still listed in the frame it ends, and without
    // coordinates it keeps its last position.
    Run(2);
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touches()[0].phase, engine::touch_phase::ended) << "lifted where it was";
    EXPECT_EQ(in.touches()[0].position, engine::vec2(10, 10));
}

// Moves its object one unit a frame, so a dump shows which frame's end it saw.
struct Mover : engine::component {
    void update() override { transform().set_position(transform().position() + engine::vec3{1, 0, 0}); }
};

TEST_F(ScriptRunnerTest, DumpWritesTheStateAtTheEndOfItsFrameAndAFailureOnlyCounts) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "script_dump_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    w.create_object("Mover").add_component<Mover>();
    engine::log_capture log;
    // 0.1 s is the end of frame 3; the second dump's path is a folder, so it cannot be written.
    std::filesystem::create_directories(dir / "taken");
    auto& runner = Attach("at 0.1 dump " + (dir / "at 0.1.json").string() + "\n" +
                          "at 0.2 dump " + (dir / "taken").string() + "\n" +
                          "at 0.2 key down W\n");
    Run(10);
    EXPECT_TRUE(runner.finished());
    const auto text = engine::read_text_file(dir / "at 0.1.json");
    ASSERT_TRUE(text);
    const auto j = nlohmann::json::parse(*text);
    bool found = false;
    // The fixture's own objects are in the dump too, so the mover is looked up by path.
    for (const auto& o : j["objects"])
        if (o["path"] == "Mover") {
            found = true;
            EXPECT_EQ(o["position"][0], 3) << "moved by frames 1 to 3";
        }
    EXPECT_TRUE(found) << *text;
    EXPECT_EQ(runner.dump_failures(), 1);
    // 0.2 s is frame 6, the same frame as the dump that fails.
    EXPECT_EQ(probe.wDown, (std::vector<long>{6})) << "the script goes on after a failed dump";
    std::filesystem::remove_all(dir);
}

TEST_F(ScriptRunnerTest, QuitEndsTheLoopAfterItsFrame) {
    auto& runner = Attach("at 0.1 quit\nat 0.2 click Play\n");
    EXPECT_EQ(Run(100, &runner), app::loop_end::quit);
    // The frame that plays quit is finished, and the loop ends before frame 4, so the click at 0.2
    // s is never reached.
    EXPECT_EQ(w.time().frame_count(), 3);
    EXPECT_EQ(playClicks, 0);
}

TEST(HeadlessLoop, StopsAtTheFirstLimitReached) {
    engine::world w;
    EXPECT_EQ(app::run_headless(w, {.seconds = 3.0}, {}), app::loop_end::time_limit);
    EXPECT_EQ(w.time().frame_count(), 90);
    // Ten frames come before 3 s, which is 90 frames, so the frame limit wins and the count goes
    // from 90 to 100.
    EXPECT_EQ(app::run_headless(w, {.frames = 10, .seconds = 3.0}, {}), app::loop_end::frame_limit);
    EXPECT_EQ(w.time().frame_count(), 100) << "limits count from the call";
    EXPECT_EQ(app::run_headless(w, {.frames = 0}, {}), app::loop_end::frame_limit);
    EXPECT_EQ(w.time().frame_count(), 100);
    int asked = 0;
    // The callback is asked before each step: four times false gives four frames, and the fifth
    // answer ends the loop at 104.
    EXPECT_EQ(app::run_headless(w, {}, [&] { return ++asked > 4; }), app::loop_end::quit);
    EXPECT_EQ(w.time().frame_count(), 104);
}

TEST(HeadlessLoop, BeginsAnInputFrameBeforeEveryStep) {
    engine::world w;
    auto& in = engine::input_state::of(w);
    // Pressed before the loop starts, so the first begin_frame turns the fresh press into a plain
    // hold.
    in.key_down(key_code::e);
    app::run_headless(w, {.frames = 1}, {});
    EXPECT_FALSE(in.get_key_down(key_code::e));
    EXPECT_TRUE(in.get_key(key_code::e));
}

}  // namespace
