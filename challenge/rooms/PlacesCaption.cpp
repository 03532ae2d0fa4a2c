/*
 * Chooses the Russian form by the number's last digits and the English one by whether it is
 * exactly 1.
 */
#include "challenge/rooms/PlacesCaption.h"

LocalText PlacesCaption(int places) {
    const int ones = places % 10;
    // The last two digits single out the teens: 21 takes the singular, but 11 and 112 keep the
    // default form.
    const int tens = places % 100;
    const char* ru = "игроков в комнате";
    if (ones == 1 && tens != 11)
        ru = "игрок в комнате";
    else if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        ru = "игрока в комнате";
    return {places == 1 ? "player per room" : "players per room", ru, "oda başına oyuncu"};
}
