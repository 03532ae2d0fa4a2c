#pragma once
// Who owns a cosmetic item, and whose NEW badge has been seen. An item id names one item across
// shop tiles, model parts and daily prizes. Ownership is the string key "{id}-buyed" (any
// non-empty value owns it; written "true"); the seen NEW badge is "newOrderShown-{id}".

#include <string>

#include "platform/core/world.h"

namespace ItemOwnership {

std::string BuyedKey(int id);
std::string NewOrderShownKey(int id);
bool IsBuyed(engine::world& w, int id);
void SetBuyed(engine::world& w, int id);
bool IsNewOrderShown(engine::world& w, int id);
void SetNewOrderShown(engine::world& w, int id);

}  // namespace ItemOwnership
