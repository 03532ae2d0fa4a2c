/*
 * Turns trigger entries into calls on the lane: one volume asks for the next car, the other hands
 * back the car that arrived.
 */
#include "obstacle/traffic/RoadLaneTriggers.h"

#include "obstacle/traffic/CarRoadLevel.h"
#include "obstacle/traffic/RoadLeveLineController.h"
#include "platform/physics/collider.h"

namespace {
constexpr const char* kCarName = "RoadLevelCar";

// Looks at the direct parent only, so a trigger nested deeper finds no lane. Both triggers do this
// once, in start.
RoadLeveLineController* LaneOf(const engine::object& trigger) {
    const engine::object* parent = trigger.parent();
    return parent ? parent->get_component<RoadLeveLineController>() : nullptr;
}
}  // namespace

void ActivateCarTriggerRoadLevel::start() { RoadLeveLineController = LaneOf(object()); }

void ActivateCarTriggerRoadLevel::on_trigger_enter(engine::collider& other) {
    if (other.object().name() != kCarName) return;
    if (::RoadLeveLineController* lane = RoadLeveLineController.get()) lane->StartNewCar();
}

void CarInEndTriggerRoadLevel::start() { RoadLeveLineController = LaneOf(object()); }

void CarInEndTriggerRoadLevel::on_trigger_enter(engine::collider& other) {
    if (other.object().name() != kCarName) return;
    ::RoadLeveLineController* lane = RoadLeveLineController.get();
    CarRoadLevel* car = other.object().get_component<CarRoadLevel>();
    // The name alone is not enough here, since parking needs the car component itself.
    if (lane && car) lane->OnCarInEnd(*car);
}
