/*
 * Turns a left mouse press into a swing of the linked bat, unless the game runs on mobile.
 */
#include "challenge/red_light/BatControllerUser.h"

#include "challenge/red_light/BatController.h"
#include "platform/input/input_state.h"
#include "player/Player.h"

void BatControllerUser::update() {
    if (Player::_isMobile) return;
    if (!engine::input_state::of(world()).get_mouse_button_down(0)) return;
    if (BatController* bat = batController.get()) bat->HitBat();
}
