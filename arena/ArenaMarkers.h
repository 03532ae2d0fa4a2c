#pragma once
// Empty marker components of the arena, found by type: among a fighter's children the win-count
// label, the damage sound and the enemy pointer; in the scene the boosts' purchase modal.

#include "platform/core/world.h"

class AmountWinsForSearch : public engine::component {};
class TakeDamageSoundForSearch : public engine::component {};
class EnemyPointerToSearch : public engine::component {};
class BostsOrderModalForSearch : public engine::component {};
