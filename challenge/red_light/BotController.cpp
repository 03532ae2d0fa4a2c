/*
 * Steers one bot through the phases and handles its death. `FindTarget` picks a target,
 * `fixed_update` feeds it to the navigation agent during green light, and the level calls
 * `RedModeStart` at each red light to stop the bot or fail it. `DieBot`, reached from a rocket or
 * a guard's shot, ends all of this and asks the level to check for the win.
 */
#include "challenge/red_light/BotController.h"

#include <algorithm>

#include "challenge/bots/BotCommon.h"
#include "challenge/red_light/BatController.h"
#include "challenge/red_light/RedLightController.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "player/Player.h"

namespace {
constexpr float kFinishLineFrom = -12.0f, kFinishLineTo = 55.0f;
constexpr float kGuardModeSpeed = 3.0f;
constexpr float kSearchRadius = 20.0f, kGuardModeSearchRadius = 5.0f;
constexpr int kFailChanceInHundred = 10;  // rolls 0..9 fail
constexpr float kCorpseLife = 20.0f;
}  // namespace

void BotController::start() {
    RedLightController = world().find_component<::RedLightController>();
    agent = object().get_component<engine::nav_agent>();
    RandomForFinish = random().range(kFinishLineFrom, kFinishLineTo);
    // Has to be found before `FindTarget` runs; without a bat that method settles for the finish.
    BatController = object().get_component_in_children<::BatController>();
    FindTarget();
    _botCommon = object().get_component<BotCommon>();
    SetupBot();
}

void BotController::SetupBot() {
    if (!Player::PlayerIsSecurity) return;
    if (engine::nav_agent* a = agent.get()) a->set_speed(kGuardModeSpeed);
}

bool BotController::IsDead() const {
    const BotCommon* common = _botCommon.get();
    return DieBotVariable || (common && common->isDie);
}

void BotController::FindTarget() {
    // The fallback comes first, so every early return and an empty search leave the bot heading
    // for the finish.
    targetPosition = FinishObject;
    const ::BatController* bat = BatController.get();
    if (!bat) return;
    const float radius = Player::PlayerIsSecurity ? kGuardModeSearchRadius : kSearchRadius;
    const char* wanted = bat->RootForDamage ? "Player" : "BatPrefabTag";
    auto& physics = engine::physics_world::of(world());
    for (engine::collider* c : physics.overlap_sphere(transform().position(), radius)) {
        engine::object& o = c->object();
        if (o.is_destroying() || !o.compare_tag(wanted)) continue;
        // The sphere is centred on this bot and can contain its own collider; without this test a
        // bot tagged "Player" could chase itself.
        if (bat->RootForDamage && &o == &object()) continue;
        targetPosition = &o;
        return;
    }
}

void BotController::RunForFinish() { targetPosition = FinishObject; }

void BotController::fixed_update() {
    engine::nav_agent* a = agent.get();
    if (!a || !a->is_active_and_enabled() || IsDead()) return;
    const ::RedLightController* level = RedLightController.get();
    // Red light gives no new destination but does not stop the agent either, so a bot that failed
    // its roll keeps running to the last one.
    if (!level || level->StateGame != "GreenLight") return;
    const engine::object* target = targetPosition.get();
    // The target can vanish, for instance a pick-up cleared at green light. This step only chooses
    // a new one; movement follows from the next step.
    if (!target) {
        FindTarget();
        return;
    }
    // Undoes the stop made by `RedModeStart` in the last red phase.
    a->set_stopped(false);
    if (engine::animator* anim = BotAnimator.get()) anim->set_bool("RunBot", true);
    engine::vec3 destination = target->transform().position();
    if (target == FinishObject.get()) destination.z = RandomForFinish;
    a->set_destination(destination);
}

void BotController::RedModeStart() {
    if (IsDead()) return;
    ::RedLightController* level = RedLightController.get();
    if (level) {
        const auto& done = level->BotsCompletedLevel;
        const BotCommon* self = _botCommon.get();
        if (self && std::any_of(done.begin(), done.end(), [self](const auto& h) { return h.get() == self; })) return;
    }
    // The upper bound is exclusive: a roll of 9 fails and a roll of 10 stops, so one bot in ten
    // fails on average.
    if (random().range(0, 100) >= kFailChanceInHundred) {
        if (engine::animator* anim = BotAnimator.get()) anim->set_bool("RunBot", false);
        if (engine::nav_agent* a = agent.get()) a->set_stopped(true);
        return;
    }
    if (level) level->SpawnRocket(&object());
    if (BotCommon* common = _botCommon.get()) common->OnFailedBot();
}

void BotController::DieBot() {
    if (DieBotVariable) return;
    // Set before anything else, so `IsDead` is already true for whatever the steps below call.
    DieBotVariable = true;
    if (engine::nav_agent* a = agent.get()) a->set_enabled(false);
    if (auto* body = object().get_component<engine::rigid_body>()) {
        body->is_kinematic = true;
        body->use_gravity = false;
    }
    // As a trigger the corpse no longer blocks anyone, yet a rocket still recognises the bot by
    // this collider.
    if (auto* box = object().get_component<engine::box_collider>()) box->is_trigger = true;
    world().destroy(object(), kCorpseLife);
    set_enabled(false);
    if (engine::animator* anim = BotAnimator.get()) anim->set_trigger("DieBot");
    if (::RedLightController* level = RedLightController.get()) level->CheckCompletedLevelSecurity();
}
