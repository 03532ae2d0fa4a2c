/*
 * Plays a level frame by frame and reads its outcome from the scene: a shown win panel or an
 * active leaderboard is a win, a shown restart panel or a change of scene is a loss. StartRun
 * builds the world and the hands that Play and TapAndWaitForScene work with, so it has to come
 * first.
 */
#include "tests/content/run/run_fixture.h"

#include "challenge/intro/BeginRoundCutScene.h"
#include "platform/physics/scene_presses.h"
#include "platform/storage/preferences.h"
#include "platform/ui/layout.h"
#include "shell/RoundEndBlock.h"

namespace run_test {

const char* ToString(LevelEnd end) {
    switch (end) {
        case LevelEnd::Won: return "won";
        case LevelEnd::Lost: return "lost";
        case LevelEnd::TimedOut: return "timed out";
    }
    return "?";
}

// A scene in which no BeginRoundCutScene is found counts as past its intro at once.
bool IntroOver(const engine::world& w) { return w.find_component<BeginRoundCutScene>() == nullptr; }

namespace {

bool PanelShown(const engine::world& w, const char* name) {
    for (RoundEndBlock* block : w.find_components<RoundEndBlock>(true))
        if (block->object().name() == name && block->Shown()) return true;
    return false;
}

}  // namespace

void RunTest::StartRun(std::uint64_t seed, const std::string& button) {
    NewWorld(seed);
    // Presses on things in the 3D view reach them, as in the game.
    engine::enable_scene_presses(*w);
    Boot();
    hands = std::make_unique<Hands>(*w);
    Tap(button);
    ASSERT_TRUE(RunUntil([this] { return w->active_scene_name() == "GreenRedLight"; }, 5))
        << "the start button loads the first level";
}

LevelEnd RunTest::Play(LevelDriver& driver, float max_seconds) {
    const std::string level = w->active_scene_name();
    // The limit is game time, counted in frames of kFrame; a limit of zero returns TimedOut
    // without running a frame.
    for (float t = 0; t < max_seconds; t += content_test::kFrame) {
        hands->BeginFrame();
        driver.Frame(*hands);
        // The driver's input goes in before the step, so this frame already acts on it and the
        // checks below see the result.
        Step();
        // A leaderboard that takes the win panel's place counts as the win.
        if (PanelShown(*w, "WinBlock")) return LevelEnd::Won;
        if (engine::object* board = w->find("Leaderboard"); board && board->active_in_hierarchy()) return LevelEnd::Won;
        if (PanelShown(*w, "RestartBlock")) return LevelEnd::Lost;
        // Checked last, so a win panel seen in the same frame still wins.
        if (w->active_scene_name() != level) return LevelEnd::Lost;
    }
    return LevelEnd::TimedOut;
}

std::string RunTest::TapAndWaitForScene(const std::string& button) {
    hands->BeginFrame();
    // Keys the driver still held when the level ended, such as W, would otherwise stay down into
    // the tap and the next scene.
    hands->ReleaseAll();
    const std::string level = w->active_scene_name();
    // The panel pops in over a third of a second.
    Run(0.5f);
    Tap(button);
    if (!RunUntil([&] { return w->active_scene_name() != level; }, 10)) return "";
    Step();
    return w->active_scene_name();
}

int RunTest::Score() { return engine::preferences::of(*w).get_int("score"); }

}  // namespace run_test
