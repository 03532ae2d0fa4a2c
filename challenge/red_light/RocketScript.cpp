#include "challenge/red_light/RocketScript.h"

#include <algorithm>
#include <cmath>

#include "challenge/bots/BotCommon.h"
#include "challenge/red_light/BotController.h"
#include "platform/physics/collider.h"
#include "player/Player.h"

namespace {
const LocalText kHitByRocket{"A rocket caught you moving on red", "Ракета настигла вас на красном свете",
                             "Kırmızıda kıpırdadın, roket seni vurdu"};
constexpr float kLife = 12.0f;
constexpr float kStraightFlight = 0.3f;
constexpr float kTurnRate = 5.0f;
constexpr float kAlignedDot = 0.999999f;
constexpr float kAlignedDegrees = 0.7f;

/// Where the rocket steers: the middle of the target's own solid collider, so that a rocket coming
/// down at a character whose origin is at its feet does not strike the ground just short of it.
/// Without one, the target's position.
engine::vec3 AimPoint(const engine::object& target) {
    for (const engine::collider* c : target.get_components<engine::collider>())
        if (c->enabled() && !c->is_trigger) return c->world_bounds().center;
    return target.transform().position();
}
}  // namespace

void RocketScript::RocketStart() {
    rb = object().get_component<engine::rigid_body>();
    world().destroy(object(), kLife);
    invoke(&RocketScript::StartRotateFun, kStraightFlight);
}

void RocketScript::StartRotateFun() { start_routine(rotateRocketRoutine()); }

engine::routine RocketScript::rotateRocketRoutine() {
    for (bool first = true;; first = false) {
        const engine::object* target = Player.get();
        if (!target) co_return;
        engine::transform& t = transform();
        const engine::quat look = engine::look_rotation(AimPoint(*target) - t.position());
        if (!first) {
            const float d = std::min(1.0f, std::abs(glm::dot(t.rotation(), look)));
            const float degrees = glm::degrees(2.0f * std::acos(d));
            if (d > kAlignedDot || degrees <= kAlignedDegrees) {
                RocketRotate = true;
                co_return;
            }
        }
        t.set_local_rotation(engine::nlerp(t.local_rotation(), look, kTurnRate * time().delta_time()));
        co_await engine::next_frame{};
    }
}

void RocketScript::fixed_update() {
    if (RocketRotate) {
        RocketRotate = false;
        start_routine(rotateRocketRoutine());
    }
    if (engine::rigid_body* body = rb.get())
        body->add_force(engine::vec3{0, 0, speed}, engine::force_mode::velocity_change, engine::force_space::self);
}

void RocketScript::on_trigger_enter(engine::collider& other) {
    if (object().is_destroying()) return;
    engine::object& o = other.object();
    // Rockets launched together from one point pass through each other.
    if (o.get_component_in_parent<RocketScript>()) return;
    // A character's own collider (a dead bot's has turned into a trigger) or a solid part of it;
    // the volumes it carries (a bat's reach, the player's trigger) are not the character.
    BotController* bot =
        other.is_trigger ? o.get_component<BotController>() : o.get_component_in_parent<BotController>();
    ::Player* p = bot ? nullptr
                      : (other.is_trigger ? o.get_component<::Player>() : o.get_component_in_parent<::Player>());
    if (!bot && !p) {
        // Volumes (the finish zone) are nothing to hit; scenery on the way (a wall, the ground
        // under a target's feet) ends only a rocket that has no target left to reach.
        if (other.is_trigger || Player) return;
    }
    world().destroy(object());
    if (bot) {
        if (!bot->IsDead()) bot->DieBot();
        return;
    }
    if (p) p->ShowDieEffectGreenLight(kHitByRocket);
}
