/*
 * Links an on-screen button to the station: the click callback is registered at the start and
 * forwards the number.
 */
#include "challenge/cycle_tests/stations/OrderNumberGameItem.h"

#include "challenge/cycle_tests/stations/OrderNumberGameController.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

void OrderNumberGameItem::start() {
    if (auto* b = object().get_component<engine::ui::button>()) b->on_click.add(*this, [this] { OnClickButton(); });
    OrderNumberGameController = world().find_component<::OrderNumberGameController>();
}

void OrderNumberGameItem::OnClickButton() {
    // Hidden before the station is told, because a restart there shows the labels again, this one
    // included.
    if (auto* label = object().get_component_in_children<engine::ui::text>(true)) label->set_enabled(false);
    if (::OrderNumberGameController* station = OrderNumberGameController.get()) station->OnClickButton(number);
}
