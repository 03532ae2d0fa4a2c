/*
 * Recolours the model in two steps: an id is held in ActiveShopItemId, then SetMaterialMesh finds
 * its material and writes it to the listed renderer slots. SetMaterialById does both, while
 * SetRandomMaterial stops after the first, so a later SetMaterialMesh call would apply the drawn
 * colour.
 */
#include "meta/SkinGroupColor.h"

#include "meta/SkinRandom.h"

#include "platform/render/mesh_renderer.h"

void SkinGroupColor::GetShopItems() {
    ShopItems.clear();
    for (engine::object* child : object().children())
        if (child->active_self())
            if (auto* item = child->get_component<SkinColorItem>()) ShopItems.emplace_back(*item);
}

void SkinGroupColor::SetMaterialById(int id) {
    if (ShopItems.empty()) GetShopItems();
    for (const auto& h : ShopItems)
        if (const SkinColorItem* item = h.get(); item && item->ShopItemId == id) {
            // The id is set first because SetMaterialMesh looks the material up by it.
            ActiveShopItemId = id;
            SetMaterialMesh();
            return;
        }
}

void SkinGroupColor::SetRandomMaterial() {
    if (ShopItems.empty()) GetShopItems();
    if (ShopItems.empty()) return;
    const int k = SkinRandom::Of(world()).range(0, static_cast<int>(ShopItems.size()));
    if (const SkinColorItem* item = ShopItems[static_cast<std::size_t>(k)].get()) ActiveShopItemId = item->ShopItemId;
}

void SkinGroupColor::SetMaterialMesh() {
    engine::material_ptr material;
    for (const auto& h : ShopItems)
        if (const SkinColorItem* item = h.get(); item && item->ShopItemId == ActiveShopItemId) {
            material = item->Material;
            break;
        }
    // When no item matches, or the item has no material, the slots keep what they have instead of
    // being given an empty material.
    if (!material) return;
    for (const MeshWithIndexMaterial& slot : MeshsToChangeMaterial)
        if (engine::mesh_renderer* r = slot.mesh.get()) ChangeMaterialOnMeshWithIndex(material, slot.index, *r);
}

void SkinGroupColor::ChangeMaterialOnMeshWithIndex(const engine::material_ptr& material, int index,
                                                   engine::mesh_renderer& renderer) {
    // The whole list is copied, changed in one place and handed back, so the other slots keep
    // their materials. With 2 materials, index 1 replaces the second and index 2 is refused.
    std::vector<engine::material_ptr> list = renderer.shared_materials();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    list[static_cast<std::size_t>(index)] = material;
    renderer.set_shared_materials(std::move(list));
}
