/*
 * Fills a corner of the hub's canvas with the coin balance and three buttons, and creates the
 * shop, the reward modal and the wallet they lead to. The shop is opened through the world, while
 * the reward button holds a handle to its manager.
 */
#include "content/templates/meta_entries.h"

#include "content/templates/daily_reward_modal.h"
#include "content/templates/skin_shop.h"
#include "content/templates/ui_parts.h"
#include "meta/DailyRewardManager.h"
#include "meta/EntryShopTrigger.h"
#include "platform/ui/text.h"
#include "shell/MoneyController.h"

namespace content {

void AddMetaEntries(engine::world& w, engine::object& canvas, engine::vec2 offset) {
    AddSkinShop(w);
    // The entries need 64 + 3 * 70 = 274 in height plus three gaps of 12, so 310 of the 320; a
    // further entry needs a taller column.
    engine::object& column = AddElement(w, canvas, "MetaEntries", {260, 320});
    Place(column, {0, 1}, offset, {260, 320});
    AddColumn(column, 12);
    // The shop-coin balance: the wallet binds the label "MoneyText" when it starts.
    engine::object& coins = AddPanel(w, column, "CoinPanel", {260, 64}, palette::panel);
    engine::object& label = w.create_object("MoneyText", &coins);
    Fill(label);
    auto& text = label.add_component<engine::ui::text>("0");
    text.set_font_size(34);
    text.color = {1.0f, 0.78f, 0.2f, 1};
    text.raycast_target = false;
    w.create_object("MoneyController").add_component<MoneyController>();
    engine::object& shop = AddButton(w, column, "ShopButton", {"Shop", "Магазин", "Mağaza"}, {260, 70}, palette::accent);
    // The callback keeps a reference to the world, which must outlive the button.
    OnClick(shop, shop, [&w] { OpenShop(w); });
    DailyRewardManager& daily = AddDailyRewardModal(w);
    engine::object& open =
        AddButton(w, column, "DailyRewardButton", {"Daily reward", "Награда дня", "Günlük ödül"}, {260, 70}, palette::teal);
    // The handle is resolved at each click, so a click after the manager is destroyed does
    // nothing.
    OnClick(open, open, [manager = engine::handle<DailyRewardManager>(daily)] {
        if (DailyRewardManager* m = manager.get()) m->HandleOpenModal();
    });
    AddButton(w, column, "ShopIcon", {"Lobby shop", "Лобби", "Lobi mağazası"}, {260, 70}, palette::muted)
        .add_component<ShopIcon>();
}

}  // namespace content
