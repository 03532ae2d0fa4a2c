#pragma once
// Colliders: the shapes the physics world collides, triggers on and ray casts against.
//
// A collider belongs to the nearest enabled rigid_body on its own object or a parent; without
// one it is static. Static colliders and the colliders of kinematic bodies follow their objects'
// transforms at every physics step. The shape is placed at `center` in the object's own frame,
// turned with the object and sized by the absolute value of its lossy scale.
//
// A collider takes part while it is enabled on an active object. Switching it on adds it: its
// shape is built from its fields at the next query or step, whichever comes first, so fields
// set right after add_component count. Switching it off or destroying it removes it at once and
// raises the exits described in contact_listener.h. Later changes to the fields (center, sizes,
// is_trigger, the mesh) take effect at the next physics step.

#include <array>
#include <cstdint>

#include "platform/core/world.h"
#include "platform/core/bounds.h"

namespace engine {

class physics_world;
class rigid_body;
namespace physics_detail {
struct access;
struct collider_rec;
struct shape_holder;
}  // namespace physics_detail

class collider : public component {
public:
    collider();
    ~collider() override;

    /// Shape centre in the object's own frame.
    vec3 center{0};
    /// A trigger reports overlaps and blocks nothing.
    bool is_trigger = false;

    /// World axis-aligned box around the shape as its object stands now (also while switched off).
    bounds world_bounds() const;
    /// The enabled body on this object or the nearest parent, or nullptr (static collider).
    rigid_body* attached_rigid_body() const;
    /// Increases with every collider made; orders query results and contact events.
    std::uint64_t creation_index() const { return serial_; }

    void on_enable() final;
    void on_disable() final;

    /// What a shape depends on besides the scale; a change rebuilds it at the next step.
    struct shape_key {
        int kind = 0;
        std::array<float, 4> values{};
        const void* data = nullptr;
        bool operator==(const shape_key&) const = default;
    };

private:
    friend struct physics_detail::access;
    virtual shape_key key() const = 0;
    /// Fills `out` with the shape, centred on the collider's frame, for the absolute `scale`.
    /// `need_convex` asks for a convex shape (dynamic bodies and triggers).
    virtual void build(physics_detail::shape_holder& out, vec3 scale, bool need_convex) const = 0;
    /// World box of the shape for the collider's frame (object frame moved to `center`).
    virtual bounds frame_bounds(const mat4& frame, vec3 scale) const = 0;

    physics_world* registered_ = nullptr;
    physics_detail::collider_rec* rec_ = nullptr;  // while registered
    std::uint64_t serial_;
};

}  // namespace engine
