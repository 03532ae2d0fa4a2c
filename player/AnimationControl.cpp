/*
 * Feeds an animator from the controller on the same object. update writes speeds and flags every
 * frame, while one-off moments arrive through controller events, subscribed in on_enable and
 * dropped in on_disable. Without a controller or an animator, update does nothing.
 */
#include "player/AnimationControl.h"

#include "platform/anim/animator.h"
#include "player/Controller.h"

void AnimationControl::awake() {
    controller = object().get_component<Controller>();
    animator = object().get_component_in_children<engine::animator>();
    if (engine::animator* a = animator.get()) animatorTransform = &a->object();
}

void AnimationControl::on_enable() {
    if (!controller) controller = object().get_component<Controller>();
    Controller* c = controller.get();
    if (!c) return;
    // Remembers which controller the ids belong to, so Unsubscribe removes them from that one even
    // if `controller` has changed since.
    subscribed_ = c;
    landId_ = c->OnLand.add(*this, [this](engine::vec3 v) { OnLand(v); });
    jumpId_ = c->OnJump.add(*this, [this](engine::vec3 v) { OnJump(v); });
    checkPointId_ = c->OnCheckPoint.add(*this, [this](engine::vec3 v) { OnCheckPoint(v); });
}

void AnimationControl::on_disable() { Unsubscribe(); }

void AnimationControl::Unsubscribe() {
    if (Controller* c = subscribed_.get()) {
        c->OnLand.remove(landId_);
        c->OnJump.remove(jumpId_);
        c->OnCheckPoint.remove(checkPointId_);
    }
    subscribed_.reset();
}

void AnimationControl::update() {
    const Controller* c = controller.get();
    engine::animator* a = animator.get();
    if (!c || !a) return;
    const engine::vec3 up = engine::normalized(transform().up());
    const engine::vec3 velocity = c->GetVelocity();
    const engine::vec3 horizontal = engine::project_on_plane(velocity, up);
    const engine::vec3 vertical = velocity - horizontal;

    // Moves part of the way to the new value each frame, so the horizontal speeds ease in and out;
    // the vertical speed is not smoothed.
    oldMovementVelocity = engine::lerp(oldMovementVelocity, horizontal, smoothingFactor * time().delta_time());

    const float verticalLength = engine::magnitude(vertical);
    // Signed along up: positive when rising, negative when falling.
    const float verticalSpeed =
        verticalLength < 1e-5f ? 0.0f : verticalLength * engine::dot(engine::normalized(vertical), up);
    a->set_float("VerticalSpeed", verticalSpeed);
    a->set_float("HorizontalSpeed", engine::magnitude(oldMovementVelocity));
    if (useStrafeAnimations) {
        const engine::object* frame = animatorTransform.get();
        const engine::vec3 local =
            frame ? frame->transform().inverse_transform_direction(oldMovementVelocity) : oldMovementVelocity;
        a->set_float("ForwardSpeed", local.z);
        a->set_float("StrafeSpeed", local.x);
    }
    a->set_bool("IsGrounded", c->IsGrounded());
    a->set_bool("IsStrafing", useStrafeAnimations);
}

void AnimationControl::OnLand(engine::vec3 v) {
    // Falling gives a negative product, so soft landings are skipped: with a threshold of 5,
    // landing at 3 does nothing and landing at 8 sets the trigger.
    if (engine::dot(v, engine::normalized(transform().up())) > -landVelocityThreshold) return;
    if (engine::animator* a = animator.get()) a->set_trigger("OnLand");
}
