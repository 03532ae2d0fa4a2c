/*
 * Waits briefly after activation, then checks the device kind before switching its object off.
 */
#include "shell/HideInPC.h"

#include "shell/PlayerHooks.h"

void HideInPC::on_enable() { invoke(&HideInPC::InvokeFunc, 0.3f); }

void HideInPC::InvokeFunc() {
    if (PlayerFlags::_isMobile ? HiddenInMobile : HiddenInPC) object().set_active(false);
}
