/*
 * Builds the worlds that the shell tests run in and drives them frame by frame. A test usually
 * calls NewWorld(), registers and loads scenes made from the Add helpers, then clicks buttons and
 * lets the fade finish with ClickAndSettle(). The services are reached through their static
 * instances, which outlive a world, so NewWorld() has to clear that state between worlds. Settle()
 * and Fader() look the loader up afresh through its instance and cope with there being none.
 */
#include "tests/shell/shell_fixture.h"

#include "platform/ui/button.h"
#include "shell/ButtonsListenerFunc.h"
#include "shell/ContenieGameAfterRound.h"
#include "shell/GameControllerDravikGame.h"
#include "shell/Language.h"
#include "shell/LoadSceneByName.h"
#include "shell/MusicManager.h"
#include "shell/RestartButton.h"
#include "shell/SceneManagerCustom.h"
#include "shell/StartSingleGame.h"

namespace shell_test {

// Run by the menu and again by each level, so later scenes bring copies of services that are
// already live. `defaultLanguage` lets a test tell a copy's value from that of the live service.
void AddServices(engine::world& w, const std::string& defaultLanguage) {
    w.create_object("GameControllerDravikGame").add_component<GameControllerDravikGame>();
    engine::object& loader = w.create_object("SceneManager");
    // Sits on the same object as the loader, where Fader() looks for it, and is added first so
    // that the loader can find it from the start.
    loader.add_component<engine::animator>();
    loader.add_component<SceneManagerCustom>();
    w.create_object("Language").add_component<Language>().CurrentLanguage = defaultLanguage;
}

engine::object& AddButton(engine::world& w, const std::string& name) {
    engine::object& o = w.create_object(name);
    o.add_component<engine::ui::button>();
    return o;
}

// The single-level buttons are named after their level: "CookieGame" gives
// "SingleCookieGameButton". All levels are built alike, so tests tell them apart by scene name
// alone.
void RegisterRunScenes(engine::world& w) {
    w.register_scene("MenuMain", [](engine::world& s) {
        AddServices(s);
        AddButton(s, "StartNewGameButton").add_component<ButtonsListenerFunc>().isNewGame = true;
        AddButton(s, "StartNewGameSecurityButton").add_component<ButtonsListenerFunc>().isNewGameSecurity = true;
        for (const char* level : kLevels)
            AddButton(s, std::string("Single") + level + "Button").add_component<StartSingleGame>().MapName = level;
    });
    for (const char* level : kLevels)
        w.register_scene(level, [](engine::world& s) {
            AddServices(s, "tr");
            AddButton(s, "ContinueButton").add_component<ContenieGameAfterRound>();
            AddButton(s, "ExitButton").add_component<LoadSceneByName>().SceneName = "MenuMain";
            AddButton(s, "RestartButton").add_component<RestartButton>();
        });
}

engine::audio_clip_ptr TestClip(const std::string& name) {
    // One channel of 4410 equal, non-zero samples: enough for a source to be playing without an
    // audio file.
    return engine::audio_clip::make(name, 1, std::vector<float>(4410, 0.25f));
}

MusicManager& AddSoundController(engine::world& w) {
    engine::object& o = w.create_object("SoundController");
    auto& music = o.add_component<MusicManager>();
    auto add = [&](const char* name) {
        // Made as a child of the controller, because SoundSource() searches by name among its
        // children.
        return engine::handle<engine::audio_source>(w.create_object(name, &o).add_component<engine::audio_source>(TestClip(name)));
    };
    auto loop = add("Music");
    loop->loop = true;
    loop->play_on_awake = true;
    music.Musics = {loop};
    music.Sounds = {add("ClickSound")};
    music.FailSound = {add("FailSound"), add("FailSound2")};
    music.TeleportSound = add("TeleportSound");
    return music;
}

// Returns null if the controller, the child or its audio source is missing, so a caller that
// dereferences the result needs AddSoundController() first.
engine::audio_source* SoundSource(const engine::world& w, const std::string& name) {
    engine::object* controller = FindAny(w, "SoundController");
    engine::object* child = controller ? controller->find_child(name) : nullptr;
    return child ? child->get_component<engine::audio_source>() : nullptr;
}

engine::world& ShellTest::NewWorld(std::uint64_t seed) {
    // The old world goes before the reset, so nothing its components do while being destroyed can
    // leave traces in the cleared statics. The new world comes last and starts from the clean
    // state.
    w.reset();
    ResetProcessState();
    return GameTest::NewWorld(seed);
}

engine::animator* ShellTest::Fader() const {
    SceneManagerCustom* loader = SceneManagerCustom::InstanceSceneManagerCustom.get();
    return loader ? loader->object().get_component<engine::animator>() : nullptr;
}

// Checks before it steps, so it returns without running a frame when nothing is in transition.
// Running out of frames records a failure but does not stop the test.
void ShellTest::Settle(int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
        // Looked up on each pass, since a scene load in the previous step may have changed which
        // loader is live.
        SceneManagerCustom* loader = SceneManagerCustom::InstanceSceneManagerCustom.get();
        if (!loader || !loader->IsTransitionRunning()) return;
        Step();
    }
    ADD_FAILURE() << "a transition was still running after " << max_frames << " frames";
}

std::string ShellTest::ClickAndSettle(const std::string& name) {
    // A missing button is reported by name and the test goes on; the returned scene name is then
    // simply the current one.
    EXPECT_TRUE(engine::ui::click_by_name(*w, name)) << name;
    Settle();
    return w->active_scene_name();
}

}  // namespace shell_test
