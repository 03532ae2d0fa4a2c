/*
 * Passes one on/off value to both colliders, each checked separately.
 */
#include "obstacle/course/LevelBox.h"

void LevelBox::SetCollidersEnabled(bool on) {
    if (engine::collider* wall = LevelBoxCollider.get()) wall->set_enabled(on);
    if (engine::collider* trigger = ActivateLevelTrigger.get()) trigger->set_enabled(on);
}
