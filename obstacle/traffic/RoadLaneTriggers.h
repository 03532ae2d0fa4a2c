#pragma once
// The two volumes of a car lane, children of the lane's object. A collider named "RoadLevelCar"
// entering the activation trigger releases the lane's next car; one entering the end trigger is
// parked again at the lane's start. Anything else passes through. Without a lane on the parent
// they do nothing.

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class RoadLeveLineController;

class ActivateCarTriggerRoadLevel : public engine::component, public engine::contact_listener {
public:
    engine::handle<::RoadLeveLineController> RoadLeveLineController;
    void start() override;
    void on_trigger_enter(engine::collider& other) override;
};

class CarInEndTriggerRoadLevel : public engine::component, public engine::contact_listener {
public:
    engine::handle<::RoadLeveLineController> RoadLeveLineController;
    void start() override;
    void on_trigger_enter(engine::collider& other) override;
};
