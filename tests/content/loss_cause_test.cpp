// The restart panel of every challenge level says in one line why the round was lost, in the
// player's language, for each way the level can be lost.

#include <functional>
#include <string>

#include "challenge/bots/BotCommon.h"
#include "challenge/cookie/CookieNewScript.h"
#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "challenge/glass_bridge/BotGlassesLevel.h"
#include "challenge/glass_bridge/FinalGlassesTrigger.h"
#include "challenge/glass_bridge/GlassesFailedTrigger.h"
#include "challenge/red_light/RedLightController.h"
#include "challenge/rooms/RoomsGameController.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"
#include "player/Player.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

// Runs a table of ways to lose, one fresh world per row, and compares the line on the restart
// panel with the expected text. A row names the scene, the role and the language, and its function
// brings the loss about by calling game code directly or by cutting a timer short. The loop sets
// language and role before loading the scene, waits out the intro, calls the function, and steps
// until the player is marked dead. Only then is the text read.
struct LossCase {
    const char* scene;
    bool guard;
    const char* language;
    std::function<void(engine::world&, Player&)> lose;
    const char* cause;
};

// Lets a row call a trigger's handler by hand with the body's own collider, with no need to move
// that body into the volume.
engine::collider& ColliderOf(engine::object& o) {
    auto* c = o.get_component<engine::collider>();
    EXPECT_NE(c, nullptr) << o.path();
    return *c;
}

class LossCause : public ContentTest {};

TEST_F(LossCause, TheRestartPanelSaysWhyTheRoundWasLost) {
    const LossCase cases[] = {
        {"GreenRedLight", false, "en",
         [](engine::world& w, Player& p) { w.find_component<RedLightController>()->SpawnRocket(&p.object()); },
         "A rocket caught you moving on red"},
        {"GreenRedLight", false, "tr",
         [](engine::world& w, Player& p) { w.find_component<RedLightController>()->SpawnRocket(&p.object()); },
         "Kırmızıda kıpırdadın, roket seni vurdu"},
        {"Rooms", false, "en",  // the contestant stays on the square when the doors close
         [](engine::world& w, Player&) { w.find_component<RoomsGameController>()->_levelTimer = 0.5f; },
         "You were in no room when the doors closed"},
        {"Rooms", true, "ru",
         [](engine::world& w, Player& guard) {
             // Shots go only to bots that are alive and have not failed, so each one counts
             // against the guard.
             for (BotCommon* bot : w.find_components<BotCommon>())
                 if (!bot->isDie && !bot->BotFailed) guard.OnShootInBot(*bot, false, false);
         },
         "Слишком много выстрелов в невиновных"},
        {"CyclesTests", false, "en",
         [](engine::world& w, Player&) { w.find_component<CycleTestLevelController>()->_levelTimer = 0.5f; },
         "Time ran out before you passed every test"},
        {"CookieGame", false, "en",
         [](engine::world& w, Player&) {
             // The return leaves the function after pressing one losing piece; the failure below
             // is reached only when no piece has that value.
             for (CookieNewScript* piece : w.find_components<CookieNewScript>())
                 if (piece->ValueObjectPuzzle == StateSelected::LosePuzzle) return piece->on_pointer_down();
             ADD_FAILURE() << "no piece breaks the cookie";
         },
         "The cookie broke"},
        {"GlassesPlatforms", false, "en",
         [](engine::world& w, Player& p) {
             w.find_component<GlassesFailedTrigger>()->on_trigger_enter(ColliderOf(p.object()));
         },
         "You fell off the bridge"},
        {"GlassesPlatforms", false, "en",
         [](engine::world& w, Player&) {
             // It is the bot's collider that enters the finish, not the player's, and this is what
             // makes it a loss.
             BotGlassesLevel* bot = w.find_component<BotGlassesLevel>();
             ASSERT_NE(bot, nullptr);
             w.find_component<FinalGlassesTrigger>()->on_trigger_enter(ColliderOf(bot->object()));
         },
         "A bot crossed the bridge first"},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.guard ? " as the guard" : "") + " in " + c.language);
        NewWorld();
        engine::device::of(*w).set_language_code(c.language);
        // The flag is static, so every row writes it, false included: the CyclesTests row follows
        // one that set it to true.
        Player::PlayerIsSecurity = c.guard;
        ASSERT_TRUE(w->load_scene_now(c.scene));
        w->run_for(7.0f, kFrame);  // past the intro
        Player* player = nullptr;  // the one playing (the cookie test's player object stays inactive)
        for (Player* p : w->find_components<Player>(true))
            if (!player || p->object().active_in_hierarchy()) player = p;
        ASSERT_NE(player, nullptr);
        const engine::object* line =
            w->find("RestartBlock")->find_child("Panel")->find_child("Box")->find_child("CauseText");
        ASSERT_NE(line, nullptr);
        // Checks the line's own flag, because a hidden parent would make active_in_hierarchy()
        // false whatever that flag says.
        EXPECT_FALSE(line->active_self()) << "a cause is shown before the round is lost";

        c.lose(*w, *player);
        // Allows up to 20 s at 30 steps a second, since a rocket needs time to arrive, and stops
        // as soon as the player is dead.
        for (int i = 0; i < 600 && !player->PlayerDie; ++i) Step();
        // Gives the panel a second to come up after the death.
        w->run_for(1.0f, kFrame);
        ASSERT_TRUE(player->PlayerDie);
        EXPECT_TRUE(line->active_in_hierarchy());
        EXPECT_EQ(line->get_component<engine::ui::text>()->get(), c.cause);
    }
}

}  // namespace
}  // namespace content_test
