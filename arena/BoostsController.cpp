/*
 * Links the boost zones, the wallet and the purchase modal. A zone passes itself to
 * `ShowBootsModal`, which remembers it and fills in the picture and price; `OnBuyBoostItem` later
 * charges for that remembered zone and starts its timer. References are kept as handles and tested
 * at each use, so an absent part skips only its own step.
 */
#include "arena/BoostsController.h"

#include <string>

#include "arena/ArenaMarkers.h"
#include "arena/BoostItem.h"
#include "arena/MoneyControllerItalianAnimals.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/DemoMenu.h"

void BoostsController::start() {
    wallet = world().find_component<MoneyControllerItalianAnimals>();
    if (auto* marker = world().find_component<BostsOrderModalForSearch>(true)) BostsOrderModal = &marker->object();
    _demoMenu = world().find_component<DemoMenu>(true);
}

void BoostsController::ShowBootsModal(BoostItem& item) {
    engine::object* modal = BostsOrderModal.get();
    if (modal) modal->set_active(true);
    ActiveBoost = &item;
    // The modal's parts are searched once, on the first showing that has a modal. The flag is set
    // before the search, so a part missing then is not looked for again.
    if (!partsFound_ && modal) {
        partsFound_ = true;
        if (engine::object* picture = modal->find_child("imageBoost")) BoostImage = picture->get_component<engine::ui::image>();
        // The price label is the first child of the button's first child, so the order of children
        // in the modal matters.
        if (engine::object* button = modal->find_child("BuyBtn"))
            if (engine::object* first = button->child(0))
                if (engine::object* label = first->child(0)) BuyBtnText = label->get_component<engine::ui::text>();
    }
    if (engine::ui::image* i = BoostImage.get()) i->set_sprite(item.BoostImage);
    if (engine::ui::text* t = BuyBtnText.get()) t->set(std::to_string(item.BoostPrice));
    if (DemoMenu* m = _demoMenu.get()) m->ForceShowCursor();
}

void BoostsController::HideBootsModal() {
    if (DemoMenu* m = _demoMenu.get()) m->DisableForceShowCursor();
    if (engine::object* modal = BostsOrderModal.get()) modal->set_active(false);
}

void BoostsController::OnBuyBoostItem() {
    BoostItem* item = ActiveBoost.get();
    MoneyControllerItalianAnimals* m = wallet.get();
    // The payment is the last condition, so no coins are taken when the zone or the wallet is
    // gone.
    if (!item || !m || !m->DecrementMoney(item->BoostPrice)) return;
    HideBootsModal();
    item->ActivateTimer();
}
