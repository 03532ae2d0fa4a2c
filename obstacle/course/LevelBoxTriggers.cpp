/*
 * Filters entries by tag and forwards them to the linked box; a repeated entry sets the same state
 * again.
 */
#include "obstacle/course/LevelBoxTriggers.h"

void ActivateLevelBoxTrigger::on_trigger_enter(engine::collider& other) {
    if (!other.object().compare_tag("Player")) return;
    // The leading :: is needed because the member LevelBox hides the class of that name.
    if (::LevelBox* box = LevelBox.get()) box->ActivateLevelBox();
}

void DisableLevelBoxWall::on_trigger_enter(engine::collider& other) {
    if (!other.object().compare_tag("Player")) return;
    if (::LevelBox* box = LevelBox.get()) box->DisableLevelBox();
}
