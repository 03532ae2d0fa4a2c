/*
 * Routes contacts to the player's failure or to a bot's removal, and offers the skip and reload
 * actions as separate calls.
 */
#include "obstacle/course/RestartOnTrigger.h"

#include "ads/AppodealAdsManager.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "shell/DemoMenu.h"

void RestartOnTrigger::OnPlayerCollision(engine::object& /*other*/) {
    // Both scene objects are looked up by name on each failure, so the hazard needs no start() and
    // holds no handles.
    engine::object* controls = world().find("DemoControls");
    if (DemoMenu* menu = controls ? controls->get_component<DemoMenu>() : nullptr)
        menu->RestartScene();
    else
        engine::log("RestartOnTrigger: no menu on \"DemoControls\"; the fail effect is skipped");
    if (engine::object* panel = world().find("RestartBlock"))
        if (auto* a = panel->get_component<engine::animator>()) a->set_trigger("BlockRestartView");
}

void RestartOnTrigger::RewardLevelSkip() {
    // The tag is static, shared by all hazards, and stays set until something overwrites it.
    AppodealAdsManager::RewardTag = AppodealAdsManager::SkipTag;
}

void RestartOnTrigger::NextLevel() { world().load_scene(world().active_scene_name()); }

void RestartOnTrigger::on_trigger_enter(engine::collider& other) {
    engine::object& o = other.object();
    if (o.compare_tag("Player")) OnPlayerCollision(o);
    if (o.compare_tag("Bot")) o.destroy();
}

// A bot that hits a solid hazard is not destroyed; only the trigger path does that.
void RestartOnTrigger::on_collision_enter(const engine::collision& c) {
    engine::object& o = c.other_object();
    if (o.compare_tag("Player")) OnPlayerCollision(o);
}
