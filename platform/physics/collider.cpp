/*
 * Registers a collider with its world's physics while it is enabled and answers where its box is
 * and which body it belongs to. Both answers are worked out afresh on each call.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_internal.h"

namespace engine {
using namespace physics_detail;

namespace {
std::uint64_t next_collider_serial() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

collider::collider() : serial_(next_collider_serial()) {}

collider::~collider() {
    // Only a world being torn down destroys a collider without switching it off first.
    if (registered_) registered_->forget(*this);
}

void collider::on_enable() { physics_world::of(world()).add(*this); }

void collider::on_disable() {
    if (registered_) registered_->remove(*this);
}

bounds collider::world_bounds() const {
    const engine::transform& t = object().transform();
    // The shift to `center` applies before the object's matrix, so it turns and scales with the
    // object: under scale 2, a center of (1, 0, 0) lies 2 units away.
    mat4 frame = t.local_to_world() * glm::translate(mat4(1.0f), center);
    return frame_bounds(frame, t.lossy_scale());
}

rigid_body* collider::attached_rigid_body() const {
    physics_world* p = physics_world::find(world());
    if (!p) return nullptr;
    body_rec* b = access::of(*p).owner_of(*this);
    return b ? b->comp : nullptr;
}

}  // namespace engine
