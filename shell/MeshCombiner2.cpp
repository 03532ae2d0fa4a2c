/*
 * Gathers the usable source meshes with their poses and replaces the target's mesh in one final
 * call, so an early return leaves the target as it was.
 */
#include "shell/MeshCombiner2.h"

#include "platform/render/mesh_shapes.h"

void MeshCombiner2::CombineMeshes() {
    engine::mesh_renderer* target = targetMeshFilter.get();
    if (!target) {
        engine::logf("MeshCombiner2 on '", object().name(), "': no target mesh; nothing combined");
        return;
    }
    std::vector<engine::shapes::mesh_part> parts;
    for (std::size_t i = 0; i < sourceMeshFilters.size(); ++i) {
        engine::mesh_renderer* source = sourceMeshFilters[i].get();
        if (!source || !source->mesh()) {
            engine::logf("MeshCombiner2 on '", object().name(), "': source ", i, " has no mesh; skipped");
            continue;
        }
        // These poses put the combined vertices in world coordinates; they line up with the
        // sources when the target itself stands at the identity pose.
        parts.push_back({source->mesh(), source->object().transform().local_to_world()});
    }
    if (parts.empty()) {
        engine::logf("MeshCombiner2 on '", object().name(), "': no source mesh; nothing combined");
        return;
    }
    target->set_mesh(engine::shapes::combine(parts, true, object().name() + " combined"));
}
