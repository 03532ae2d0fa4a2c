#pragma once
// A component that also derives from pointer_listener hears a pointer press (mouse button or
// touch) on any collider of its own object. The input side turns the press into a ray through
// the camera and hands it to physics_world::pointer_down, which ray casts like pick() and calls
// on_pointer_down on every enabled pointer_listener of the hit collider's object.

namespace engine {

class pointer_listener {
public:
    virtual ~pointer_listener() = default;
    virtual void on_pointer_down() {}
};

}  // namespace engine
