/*
 * Keeps two marks per item as preference strings. The readers test only for emptiness, so the
 * written word is never compared, and nothing here clears a mark. For id 12 the keys are
 * "12-buyed" and "newOrderShown-12".
 */
#include "meta/ItemOwnership.h"

#include "platform/storage/preferences.h"

namespace ItemOwnership {

std::string BuyedKey(int id) { return std::to_string(id) + "-buyed"; }
std::string NewOrderShownKey(int id) { return "newOrderShown-" + std::to_string(id); }

bool IsBuyed(engine::world& w, int id) { return !engine::preferences::of(w).get_string(BuyedKey(id)).empty(); }
void SetBuyed(engine::world& w, int id) { engine::preferences::of(w).set_string(BuyedKey(id), "true"); }

bool IsNewOrderShown(engine::world& w, int id) {
    return !engine::preferences::of(w).get_string(NewOrderShownKey(id)).empty();
}
void SetNewOrderShown(engine::world& w, int id) { engine::preferences::of(w).set_string(NewOrderShownKey(id), "true"); }

}  // namespace ItemOwnership
