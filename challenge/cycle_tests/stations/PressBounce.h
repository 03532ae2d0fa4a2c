#pragma once
// A short squash of a pressed object, so that every tap is felt: a press on its collider scales
// it to 1.12 x 0.8 x 1.12 of its scale at start for 0.08 s of scaled time; a press during the
// squash starts it again.

#include "platform/core/world.h"
#include "platform/physics/pointer_listener.h"

class PressBounce : public engine::component, public engine::pointer_listener {
public:
    void start() override;
    void on_pointer_down() override;
    void Rest();

private:
    engine::vec3 rest_{1};
};
