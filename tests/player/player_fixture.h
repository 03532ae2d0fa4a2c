#pragma once
// Shared fixture of the player tests: a seeded headless world with physics, static blocks, and a
// player character built as the levels build it (capsule body, mover, walker, animation, audio and
// Player components, an animator below the model root) but with scripted input readers, so a test
// sets the axes, the jump key and the look input directly.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "tests/support/game_test.h"
#include "tests/support/process_state.h"
#include "platform/kit/camera_input.h"
#include "platform/kit/character_input.h"

class AdvancedWalkerController;
class AnimationControl;
class AudioControl;
class Player;
namespace engine {
class mover;
class rigid_body;
}  // namespace engine

namespace player_test {

/// The headless frame: physics runs its fixed 0.02 s steps, one or two a frame.
inline constexpr float kFrame = 1.0f / 30.0f;

struct ScriptedInput : engine::character_input {
    float horizontal = 0, vertical = 0;
    bool jump = false;
    float horizontal_movement_input() const override { return horizontal; }
    float vertical_movement_input() const override { return vertical; }
    bool is_jump_key_pressed() const override { return jump; }
};

struct ScriptedLook : engine::camera_input {
    float horizontal = 0, vertical = 0;
    float horizontal_camera_input() const override { return horizontal; }
    float vertical_camera_input() const override { return vertical; }
};

/// The parts of a test character.
struct Character {
    engine::object* root = nullptr;
    AdvancedWalkerController* walker = nullptr;
    ScriptedInput* input = nullptr;
    Player* player = nullptr;
    AnimationControl* animation = nullptr;
    AudioControl* audio = nullptr;
    engine::animator* animator = nullptr;
    engine::mover* mover = nullptr;
    engine::rigid_body* body = nullptr;
    /// "CameraRoot/Camera": looks along the root's +Z from head height.
    engine::object* camera = nullptr;
};

using test_support::ResetProcessState;

/// An audible clip 2 s long.
engine::audio_clip_ptr TestClip(const std::string& name = "tone");

class PlayerFixture : public test_support::GameTest {
protected:
    PlayerFixture();

    engine::world& World() { return *w; }
    /// A static box with a collider, on `layer`.
    engine::object& Block(const std::string& name, engine::vec3 center, engine::vec3 size, int layer = 0);
    /// An 80 x 80 floor with its top at y = 0.
    engine::object& Floor();
    /// A character 1.9 high with its feet at `feet`, facing +Z. The animator has no state machine
    /// unless `controller` is given (with the humanoid figure), so the triggers fired on it stay
    /// set for the test to read.
    Character MakeCharacter(engine::vec3 feet = engine::vec3{0}, engine::controller_ptr controller = nullptr);

    void Seconds(float s) { Run(s); }
};

}  // namespace player_test
