/*
 * Gives a humanoid model its wearable items and its colour choices, and lists them in a
 * `SkinPlayer`. Cloth groups hold one hidden object per item at an attachment point of the rig;
 * colour groups hold one material per item plus the renderer slots to repaint. Both are filled
 * from the same cosmetic tables that the shop uses for its tiles.
 */
#include "content/templates/skin_groups.h"

#include <string>

#include "content/kit/scene_kit.h"
#include "content/models/humanoid_rig.h"
#include "content/templates/cosmetic_items.h"
#include "meta/SkinPlayer.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {

// A rig without the named point gets its items on the model itself, so the caller can rely on a
// valid parent.
engine::object& PointOr(engine::object& model, const char* path) {
    engine::object* p = model.find_child(path);
    return p ? *p : model;
}

// An item without a mesh still gets an empty object. That makes "wear nothing" an ordinary choice
// and keeps `ClothItem` set for each item built here.
SkinGroupCloth& AddClothGroup(engine::world& w, engine::object& parent, const char* name, const CosmeticGroup& g) {
    engine::object& o = w.create_object(name, &parent);
    auto& group = o.add_component<SkinGroupCloth>();
    group.NameGroup = g.nameGroup;
    group.DefaultItemId = g.defaultItemId;
    for (const CosmeticItem& item : g.items) {
        engine::object& holder = w.create_object("Item " + std::to_string(item.id), &o);
        auto& cloth = holder.add_component<SkinClothItem>();
        cloth.ShopItemId = item.id;
        engine::object& worn = item.mesh ? kit::AddShape(w, item.name.en, *item.mesh,
                                                         kit::Material(w, item.name.en, item.color), {.parent = &holder})
                                         : w.create_object(item.name.en, &holder);
        // Each item starts hidden; otherwise the whole group would be worn at once.
        worn.set_active(false);
        cloth.ClothItem = &worn;
    }
    return group;
}

SkinGroupColor& AddColorGroup(engine::world& w, engine::object& model, const char* name, const CosmeticGroup& g,
                              const char* rigMaterial) {
    engine::object& o = w.create_object(name, &model);
    auto& group = o.add_component<SkinGroupColor>();
    group.NameGroup = g.nameGroup;
    group.DefaultItemId = g.defaultItemId;
    for (const CosmeticItem& item : g.items) {
        auto& colour = w.create_object("Item " + std::to_string(item.id), &o).add_component<SkinColorItem>();
        colour.ShopItemId = item.id;
        // The name joins part and item: "Shirt" with an item called "Red" gives "Shirt Red", which
        // differs from the rig's own "Shirt".
        colour.Material = kit::Material(w, std::string(rigMaterial) + " " + item.name.en, item.color);
    }
    // Every slot of the rig that shows this part's material.
    for (engine::mesh_renderer* r : model.get_components_in_children<engine::mesh_renderer>(true)) {
        // Slots are matched by exact material name, so this has to run while the rig still shows
        // its original materials. For a renderer with the slots "Skin" and "Shirt", the part
        // "Shirt" records index 1. Empty slots are skipped.
        const auto& slots = r->shared_materials();
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i] && slots[i]->name() == rigMaterial)
                group.MeshsToChangeMaterial.push_back({static_cast<int>(i), engine::handle<engine::mesh_renderer>(*r)});
    }
    return group;
}

}  // namespace

SkinPlayer& AddSkinGroups(engine::world& w, engine::object& model, bool isBot) {
    // Remembered so that a model handed over switched off stays off at the end.
    const bool wasActive = model.active_self();
    // On a live model a component could start as soon as it is added, before the group pointers
    // below are set. Inside a builder this switching is left out.
    if (!w.building()) model.set_active(false);

    namespace joints = models::joints;
    auto& skin = model.add_component<SkinPlayer>();
    skin.isBoot = isBot;
    skin.HeadGroup = &AddClothGroup(w, PointOr(model, joints::cap_point), "HeadGroup", cosmetic_group(CosmeticKind::Head));
    skin.BackpackGroup =
        &AddClothGroup(w, PointOr(model, joints::wings_point), "BackpackGroup", cosmetic_group(CosmeticKind::Backpack));
    skin.BodyColorGroup = &AddColorGroup(w, model, "BodyColorGroup", cosmetic_group(CosmeticKind::Body), "Skin");
    skin.TShortColorGroup = &AddColorGroup(w, model, "TShirtColorGroup", cosmetic_group(CosmeticKind::TShirt), "Shirt");
    skin.ShortsColorGroup = &AddColorGroup(w, model, "ShortsColorGroup", cosmetic_group(CosmeticKind::Shorts), "Shorts");
    skin.BootsColorGroup = &AddColorGroup(w, model, "BootsColorGroup", cosmetic_group(CosmeticKind::Boots), "Boots");

    if (!w.building()) model.set_active(wasActive);
    return skin;
}

}  // namespace content
