#include "content/templates/meta_entries.h"

#include "content/templates/daily_reward_modal.h"
#include "content/templates/skin_shop.h"
#include "content/templates/ui_parts.h"
#include "meta/DailyRewardManager.h"
#include "meta/EntryShopTrigger.h"

namespace content {

void AddMetaEntries(engine::world& w, engine::object& canvas, engine::vec2 offset) {
    AddSkinShop(w);
    engine::object& column = AddElement(w, canvas, "MetaEntries", {260, 240});
    Place(column, {0, 1}, offset, {260, 240});
    AddColumn(column, 12);
    engine::object& shop = AddButton(w, column, "ShopButton", {"Shop", "Магазин", "Mağaza"}, {260, 70}, palette::accent);
    OnClick(shop, shop, [&w] { OpenShop(w); });
    DailyRewardManager& daily = AddDailyRewardModal(w);
    engine::object& open =
        AddButton(w, column, "DailyRewardButton", {"Daily reward", "Награда дня", "Günlük ödül"}, {260, 70}, palette::teal);
    OnClick(open, open, [manager = engine::handle<DailyRewardManager>(daily)] {
        if (DailyRewardManager* m = manager.get()) m->HandleOpenModal();
    });
    AddButton(w, column, "ShopIcon", {"Lobby shop", "Лобби", "Lobi mağazası"}, {260, 70}, palette::muted)
        .add_component<ShopIcon>();
}

}  // namespace content
