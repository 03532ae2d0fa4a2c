#pragma once
// A colour skin group (body, T-shirt, shorts or boots): colour items, each naming a material.
// The group holds the id of the colour it shows in `ActiveShopItemId` and puts that item's
// material into the listed material slots of the model's renderers. The items are the
// `SkinColorItem`s among the group's active children, cached when the group is switched on.

#include <vector>

#include "meta/SkinColorItem.h"
#include "meta/SkinGroup.h"

namespace engine {
class mesh_renderer;
}

/// One material slot of a renderer on the model.
struct MeshWithIndexMaterial {
    int index = 0;
    engine::handle<engine::mesh_renderer> mesh;
};

class SkinGroupColor : public SkinGroup {
public:
    std::vector<MeshWithIndexMaterial> MeshsToChangeMaterial;
    std::vector<engine::handle<SkinColorItem>> ShopItems;
    int ActiveShopItemId = 0;

    void GetShopItems();
    /// Shows the first item with this id; an id that no item has changes nothing.
    void SetMaterialById(int id);
    /// Holds an item drawn uniformly from all of them; the model's materials stay (a bot keeps
    /// its uniform).
    void SetRandomMaterial();
    /// Puts the material of `ActiveShopItemId` into every listed slot.
    void SetMaterialMesh();
    /// Puts `material` at `index` of the renderer's own materials (an index past the list or
    /// below 0 is skipped).
    static void ChangeMaterialOnMeshWithIndex(const engine::material_ptr& material, int index,
                                              engine::mesh_renderer& renderer);

    void on_enable() override { GetShopItems(); }
};
