#pragma once
// Draws a mesh on its object's pose with one material per submesh (a missing or empty slot
// draws with a plain grey material and logs once). The component's enabled switch shows or
// hides it.
//
// Materials: `shared_materials` are the materials as assigned, possibly shared with other
// renderers. `materials()` gives this renderer's own instances: on first call each shared slot
// is copied, later calls return the same copies, so changing them affects this renderer only.
// `set_materials` writes a whole list back; slots holding this renderer's instances stay its
// own, others are shared again (and copied on the next `materials()`).

#include <vector>

#include "platform/core/world.h"
#include "platform/core/bounds.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace engine {

class mesh_renderer : public component {
public:
    mesh_renderer() = default;
    explicit mesh_renderer(mesh_ptr m, material_ptr mat = nullptr);

    const mesh_ptr& mesh() const { return mesh_; }
    void set_mesh(mesh_ptr m) { mesh_ = std::move(m); }

    const std::vector<material_ptr>& shared_materials() const { return slots_; }
    void set_shared_materials(std::vector<material_ptr> list);
    /// First slot, or nullptr.
    material_ptr shared_material() const { return slots_.empty() ? nullptr : slots_.front(); }
    /// Replaces the first slot (adds it when the list is empty).
    void set_shared_material(material_ptr m);

    const std::vector<material_ptr>& materials();
    /// This renderer's instance of the first slot, or nullptr when there is none.
    material_ptr material();
    void set_materials(std::vector<material_ptr> list);
    void set_material(material_ptr m);

    /// The mesh's bounds on the object's current pose (a point at the object when there is no
    /// mesh), whether or not the renderer is enabled.
    bounds world_bounds() const;

    /// Set by the frame builder when a slot was empty, so the log says it once.
    bool warned_missing_material = false;

private:
    mesh_ptr mesh_;
    std::vector<material_ptr> slots_;
    std::vector<bool> owned_;  // slot holds this renderer's own instance
};

}  // namespace engine
