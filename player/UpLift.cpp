/*
 * Each physics step either scans for a ledge or moves the parent object toward MovePosition, and
 * MoveRoot chooses between the two. A successful Scan sets the flag and the target, then
 * UpLiftPlayer takes the character away from its own physics, and the delayed MoveUpLiftFalse
 * hands it back. The climb ends by time, not on arrival at the target.
 */
#include "player/UpLift.h"

#include "platform/anim/animator.h"
#include "platform/kit/ray_probe.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "player/AdvancedWalkerController.h"
#include "player/AnimationControl.h"
#include "player/Player.h"

namespace {
constexpr int kFanRays = 14;
constexpr float kFanTop = 3;
constexpr float kFanStep = 0.2f;
}  // namespace

bool UpLift::RoundEnded(const engine::object& root) const {
    // A root without a Player counts as a round still running, so the probe can climb there too.
    const Player* p = root.get_component<Player>();
    return p && (p->PlayerDie || p->PlayerWin);
}

void UpLift::fixed_update() {
    engine::object* root = object().parent();
    if (!root) return;
    if (!MoveRoot && !RoundEnded(*root)) Scan(*root);
    // Tested again after Scan, so a climb found in this step already moves the root in it.
    if (MoveRoot) {
        engine::transform& t = root->transform();
        t.set_position(engine::move_towards(t.position(), MovePosition, ClimbSpeed * time().fixed_delta_time()));
    }
}

void UpLift::Scan(engine::object& root) {
    engine::physics_world& physics = engine::physics_world::of(world());
    const engine::rigid_body* body = root.get_component<engine::rigid_body>();
    const engine::vec3 o = transform().position();
    const engine::vec3 fw = engine::normalized(transform().forward());
    if (fw == engine::vec3{0}) return;
    auto cast = [&](float height, float length) {
        return engine::raycast_past_body(physics, o + engine::vec3{0, height, 0}, fw, length,
                                         engine::default_raycast_layers, body);
    };

    const auto wall = cast(2, 1);
    if (!wall || wall->object().layer() == NotClimbableLayer) return;
    // A hit at this height means the wall goes on above the fan's reach, so there is no ledge to
    // climb onto.
    if (cast(3, 2)) return;
    for (int i = 0; i < kFanRays; ++i) {
        // The fan runs from the top down, so the first hit is the highest one and ends the search.
        if (!cast(kFanTop - kFanStep * static_cast<float>(i + 1), 3)) continue;
        MoveRoot = true;
        // The target uses i where the ray used i + 1, one step higher: a hit at i = 4 comes from
        // the ray at 2.0 and gives a target 2.2 above the probe, clear of the edge that was hit.
        MovePosition = o + engine::vec3{0, kFanTop - kFanStep * static_cast<float>(i), 0} + fw;
        UpLiftPlayer();
        return;
    }
}

void UpLift::UpLiftPlayer() {
    engine::object* root = object().parent();
    if (!root) return;
    if (auto* control = root->get_component<AnimationControl>())
        if (engine::animator* a = control->animator.get()) a->set_trigger("UpLift");
    if (auto* body = root->get_component<engine::rigid_body>()) body->is_kinematic = true;
    if (auto* capsule = root->get_component<engine::capsule_collider>()) capsule->set_enabled(false);
    // The climb carries the character; left running, the walker would gather a fall while lifted
    // and report a hard landing when the ledge comes under its feet.
    if (auto* walker = root->get_component<AdvancedWalkerController>()) {
        walkerWasIgnoringMovement_ = walker->IgnoreMovement;
        walker->IgnoreMovement = true;
    }
    // At 3 units per second, 1.1 s covers about 3.3 units, so a target farther than that from the
    // root would not be reached.
    invoke(&UpLift::MoveUpLiftFalse, ClimbDuration);
}

void UpLift::MoveUpLiftFalse() {
    engine::object* root = object().parent();
    if (root) {
        if (auto* body = root->get_component<engine::rigid_body>())
            if (!RoundEnded(*root)) body->is_kinematic = false;
        if (auto* control = root->get_component<AnimationControl>()) control->set_enabled(true);
        if (auto* capsule = root->get_component<engine::capsule_collider>()) capsule->set_enabled(true);
        if (auto* walker = root->get_component<AdvancedWalkerController>()) {
            walker->IgnoreMovement = walkerWasIgnoringMovement_;
            walker->SetMomentum(engine::vec3{0});
        }
    }
    // Clearing the flag is what lets fixed_update scan again; it happens even when the parent is
    // gone.
    MoveRoot = false;
}
