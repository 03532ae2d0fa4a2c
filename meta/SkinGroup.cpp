/*
 * Resolves the selected id: a stored 7 gives 7, a stored 0 gives DefaultItemId.
 */
#include "meta/SkinGroup.h"

#include "platform/storage/preferences.h"

int SkinGroup::StoredSelection() const {
    const int stored = engine::preferences::of(world()).get_int(NameGroup);
    return stored != 0 ? stored : DefaultItemId;
}
