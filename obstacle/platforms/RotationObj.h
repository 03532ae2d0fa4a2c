#pragma once
// A turning obstacle: every physics step its pivot's local Euler angles grow by
// RotationDirection x RotateSpeed x the fixed step (not wrapped). The pivot defaults to its own object.

#include "platform/core/world.h"

class RotationObj : public engine::component {
public:
    engine::handle<engine::object> pivotPoint;
    /// Weights of the angle growth per axis.
    engine::vec3 RotationDirection{1, 0, 0};
    /// Degrees per second.
    float RotateSpeed = 90;
    /// Degrees, accumulated.
    engine::vec3 currentEulerAngles{0};

    void start() override;
    void fixed_update() override;
};
