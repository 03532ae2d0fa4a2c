#include "meta/SkinPlayer.h"

void SkinPlayer::ActualSkinPlayer() {
    // The groups are switched on with the model; their item lists are taken before any pick,
    // whichever of the components hears the switch first.
    for (auto* group : {HeadGroup.get(), BackpackGroup.get()})
        if (group && group->object().active_in_hierarchy()) group->GetShopItems();
    for (auto* group : {BodyColorGroup.get(), TShortColorGroup.get(), ShortsColorGroup.get(), BootsColorGroup.get()})
        if (group && group->object().active_in_hierarchy()) group->GetShopItems();
    if (isBoot) {
        GetRandomSkin();
        return;
    }
    for (auto* group : {HeadGroup.get(), BackpackGroup.get()})
        if (group) group->ActivateClothObjectById(GetActiveStaffId(*group));
    for (auto* group : {BodyColorGroup.get(), TShortColorGroup.get(), ShortsColorGroup.get(), BootsColorGroup.get()})
        if (group) group->SetMaterialById(GetActiveStaffId(*group));
}

void SkinPlayer::GetRandomSkin() {
    for (auto* group : {HeadGroup.get(), BackpackGroup.get()})
        if (group) group->ActivateRandomCloth();
    for (auto* group : {BodyColorGroup.get(), TShortColorGroup.get(), ShortsColorGroup.get(), BootsColorGroup.get()})
        if (group) group->SetRandomMaterial();
}
