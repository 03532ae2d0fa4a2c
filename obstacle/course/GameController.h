#pragma once
// The reset dialog of a level: opens and closes the confirm dialog, and on confirmation clears
// the level's stored step and time (its completion mark stays) and reloads the scene at the end
// of the frame, without the fader. Without a store on "SaveController" it only reloads.

#include "platform/core/world.h"

class SaveController;

class GameController : public engine::component {
public:
    engine::handle<engine::object> ConfirmResetSaveModal;
    engine::handle<SaveController> _saveController;

    void start() override;

    void ResetLevelChangeModalState(bool visibleState);
    void ResetLevelSave();
};
