/*
 * Reads ownership under a joined key, such as "test3" for name "test" and id 3.
 */
#include "meta/ItemShop.h"

#include "platform/storage/preferences.h"

bool ItemShop::CheckPlayerHasItem() {
    playerHasItem = engine::preferences::of(world()).get_int(name + std::to_string(id)) > 0;
    return playerHasItem;
}
