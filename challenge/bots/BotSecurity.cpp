/*
 * Plays one shot as a chain of delayed steps that share `toLookPos` and the victim handles.
 * InitShootToPoint stores the aim point and marks the guard busy, the delayed trigger starts the
 * animation, ShowMuzzleEffect kills the victim and ShootEnd clears everything for the next
 * request. late_update turns the guard for as long as the aim point is set. A victim must be
 * assigned before ShowMuzzleEffect runs and again for each shot, because ShootEnd empties both
 * handles.
 */
#include "challenge/bots/BotSecurity.h"

#include "challenge/bots/BotCommon.h"
// Only the inline OnDie of the cycle-test bot is used, so this library need not link that level.
#include "player/PlayerBasic.h"

namespace {
constexpr float kMaxShotDelay = 2.0f;
constexpr float kMinShotPitch = 0.9f, kMaxShotPitch = 1.1f;
}  // namespace

void BotSecurity::start() {
    if (engine::object* child = object().find_child("shootSound"))
        ShootSound = child->get_component<engine::audio_source>();
    _animator = object().get_component_in_children<engine::animator>();
    MuzzleEffect = object().get_component_in_children<engine::particle_system>();
    InitEulers = transform().euler_angles();
    if (auto* contestant = world().find_component<PlayerBasic>(true)) PlayerTarget = &contestant->object();
}

void BotSecurity::InitShootToPoint(engine::object* target) {
    if (!target) {
        engine::logf("BotSecurity '", object().name(), "': shot requested without a target");
        return;
    }
    toLookPos = target->transform().position();
    // The guard counts as busy from the request on, not from the trigger, so a controller that
    // checks the flag passes it over during the random wait too.
    ShootActive = true;
    invoke(&BotSecurity::InitShootToPointInvoke, random().range(0.0f, kMaxShotDelay));
}

void BotSecurity::InitShootToPointInvoke() {
    if (engine::animator* a = _animator.get()) a->set_trigger("shoot");
}

void BotSecurity::InvokeShotToPlay() { InitShootToPoint(PlayerTarget.get()); }

void BotSecurity::late_update() {
    if (!toLookPos) return;
    const engine::vec3 current = transform().euler_angles();
    // Points from the target to the guard, because the model faces backward: with the guard at the
    // origin and the aim point at (0, 0, 5), `away` is (0, 0, -5). Only the yaw is used below, so
    // a target higher or lower does not tilt the guard.
    const engine::vec3 away = transform().position() - *toLookPos;
    const float yaw = engine::euler_angles(engine::look_rotation(away)).y;
    transform().set_euler_angles(engine::vec3{current.x, yaw, current.z});
}

void BotSecurity::ShowMuzzleEffect() {
    if (engine::particle_system* flash = MuzzleEffect.get()) flash->play();
    if (engine::audio_source* sound = ShootSound.get()) {
        sound->set_pitch(random().range(kMinShotPitch, kMaxShotPitch));
        sound->play();
    }
    if (BotCommon* victim = BotCycleTests.get()) victim->OnGuardBotShot();
    if (BotCommon* victim = FailedBot.get()) victim->OnDie();
}

void BotSecurity::ShootEnd() {
    // Must be emptied along with restoring the rest pose, or the next late_update would turn the
    // guard back to the old point.
    toLookPos.reset();
    transform().set_euler_angles(InitEulers);
    if (engine::animator* a = _animator.get()) a->set_trigger("idle");
    ShootActive = false;
    BotCycleTests.reset();
    FailedBot.reset();
}
