#pragma once
// A car of a road lane (its collider's object is named "RoadLevelCar"). While `CanMove` it moves
// 0.3 units toward `targetPoint` once per rendered frame, after the frame's updates, whatever the
// frame time or time scale, and stays on the target once there. It is not turned.

#include "platform/core/world.h"

class CarRoadLevel : public engine::component {
public:
    engine::handle<engine::object> targetPoint;
    /// Driving; false until the lane releases the car.
    bool CanMove = false;

    void late_update() override;
};
