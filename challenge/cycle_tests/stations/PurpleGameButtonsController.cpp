/*
 * Runs a show-and-repeat game around two lists: GenerateCombination fills the drawn one while
 * presses are locked out, and OnPressButton fills the player's one, a number at a time, as long as
 * each matches. Equal lengths mean the sequence is repeated, which updates the lamps and starts
 * the next drawing. When the completed count reaches the number of example lamps, EndGame hands
 * control back to the level and the avatar.
 */
#include "challenge/cycle_tests/stations/PurpleGameButtonsController.h"

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "challenge/cycle_tests/stations/PurpleGameButtonsPlayer.h"
#include "shell/DemoMenu.h"

namespace {
constexpr float kLeadIn = 1.0f;
constexpr float kBetweenDraws = 0.7f;
constexpr int kButtonCount = 9;
}  // namespace

void PurpleGameButtonsController::start() {
    _demoMenu = world().find_component<DemoMenu>();
    avatar = world().find("Player");
    if (const engine::object* o = world().find("CycleTestLevelController"))
        cycleTestLevelController = o->get_component<CycleTestLevelController>();
    StartGame();
}

void PurpleGameButtonsController::StartGame() {
    if (engine::object* a = avatar.get()) a->set_active(false);
    start_routine(GenerateCombination());
    SetLamps();
}

engine::routine PurpleGameButtonsController::GenerateCombination() {
    GenerateCombinantionActive = true;
    co_await engine::wait_seconds{kLeadIn};
    for (const auto& b : ButtonsForShowCombinations)
        if (PurpleGameButtonsPlayer* button = b.get()) button->ShowPressEffect();
    co_await engine::wait_seconds{kLeadIn};
    // Cleared together, so that presses kept from the last sequence are not matched against the
    // new one.
    NumbersCombinations = {};
    NumbersCombinationsFromPlayer = {};
    for (std::int32_t i = 0; i < currentLevel; ++i) {
        // The wait falls between draws only: with three draws the showing lasts 1 + 1 + 2 x 0.7 =
        // 3.4 s.
        if (i > 0) co_await engine::wait_seconds{kBetweenDraws};
        // Draws are independent, so a button can come twice in one sequence.
        const int index = random().range(0, kButtonCount);
        if (index < static_cast<int>(ButtonsForShowCombinations.size()))
            if (PurpleGameButtonsPlayer* button = ButtonsForShowCombinations[static_cast<std::size_t>(index)].get())
                button->ShowPressEffect();
        Play(PressSound);
        // Recorded even when the display has no button at this index, so the sequence keeps its
        // full length.
        NumbersCombinations.push_back(index);
    }
    GenerateCombinantionActive = false;
}

void PurpleGameButtonsController::SetLamp(engine::mesh_renderer* lamp, std::size_t index) const {
    if (!lamp) return;
    std::vector<engine::material_ptr> list = lamp->shared_materials();
    if (list.size() < 2) {
        engine::logf("PurpleGameButtonsController: lamp ", lamp->object().name(), " needs two materials");
        return;
    }
    // Only the second slot changes; the copied list keeps the others. With one sequence completed,
    // index 0 is lit and index 1 is not.
    list[1] = static_cast<std::int32_t>(index) < completedLevelsCount ? LampActiveMaterial : LampBasicMaterial;
    lamp->set_materials(std::move(list));
}

void PurpleGameButtonsController::SetLamps() {
    for (const auto* lamps : {&ExampleLamps, &PlayerLamps})
        for (std::size_t i = 0; i < lamps->size(); ++i) SetLamp((*lamps)[i].get(), i);
}

void PurpleGameButtonsController::OnPressButton(std::int32_t buttonNumber) {
    if (GenerateCombinantionActive) return;
    Play(PressSound);
    // The number of accepted presses is the place to compare: after one, the second entry is due.
    // A miss adds nothing, so the same entry stays due.
    const std::size_t next = NumbersCombinationsFromPlayer.size();
    // Nothing to compare with (no sequence drawn yet): the press counts for nothing.
    if (next >= NumbersCombinations.size()) return;
    if (buttonNumber != NumbersCombinations[next]) {
        Play(FailSound);
        return;
    }
    NumbersCombinationsFromPlayer.push_back(buttonNumber);
    if (NumbersCombinationsFromPlayer.size() < NumbersCombinations.size()) return;

    ++completedLevelsCount;
    Play(SuccessSound);
    SetLamps();
    start_routine(GenerateCombination());
    if (completedLevelsCount >= static_cast<std::int32_t>(ExampleLamps.size())) EndGame();
}

void PurpleGameButtonsController::EndGame() {
    CycleTestLevelController* level = cycleTestLevelController.get();
    if (level) level->setTriggerTest(2);
    if (engine::object* a = avatar.get()) a->set_active(true);
    object().set_active(false);
    if (level) Play(level->SuccessSound);
    if (DemoMenu* menu = _demoMenu.get()) menu->DisableForceShowCursor();
    engine::log("PurpleGameButtonsController: station passed");
}

void PurpleGameButtonsController::Play(const engine::handle<engine::audio_source>& sound) const {
    if (engine::audio_source* s = sound.get()) s->play();
}
