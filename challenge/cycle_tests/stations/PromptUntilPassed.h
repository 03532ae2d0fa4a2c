#pragma once
// A station's prompt that goes once the station is passed: after each frame's updates, `prompt`
// is switched off for good in the first frame `passed` (the station's success result) is shown.
// Until then it is left as the scene set it.

#include "platform/core/world.h"

class PromptUntilPassed : public engine::component {
public:
    engine::handle<engine::object> prompt;
    engine::handle<engine::object> passed;

    void late_update() override;

private:
    bool done_ = false;
};
