#pragma once
// One builder per scene of the game's shell, plus the persistent services every such scene holds.

#include "platform/core/world.h"

namespace content {

/// The hub, where the game starts and every mode is reached.
inline constexpr const char* hub_scene = "Main";
/// The obstacle courses' level-select menu.
inline constexpr const char* levels_menu_scene = "MenuLevels";

/// "Boot": the persistent services, and a step that fade-loads the hub "Main" once they run.
void build_boot(engine::world& w);
/// "Main": the hub plaza with the player and a portal arch to each mode (see hub_pieces.h).
void build_main(engine::world& w);
/// "MenuLevels": one card per obstacle course (content/scenes/course_list.h) and a way back to the hub.
void build_menu_levels(engine::world& w);
/// The obstacle courses (content/scenes/courses.cpp): "Main1", "Main2" and "Main3".
void build_main1(engine::world& w);
void build_main2(engine::world& w);
void build_main3(engine::world& w);
/// "MenuMain": the challenge menu with its modes panel, settings panel, the coin display and a
/// button back to the hub.
void build_menu_main(engine::world& w);

/// "GreenRedLight": the red-light/green-light field with its doll, bots, guards and finish.
void build_green_red_light(engine::world& w);
/// The same field with `botCount` contestant bots instead of its 30 (rows of 30 from the start line).
void build_green_red_light_with_bots(engine::world& w, int botCount);
/// "GlassesPlatforms": the glass bridge with its pairs of panes, bots and end zone.
void build_glasses_platforms(engine::world& w);

/// "Main_Menu_Tolmar": the lobby with the walk-in shop.
void build_main_menu_tolmar(engine::world& w);
/// "LeaderboardTest": the glass bridge with a button that shows the leaderboard after a won run.
void build_leaderboard_test(engine::world& w);
/// "ShopTest": a sandbox of the hub's shop and daily-reward entries.
void build_shop_test(engine::world& w);

/// "Rooms": the door rooms, with the dance floor, the rooms round it and the guards.
void build_rooms(engine::world& w);
/// "CyclesTests": the cycle-test circuit with its five stations and finish.
void build_cycles_tests(engine::world& w);
/// "CookieGame": the cookie test, played on screen.
void build_cookie_game(engine::world& w);

/// "MemeArena": the meme team arena, its round cycle, team zones, boards, boosts and offer.
void build_meme_arena(engine::world& w);
inline constexpr const char* arena_scene = "MemeArena";

/// The objects "GameControllerDravikGame", "SceneManager" (loader and fader), "Language",
/// "SoundController" (music manager, its sources, tag "SoundStepTag", and the focus mute) and
/// the ads hub "Yandex" (tag "yandex").
/// In a scene after the first they are copies that remove themselves. Also sets
/// `Player::_isMobile` from the device, for scenes without a player.
void add_persistent_services(engine::world& w);
/// The scene's ads object "AppodealAdsManager": the SDK set-up with the reward tag, and the
/// interstitial, rewarded-video and banner managers.
void add_ads_object(engine::world& w);

}  // namespace content
