#pragma once
// Keeps the yard's signs from running under the texts on screen: after each frame's updates, a
// sign (a world text) is drawn only while its rectangle on screen, seen by the camera that
// renders, meets no visible label of a screen canvas, box or glyphs (the timer, the circuit
// hint, a station's prompt...) nor any of the world texts in `over` (the intro's title). A sign
// behind the camera is left as it is. Without a rendering camera every sign shows.

#include <vector>

#include "platform/core/world.h"
#include "platform/render/world_text.h"

class SignsClearOfScreenTexts : public engine::component {
public:
    std::vector<engine::handle<engine::world_text>> signs;
    std::vector<engine::handle<engine::world_text>> over;

    void late_update() override;
};
