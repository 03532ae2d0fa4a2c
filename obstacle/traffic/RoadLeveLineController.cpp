/*
 * Keeps a first-in, first-out queue of parked cars. OnCarInEnd fills it and StartNewCar empties
 * it, called by the start delay, the activation trigger or its own retry.
 */
#include "obstacle/traffic/RoadLeveLineController.h"

#include "obstacle/traffic/CarRoadLevel.h"

namespace {
constexpr float kFirstReleaseMax = 3.5f;
constexpr float kRetry = 1;
}  // namespace

void RoadLeveLineController::start() {
    invoke(&RoadLeveLineController::StartNewCar, random().range(0.0f, kFirstReleaseMax));
}

void RoadLeveLineController::StartNewCar() {
    // Cars destroyed while parked are dropped from the queue.
    while (!CarsInStart.empty() && !CarsInStart.front()) CarsInStart.erase(CarsInStart.begin());
    if (CarsInStart.empty()) {
        invoke(&RoadLeveLineController::StartNewCar, kRetry);
        return;
    }
    // The handle leaves the queue as the car starts, so a driving car cannot be released twice by
    // one entry.
    CarsInStart.front()->CanMove = true;
    CarsInStart.erase(CarsInStart.begin());
}

void RoadLeveLineController::OnCarInEnd(CarRoadLevel& car) {
    if (const engine::object* start = initPos.get()) car.transform().set_position(start->transform().position());
    car.CanMove = false;
    CarsInStart.emplace_back(car);
}
