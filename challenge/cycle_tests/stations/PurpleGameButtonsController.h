#pragma once
// Station 1, the memory buttons, on the station object "PurpleGameButtonsController". The
// display panel flashes a sequence of `currentLevel` (3) of its nine buttons; the player repeats
// it on his own panel. Each repeated sequence lights one more lamp on both sides and a new
// sequence follows; after as many sequences as `ExampleLamps` has entries the station opens
// trigger 2, shows the avatar again, switches itself off and releases the forced cursor.
//
// Presses are ignored while a sequence is shown (`GenerateCombinantionActive`). A wrong press
// only plays `FailSound`; the presses accepted so far stay. Missing buttons, lamps, sounds or
// scene objects skip the steps that use them; a lamp with fewer than two materials is left as it is.

#include <cstdint>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

class CycleTestLevelController;
class DemoMenu;
class PurpleGameButtonsPlayer;

class PurpleGameButtonsController : public engine::component {
public:
    /// A button's first material at rest and while it flashes. Set in the scene.
    engine::material_ptr BasicMaterial;
    engine::material_ptr ClickedMaterial;
    /// The display buttons by index 0 to 8 (the draw covers 0 to 8). Set in the scene.
    std::vector<engine::handle<PurpleGameButtonsPlayer>> ButtonsForShowCombinations;
    /// The sequence shown: display-button indexes. A new list with each sequence.
    std::vector<std::int32_t> NumbersCombinations;
    /// The player's accepted presses for the current sequence.
    std::vector<std::int32_t> NumbersCombinationsFromPlayer;
    /// Length of a sequence.
    std::int32_t currentLevel = 3;
    /// Sequences repeated so far.
    std::int32_t completedLevelsCount = 0;
    /// A sequence is being shown: presses are ignored.
    bool GenerateCombinantionActive = true;
    /// A lamp's second material when off and when lit. Set in the scene.
    engine::material_ptr LampBasicMaterial;
    engine::material_ptr LampActiveMaterial;
    /// The lamps of the two panels, lit in step; ExampleLamps' length is the number of sequences.
    std::vector<engine::handle<engine::mesh_renderer>> ExampleLamps;
    std::vector<engine::handle<engine::mesh_renderer>> PlayerLamps;
    engine::handle<engine::audio_source> FailSound;
    engine::handle<engine::audio_source> SuccessSound;
    engine::handle<engine::audio_source> PressSound;
    /// The controller on "CycleTestLevelController", the avatar (the active "Player") and the
    /// first active DemoMenu, taken at the start.
    engine::handle<CycleTestLevelController> cycleTestLevelController;
    engine::handle<engine::object> avatar;
    engine::handle<DemoMenu> _demoMenu;

    void start() override;

    /// Hides the avatar, starts the first sequence and sets the lamps.
    void StartGame();
    /// Shows a new sequence: lock, 1 s, every display button flashes, 1 s, then the three
    /// draws 0.7 s apart; unlocks at the last draw.
    engine::routine GenerateCombination();
    /// Lamp i of each list is lit when i < completedLevelsCount.
    void SetLamps();
    /// A press of the player's button with this number.
    void OnPressButton(std::int32_t buttonNumber);
    /// Opens trigger 2 and closes the station.
    void EndGame();

private:
    void Play(const engine::handle<engine::audio_source>& sound) const;
    void SetLamp(engine::mesh_renderer* lamp, std::size_t index) const;
};
