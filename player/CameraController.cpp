/*
 * Keeps the rig's orientation as two angles and rebuilds the local rotation from them, so the
 * transform is an output and not the source of truth after awake. The look step gathers input and
 * sensitivity and passes their product to RotateCamera, which smooths, integrates, clamps and
 * applies it. The RotateToward methods change the same angles, so they combine with user input.
 */
#include "player/CameraController.h"

#include <algorithm>
#include <cmath>

#include "platform/kit/camera_input.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "player/Player.h"
#include "player/TolmarCameraRotation.h"
#include "shell/SettingsController.h"

namespace {
constexpr const char* kSensitivityKey = "sensitivitySlider";

// Maps 350 to -10, so that a slightly raised rig is not taken for one far beyond the lower pitch
// limit.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
}  // namespace

void CameraController::awake() {
    cam = object().get_component<engine::camera>();
    if (!cam) cam = object().get_component_in_children<engine::camera>(true);
    cameraInput = object().get_component<engine::camera_input>();
    if (!cameraInput) engine::logf("No camera input script has been attached to this gameobject (", object().path(), ")");
    const engine::vec3 e = transform().local_euler_angles();
    currentXAngle = Signed(e.x);
    currentYAngle = Signed(e.y);
    // Zero input still clamps the starting pitch and fills the facing and up directions before
    // Setup runs.
    RotateCamera(0, 0);
    Setup();
    SettingsController = world().find_component<::SettingsController>(true);
}

// On false `out` is left untouched, so the caller must not use it.
bool CameraController::Sensitivity(float& out) const {
    if (const ::SettingsController* s = SettingsController.get()) {
        out = s->SensitivitySliderValue;
        return true;
    }
    engine::preferences& prefs = engine::preferences::of(world());
    if (!prefs.has_key(kSensitivityKey)) return false;
    out = prefs.get_float(kSensitivityKey);
    return true;
}

void CameraController::HandleCameraRotation() {
    const engine::camera_input* in = cameraInput.get();
    if (!in) return;
    float horizontal = 0, vertical = 0;
    if (Player::_isMobile) {
        if (const ::TolmarCameraRotation* touch = TolmarCameraRotation.get()) {
            horizontal = touch->delta.x;
            // Negated because positive pitch looks down, while an upward drag should look up.
            vertical = -touch->delta.y;
        }
    } else {
        horizontal = in->horizontal_camera_input();
        vertical = in->vertical_camera_input();
    }
    float s = 0;
    if (!Sensitivity(s)) return;
    RotateCamera(horizontal * s, vertical * s);
}

void CameraController::RotateCamera(float horizontalInput, float verticalInput) {
    const float dt = time().delta_time();
    if (smoothCameraRotation) {
        const float t = cameraSmoothingFactor * dt;
        oldHorizontalInput = engine::lerp(oldHorizontalInput, horizontalInput, t);
        oldVerticalInput = engine::lerp(oldVerticalInput, verticalInput, t);
    } else {
        oldHorizontalInput = horizontalInput;
        oldVerticalInput = verticalInput;
    }
    // An input of 1 at sensitivity 0.5, speed 250 and a 0.02 s frame turns by 2.5 degrees.
    currentXAngle += oldVerticalInput * cameraSpeed * dt;
    currentYAngle += oldHorizontalInput * cameraSpeed * dt;
    ClampPitch();
    UpdateRotation();
}

void CameraController::ClampPitch() {
    // Written so that a NaN angle does not survive the clamp.
    if (!(currentXAngle >= -upperVerticalLimit)) currentXAngle = -upperVerticalLimit;
    if (currentXAngle > lowerVerticalLimit) currentXAngle = lowerVerticalLimit;
}

void CameraController::UpdateRotation() {
    engine::transform& tr = transform();
    // The yaw is applied alone first, so the facing and up directions are sampled without pitch;
    // the full rotation must come last.
    tr.set_local_rotation(engine::euler(0, currentYAngle, 0));
    facingDirection = tr.forward();
    upwardsDirection = tr.up();
    tr.set_local_rotation(engine::euler(currentXAngle, currentYAngle, 0));
}

void CameraController::SetFOV(float fov) {
    if (engine::camera* c = cam.get()) c->set_field_of_view(fov);
}

// Takes the pitch as given; the limits apply at the next RotateCamera or RotateTowardDirection.
void CameraController::SetRotationAngles(float xAngle, float yAngle) {
    currentXAngle = xAngle;
    currentYAngle = yAngle;
    UpdateRotation();
}

void CameraController::RotateTowardPosition(engine::vec3 position, float lookSpeed) {
    RotateTowardDirection(position - transform().position(), lookSpeed);
}

void CameraController::RotateTowardDirection(engine::vec3 direction, float lookSpeed) {
    const engine::object* parent = object().parent();
    // The angles are local to the parent, so both directions are compared in its space.
    auto toParent = [parent](engine::vec3 v) {
        return parent ? parent->transform().inverse_transform_direction(v) : v;
    };
    const engine::vec3 f = toParent(transform().forward());
    const engine::vec3 d = toParent(engine::normalized(direction));
    const float pitch = engine::signed_angle({0, f.y, 1}, {0, d.y, 1}, engine::vec3_right);
    const float yaw = engine::signed_angle({f.x, 0, f.z}, {d.x, 0, d.z}, engine::vec3_up);
    engine::vec2 change{pitch, yaw};
    const float length = glm::length(change);
    // Written this way to leave on a NaN length as well as on zero, which would divide by zero
    // below.
    if (!(length > 0)) return;
    const float maxStep = lookSpeed * time().delta_time();
    // Both angles shrink by one factor, keeping the turn's direction: a change of (3, 4) with a
    // 1.8 degree step becomes (1.08, 1.44).
    if (length > maxStep) change *= maxStep / length;
    currentXAngle += change.x;
    currentYAngle += change.y;
    ClampPitch();
    UpdateRotation();
}
