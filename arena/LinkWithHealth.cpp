/*
 * Resolves the owning fighter once at start, keeping a handle set beforehand.
 */
#include "arena/LinkWithHealth.h"

#include "arena/AttackTrigger.h"
#include "arena/WithHealth.h"

void LinkWithHealth::start() {
    if (!withHealth) withHealth = AttackTrigger::RootFighter(object());
}
