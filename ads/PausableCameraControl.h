#pragma once
// Marks the camera control that the ads hub switches back on when the game resumes after an ad
// (the player's camera controller, on the object tagged "CameraControls"). The hub switches the
// component that carries this mark.

class PausableCameraControl {
public:
    virtual ~PausableCameraControl() = default;
};
