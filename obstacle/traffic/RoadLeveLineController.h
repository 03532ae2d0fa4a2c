#pragma once
// A car lane: parked cars are released one at a time, first parked first; a car that reaches the
// lane's end trigger is put back at `initPos`, stopped and parked at the end of the queue. The
// first release comes 0 to 3.5 s after the lane starts; each car driving through the activation
// trigger releases the next. A release that finds no parked car retries every second until one is.

#include <vector>

#include "platform/core/world.h"

class CarRoadLevel;

class RoadLeveLineController : public engine::component {
public:
    /// The lane's start (unset: cars are parked where they stand).
    engine::handle<engine::object> initPos;
    /// Parked cars in release order.
    std::vector<engine::handle<CarRoadLevel>> CarsInStart;

    void start() override;
    /// Releases the first parked car, or tries again in 1 s when none is parked.
    void StartNewCar();
    void OnCarInEnd(CarRoadLevel& car);
};
