#pragma once
// Shared fixture of the shell tests: a seeded headless world, small stand-in scenes registered
// under the level names, and a reset of the process-wide statics around every test.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "tests/support/game_test.h"
#include "tests/support/process_state.h"

class MusicManager;

namespace shell_test {

inline constexpr float kFrame = 1.0f / 30.0f;
inline constexpr const char* kLevels[] = {"GreenRedLight", "CyclesTests", "CookieGame", "Rooms", "GlassesPlatforms"};

using test_support::CountNamed;
using test_support::FindAny;
using test_support::ResetProcessState;

/// The objects of the persistent services; in any scene after the first they are copies.
void AddServices(engine::world& w, const std::string& defaultLanguage = "en");
/// An object with a button.
engine::object& AddButton(engine::world& w, const std::string& name);

/// "MenuMain": the services, the two run buttons and one single-level button per level
/// ("Single<Level>Button"). Each level: copies of the services, "ContinueButton", "ExitButton"
/// (fade-loads "MenuMain") and "RestartButton".
void RegisterRunScenes(engine::world& w);


/// A short audible clip for test sources.
engine::audio_clip_ptr TestClip(const std::string& name = "tone");
/// "SoundController" with its music manager: one looping music source "Music" (plays on
/// awake), the effect "ClickSound", the fail sounds "FailSound" and "FailSound2", and
/// "TeleportSound", each on its own child.
MusicManager& AddSoundController(engine::world& w);
/// The source on the child `name` of "SoundController" (nullptr when none).
engine::audio_source* SoundSource(const engine::world& w, const std::string& name);

class ShellTest : public test_support::GameTest {
protected:
    /// A fresh world, with the process-wide statics reset.
    engine::world& NewWorld(std::uint64_t seed = 1);
    /// The live loader's fader.
    engine::animator* Fader() const;
    /// Clicks the button named `name`, then steps until every transition has finished.
    /// Returns the active scene.
    std::string ClickAndSettle(const std::string& name);
    /// Steps until no transition runs (at most `max_frames`).
    void Settle(int max_frames = 150);
};

}  // namespace shell_test
