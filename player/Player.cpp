#include "player/Player.h"

#include "platform/device/device.h"
#include "platform/input/input_state.h"

bool Player::_isMobile = false;
bool Player::PlayerIsSecurity = false;

void Player::awake() {
    _isMobile = _checkIsMobileDevice();
    if (_isMobile) engine::input_state::of(world()).lock_state = engine::cursor_lock::none;
}

bool Player::_checkIsMobileDevice() const {
    const engine::device& d = engine::device::of(world());
    return d.handheld() || d.web_on_mobile() || d.mobile_platform() || d.android();
}
