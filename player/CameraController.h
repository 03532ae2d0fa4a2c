#pragma once
// Turns the player's camera rig with two angles: pitch (positive looks down) and yaw (positive
// turns right). Each frame it reads the look input (on a touch device the touch look area
// `TolmarCameraRotation`, on desktop the camera input reader on its own object), scales it by the
// look sensitivity and turns by input x `cameraSpeed` degrees per second. The pitch stays within
// [-upperVerticalLimit, lowerVerticalLimit]; the yaw is not limited.
//
// The sensitivity is the settings panel's `SensitivitySliderValue`; a scene without a settings
// panel uses the stored "sensitivitySlider" and, when none is stored, does not turn. Without a
// camera input reader on its object it does not turn either (logged when created). The angles
// start from the rig's orientation in the scene, taken into (-180, 180], so a rig tilted upward
// starts looking up.

#include "ads/PausableCameraControl.h"
#include "platform/core/world.h"

namespace engine {
class camera;
class camera_input;
}  // namespace engine
class SettingsController;
class TolmarCameraRotation;

class CameraController : public engine::component, public PausableCameraControl {
public:
    float currentXAngle = 0;
    float currentYAngle = 0;
    engine::handle<::SettingsController> SettingsController;
    float upperVerticalLimit = 60;
    float lowerVerticalLimit = 60;
    float oldHorizontalInput = 0;
    float oldVerticalInput = 0;
    float cameraSpeed = 250;
    bool smoothCameraRotation = false;
    float cameraSmoothingFactor = 25;
    engine::vec3 facingDirection{0, 0, 1};
    engine::vec3 upwardsDirection{0, 1, 0};
    engine::handle<engine::camera> cam;
    engine::handle<engine::camera_input> cameraInput;
    engine::handle<::TolmarCameraRotation> TolmarCameraRotation;

    virtual void Setup() {}
    /// One look step.
    virtual void HandleCameraRotation();

    void RotateCamera(float horizontalInput, float verticalInput);
    void UpdateRotation();
    void SetFOV(float fov);
    void SetRotationAngles(float xAngle, float yAngle);
    void RotateTowardPosition(engine::vec3 position, float lookSpeed);
    void RotateTowardDirection(engine::vec3 direction, float lookSpeed);
    engine::vec3 GetAimingDirection() const { return transform().forward(); }
    engine::vec3 GetStrafeDirection() const { return transform().right(); }
    float GetCurrentXAngle() const { return currentXAngle; }
    float GetCurrentYAngle() const { return currentYAngle; }
    engine::vec3 GetFacingDirection() const { return facingDirection; }
    engine::vec3 GetUpDirection() const { return upwardsDirection; }

    void awake() override;
    void update() override { HandleCameraRotation(); }

private:
    /// False when no sensitivity is known (no settings panel, nothing stored).
    bool Sensitivity(float& out) const;
    void ClampPitch();
};
