#pragma once
// A scene-editing command, never run during play: `CombineMeshes` builds one mesh from the mesh
// of every renderer in `sourceMeshFilters`, each placed by its object's local-to-world pose, in
// list order, and gives it to `targetMeshFilter`. Empty entries and renderers without a mesh
// are skipped with a log line; without a target, or with nothing to combine, nothing changes.

#include <vector>

#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"

class MeshCombiner2 : public engine::component {
public:
    std::vector<engine::handle<engine::mesh_renderer>> sourceMeshFilters;
    engine::handle<engine::mesh_renderer> targetMeshFilter;

    void CombineMeshes();
};
