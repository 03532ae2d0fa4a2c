/*
 * Fills a world with the game's content: it calls the registration of each group of templates and
 * of the text resources, then ties scene names to the functions that build them. The builders are
 * handed over, not run, so no scene is built here.
 */
#include "content/register.h"

#include "content/scenes/course_list.h"
#include "content/scenes/scenes.h"
#include "content/templates/templates.h"
#include "content/templates/arena_templates.h"
#include "content/templates/bot_templates.h"
#include "content/templates/challenge_parts.h"
#include "content/templates/course_parts.h"
#include "content/templates/player_template.h"
#include "content/templates/leaderboard_panel.h"
#include "content/resources/text_resources.h"

namespace content {

/// "PlayerTest", the player sandbox (content/scenes/player_test.cpp).
void build_player_test(engine::world& w);

// Names shared between files come from constants, such as `hub_scene`, which the boot scene loads
// by; a literal name has to be repeated exactly wherever it is used.
void register_content(engine::world& w) {
    register_templates(w);
    register_player_templates(w);
    register_bot_templates(w);
    register_challenge_templates(w);
    register_leaderboard_templates(w);
    register_text_resources(w);
    register_course_templates(w);
    register_arena_templates(w);
    w.register_scene(boot_scene, build_boot);
    w.register_scene(hub_scene, build_main);
    w.register_scene("MenuMain", build_menu_main);
    w.register_scene(levels_menu_scene, build_menu_levels);
    // Pairs `kCourses` with the builders by position: swapping its first two entries would
    // register `build_main1` under "Main2".
    w.register_scene(kCourses[0].scene, build_main1);
    w.register_scene(kCourses[1].scene, build_main2);
    w.register_scene(kCourses[2].scene, build_main3);
    w.register_scene("PlayerTest", build_player_test);
    w.register_scene("ShopTest", build_shop_test);
    w.register_scene("LeaderboardTest", build_leaderboard_test);
    w.register_scene("Main_Menu_Tolmar", build_main_menu_tolmar);
    w.register_scene("GreenRedLight", build_green_red_light);
    w.register_scene("GlassesPlatforms", build_glasses_platforms);
    w.register_scene("Rooms", build_rooms);
    w.register_scene("CyclesTests", build_cycles_tests);
    w.register_scene("CookieGame", build_cookie_game);
    w.register_scene(arena_scene, build_meme_arena);
}

}  // namespace content
