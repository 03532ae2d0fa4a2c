/*
 * Shows one of two goal lines by player mode, chosen afresh at each enable.
 */
#include "challenge/intro/IntroGoal.h"

#include "player/Player.h"

void IntroGoal::on_enable() {
    if (engine::object* o = contestantLine.get()) o->set_active(!Player::PlayerIsSecurity);
    if (engine::object* o = guardLine.get()) o->set_active(Player::PlayerIsSecurity);
}
