/*
 * Tracks, slot by slot, which materials are this renderer's own copies. slots_ and owned_ must
 * keep the same length, so each setter here changes both; materials() turns shared slots into
 * owned ones.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

namespace engine {

mesh_renderer::mesh_renderer(mesh_ptr m, material_ptr mat) : mesh_(std::move(m)) {
    if (mat)
        set_shared_material(std::move(mat));
}

void mesh_renderer::set_shared_materials(std::vector<material_ptr> list) {
    slots_ = std::move(list);
    // Even an instance of this renderer's own counts as shared when assigned this way, and the
    // next materials() copies it again.
    owned_.assign(slots_.size(), false);
}

void mesh_renderer::set_shared_material(material_ptr m) {
    if (slots_.empty()) {
        slots_.push_back(std::move(m));
        owned_.push_back(false);
    } else {
        slots_[0] = std::move(m);
        owned_[0] = false;
    }
}

const std::vector<material_ptr>& mesh_renderer::materials() {
    // Empty slots stay empty and unowned, so one filled later is still copied.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!owned_[i] && slots_[i]) {
            slots_[i] = slots_[i]->clone();
            owned_[i] = true;
        }
    return slots_;
}

material_ptr mesh_renderer::material() {
    const auto& list = materials();
    return list.empty() ? nullptr : list.front();
}

void mesh_renderer::set_materials(std::vector<material_ptr> list) {
    // Worked out before slots_ is replaced, since ownership is recognised by finding the same
    // pointer in an owned old slot, whatever its position.
    std::vector<bool> owned(list.size(), false);
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = 0; j < slots_.size(); ++j)
            if (owned_[j] && slots_[j] == list[i])
                owned[i] = true;
    slots_ = std::move(list);
    owned_ = std::move(owned);
}

void mesh_renderer::set_material(material_ptr m) {
    bool mine = false;
    for (std::size_t j = 0; j < slots_.size(); ++j)
        if (owned_[j] && slots_[j] == m)
            mine = true;
    set_shared_material(std::move(m));
    // set_shared_material has just cleared this flag and made sure that slot 0 exists.
    owned_[0] = mine;
}

bounds mesh_renderer::world_bounds() const {
    const auto& t = object().transform();
    if (!mesh_)
        return {t.position(), vec3{0}};
    return mesh_->local_bounds.transformed(t.local_to_world());
}

}  // namespace engine
