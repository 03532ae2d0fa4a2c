/*
 * Schedules the delayed removal once on start, so no timer of its own is needed.
 */
#include "arena/DestroyToCharacter.h"

void DestroyToCharacter::start() { world().destroy(object(), Lifetime); }
