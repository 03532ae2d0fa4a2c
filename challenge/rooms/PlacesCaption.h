#pragma once
// The caption under the rooms phase's big number: "players per room" in the form that the number
// needs in each language (English 1 player / 2 players; Russian 1, 21 игрок, 2-4, 22-24 игрока,
// 5-20, 25 игроков; Turkish keeps the singular after a number).

#include "shell/LocalText.h"

LocalText PlacesCaption(int places);
