/*
 * Runs two clocks in update: one is read in fixed_update to choose walking targets, the other
 * starts the jump. A jump is a chain of delayed calls, DelayJump, Jump, _activateAgent, that
 * passes control of the object from the agent to the body and back.
 */
#include "obstacle/traffic/BotStupid.h"

#include "platform/nav/nav_world.h"

namespace {
constexpr float kWalkSpeed = 10;
constexpr float kJumpDelayMax = 30;
constexpr float kTakeOff = 0.1f;
constexpr float kAirTime = 1.2f;
constexpr float kPickAtOnce = 100;
constexpr engine::vec3 kJumpForce{0, 300, 0};
constexpr std::int32_t kAllAreas = -1;
}  // namespace

engine::animator* BotStupid::Animator() const { return object().get_component_in_children<engine::animator>(true); }

void BotStupid::on_enable() {
    agent = object().get_component<engine::nav_agent>();
    _rigidbody = object().get_component<engine::rigid_body>();
    // Starting at the full interval makes the first fixed_update with an enabled agent pick a
    // target at once.
    timer = wanderTimer;
    if (engine::animator* a = Animator()) a->set_float("HorizontalSpeed", kWalkSpeed);
    makeJumpInTime = random().range(0.0f, kJumpDelayMax);
}

void BotStupid::update() {
    const float dt = time().delta_time();
    timer += dt;
    timerJump += dt;
    if (timerJump > makeJumpInTime) DelayJump();
}

void BotStupid::fixed_update() {
    engine::nav_agent* a = agent.get();
    // During a jump the agent is off, so no target is chosen, though the timer keeps counting.
    if (!a || !a->enabled()) return;
    // Arrival is tested before the new target is drawn: when both happen in one step,
    // RandomNavSphere sets the speed back to 10 and the bot keeps its walking animation.
    if (a->remaining_distance() <= a->stopping_distance())
        if (engine::animator* anim = Animator()) anim->set_float("HorizontalSpeed", 0);
    if (timer >= wanderTimer) {
        a->set_destination(RandomNavSphere(transform().position(), wanderRadius, kAllAreas));
        timer = 0;
    }
}

engine::vec3 BotStupid::RandomNavSphere(engine::vec3 origin, float dist, std::int32_t /*layermask*/) {
    if (engine::animator* a = Animator()) a->set_float("HorizontalSpeed", kWalkSpeed);
    const engine::vec3 drawn = origin + random().inside_unit_sphere() * dist;
    return engine::nav_world::of(world()).sample_position(drawn, dist).value_or(origin);
}

void BotStupid::DelayJump() {
    timerJump = 0;
    makeJumpInTime = random().range(0.0f, kJumpDelayMax);
    if (engine::nav_agent* a = agent.get()) a->set_enabled(false);
    if (engine::rigid_body* body = _rigidbody.get()) body->is_kinematic = false;
    invoke(&BotStupid::Jump, kTakeOff);
}

void BotStupid::Jump() {
    if (engine::rigid_body* body = _rigidbody.get()) body->add_force(kJumpForce, engine::force_mode::force);
    if (engine::animator* a = Animator()) a->set_trigger("jump");
    invoke(&BotStupid::_activateAgent, kAirTime);
}

void BotStupid::_activateAgent() {
    if (engine::nav_agent* a = agent.get()) a->set_enabled(true);
    if (engine::rigid_body* body = _rigidbody.get()) body->is_kinematic = true;
    // With the default wanderTimer of 10, the value 100 passes the interval test in the next
    // fixed_update.
    timer = kPickAtOnce;
}
