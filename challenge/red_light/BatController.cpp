/*
 * Tracks the red-light bots within a bat's reach and turns a swing into delayed knock-downs. The
 * trigger callbacks fill and empty `BotControllers`. `HitBat`, or a bot holder's contact with a
 * "Player"-tagged object, starts a swing, which takes effect 0.5 s later in `DamageBotsRoutine` or
 * `DamagePlayer`. `RootForDamage` is the shared state: a pick-up sets it, swings clear it, and the
 * holding bot's `FindTarget` reads it to choose between hunting and fetching a bat.
 */
#include "challenge/red_light/BatController.h"

#include <algorithm>

#include "challenge/red_light/BotController.h"
#include "challenge/red_light/RedLightController.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "player/AdvancedWalkerController.h"
#include "player/AnimationControl.h"
#include "player/Player.h"

namespace {
constexpr float kSwingToHit = 0.5f;
// Counted from the hit, not from the swing: a bot struck through `HitBat` gets up 0.5 + 2 = 2.5 s
// after the call.
constexpr float kLyingTime = 2.0f;
constexpr float kPlayerKnockDelay = 0.5f;
const engine::vec3 kKnockImpulse{0, 10, 20};

// Accepts null. The force is in the body's own frame, so the 20 along z follows the way the victim
// is turned, not the side the bat came from.
void Push(engine::rigid_body* body) {
    if (body) body->add_force(kKnockImpulse, engine::force_mode::impulse, engine::force_space::self);
}
}  // namespace

void BatController::awake() {
    // Before any start: the holding bot's first target choice must already see "no bat".
    RootForDamage = false;
    SetBatShown(false);
}

void BatController::SetBatShown(bool shown) {
    if (engine::object* model = BatMeshModel.get()) model->set_active(shown);
}

bool BatController::IsRedLight(const engine::world& w) {
    const RedLightController* level = w.find_component<RedLightController>();
    return level && level->StateGame == "RedLight";
}

void BatController::on_trigger_enter(engine::collider& other) {
    engine::object& o = other.object();
    if (BotController* bot = o.get_component<BotController>()) BotControllers.emplace_back(bot);

    if (isBot && RootForDamage && o.compare_tag("Player")) {
        if (o.name() == "PlayerTrigger") {
            if (engine::animator* a = animator.get()) a->set_trigger("BatTrigger");
            // Cleared at the swing rather than at the hit, so that a second contact within the 0.5
            // s delay does not queue another `DamagePlayer`.
            RootForDamage = false;
            invoke(&BatController::DamagePlayer, kPlayerKnockDelay);
        } else {
            start_routine(DamageBotsRoutine());
        }
    }

    // A pick-up already taken in this step (by this or another holder) is gone for everyone.
    if (o.compare_tag("BatPrefabTag") && !o.is_destroying()) {
        // Must be set before the `FindTarget` call below, which searches for "Player" objects when
        // it is set and for bat pick-ups when it is not.
        RootForDamage = true;
        SetBatShown(true);
        o.destroy();
        if (isBot)
            if (BotController* holder = BotControllerScript.get()) holder->FindTarget();
    }
}

void BatController::on_trigger_exit(engine::collider& other) {
    const BotController* bot = other.object().get_component<BotController>();
    if (!bot) return;
    // Removes a single entry, matching the one added on entry: a bot with two colliders in reach
    // stays listed until both have left.
    auto it = std::find_if(BotControllers.begin(), BotControllers.end(),
                           [bot](const auto& h) { return h.get() == bot; });
    if (it != BotControllers.end()) BotControllers.erase(it);
}

void BatController::HitBat() {
    if (engine::animator* a = animator.get()) a->set_trigger("BatTrigger");
    start_routine(DamageBotsRoutine());
}

engine::routine BatController::DamageBotsRoutine() {
    co_await engine::wait_seconds{kSwingToHit};
    // Read after the wait, so the phase at the hit decides about rockets: a swing begun 0.2 s
    // before red light does launch them.
    const bool red = IsRedLight(world());
    RedLightController* level = world().find_component<RedLightController>();

    // A copy, because a trigger enter or exit arriving during the loop would change
    // `BotControllers` and invalidate its iterators.
    const std::vector<engine::handle<BotController>> inReach = BotControllers;
    for (const auto& h : inReach) {
        BotController* bot = h.get();
        if (!bot || bot->IsDead()) continue;
        engine::object& o = bot->object();
        if (auto* body = o.get_component<engine::rigid_body>()) {
            // Must precede the push: a kinematic body does not respond to forces.
            body->is_kinematic = false;
            Push(body);
        }
        BotControllersAddIsKinematic.push_back(h);
        if (engine::animator* a = bot->BotAnimator.get()) a->set_trigger("DropTrigger");
        // With the agent off, the bot's own `fixed_update` returns early too, so nothing steers it
        // while it lies there.
        if (engine::nav_agent* agent = bot->agent.get()) agent->set_enabled(false);
        if (auto* box = o.get_component<engine::box_collider>()) box->is_trigger = false;
        if (red && level) level->SpawnRocket(&o);
    }
    if (!BotControllersAddIsKinematic.empty()) {
        RootForDamage = false;
        SetBatShown(false);
    }

    co_await engine::wait_seconds{kLyingTime};
    // The list is shared by all running swings of this bat: with hits at 0.5 s and 1.5 s, the
    // wake-up at 2.5 s raises both groups.
    for (const auto& h : BotControllersAddIsKinematic) {
        BotController* bot = h.get();
        // A bot that died while it lay there stays down.
        if (!bot || bot->IsDead()) continue;
        engine::object& o = bot->object();
        if (engine::nav_agent* agent = bot->agent.get()) agent->set_enabled(true);
        if (auto* body = o.get_component<engine::rigid_body>()) body->is_kinematic = true;
        if (auto* box = o.get_component<engine::box_collider>()) box->is_trigger = false;
    }
    BotControllersAddIsKinematic = {};
    RootForDamage = false;
}

void BatController::DamagePlayer() {
    Player* p = world().find_component<Player>();
    if (!p) return;
    engine::object& o = p->object();
    if (auto* control = o.get_component<AnimationControl>())
        if (engine::animator* a = control->animator.get()) a->set_trigger("DropTrigger");
    engine::rigid_body* body = o.get_component<engine::rigid_body>();
    // The walker sets the player's velocity from its own momentum at every step, so an impulse on
    // the body alone would be gone at the next one: the knock goes into that momentum instead, as
    // the velocity change the same impulse gives a bot.
    if (auto* walker = o.get_component<AdvancedWalkerController>(); walker && walker->enabled()) {
        // A missing body or a mass of 0 or less counts as 1, which avoids dividing by zero. A mass
        // of 2 gives a change of (0, 5, 10).
        const float mass = body && body->mass > 0 ? body->mass : 1.0f;
        walker->AddMomentum(o.transform().rotation() * (kKnockImpulse / mass));
    } else {
        Push(body);
    }
    RootForDamage = false;
    SetBatShown(false);
    // No mode check is needed here, since `SpawnRocket` returns at once in guard mode.
    if (IsRedLight(world()))
        if (RedLightController* level = world().find_component<RedLightController>()) level->SpawnRocket(&o);
}

void BatController::DamageBots() {
    Push(object().get_component_in_parent<engine::rigid_body>());
    for (const auto& h : BotControllers) {
        BotController* bot = h.get();
        if (!bot) continue;
        engine::object& o = bot->object();
        if (auto* body = o.get_component<engine::rigid_body>()) body->is_kinematic = true;
        if (engine::nav_agent* agent = bot->agent.get()) agent->set_enabled(false);
        if (engine::animator* a = bot->BotAnimator.get()) a->set_trigger("DropTrigger");
    }
}
