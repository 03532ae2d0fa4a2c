#include "shell/HideInPC.h"

#include "player/Player.h"

void HideInPC::on_enable() { invoke(&HideInPC::InvokeFunc, 0.3f); }

void HideInPC::InvokeFunc() {
    if (Player::_isMobile ? HiddenInMobile : HiddenInPC) object().set_active(false);
}
