#pragma once
// The boosts' purchase modal on "BoostsController": shows a zone's picture and price and sells
// the boost for arena coins; the cursor is forced visible while the modal is open. A refused
// payment leaves the modal open and changes nothing.

#include "platform/core/world.h"

namespace engine::ui {
class image;
class text;
}  // namespace engine::ui
class BoostItem;
class DemoMenu;
class MoneyControllerItalianAnimals;

class BoostsController : public engine::component {
public:
    engine::handle<engine::object> BostsOrderModal;
    engine::handle<engine::ui::image> BoostImage;
    engine::handle<engine::ui::text> BuyBtnText;
    engine::handle<MoneyControllerItalianAnimals> wallet;
    engine::handle<DemoMenu> _demoMenu;
    engine::handle<BoostItem> ActiveBoost;

    void start() override;
    void ShowBootsModal(BoostItem& item);
    void HideBootsModal();
    void OnBuyBoostItem();

private:
    bool partsFound_ = false;
};
