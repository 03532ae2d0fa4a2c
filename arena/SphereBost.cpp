/*
 * Copies the player's position late each frame; without a player the object stays put.
 */
#include "arena/SphereBost.h"

#include "player/Player.h"

void SphereBost::start() {
    if (engine::object* o = world().find("Player")) player = o->get_component<Player>();
}

void SphereBost::late_update() {
    if (const Player* p = player.get()) transform().set_position(p->transform().position());
}
