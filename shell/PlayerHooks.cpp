/*
 * Defines the storage and launch values of the shared player flags.
 */
#include "shell/PlayerHooks.h"

bool PlayerFlags::_isMobile = false;
bool PlayerFlags::PlayerIsSecurity = false;
