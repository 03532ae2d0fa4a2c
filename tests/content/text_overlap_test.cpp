// No two texts a player sees sit on each other, and none runs out of its own box or off the
// screen: each scene is played in a landscape and a portrait window, on desktop and on a touch
// device, in each language (and as the guard where the scene has one), and looked at after the
// intro, during play, with the in-level menu open, on the round's end panels and on the screens
// the menus' buttons open. The boxes are what the renderer's glyphs cover (see screen_texts.h).

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "challenge/cookie/CookieNewScript.h"
#include "challenge/glass_bridge/GlassesFailedTrigger.h"
#include "challenge/red_light/RedLightController.h"
#include "challenge/rooms/RoomsGameController.h"
#include "content/register.h"
#include "obstacle/course/RestartOnTrigger.h"
#include "platform/device/device.h"
#include "platform/input/input_state.h"
#include "platform/physics/collider.h"
#include "player/Player.h"
#include "player/PlayerSecurity.h"
#include "shell/DemoMenu.h"
#include "tests/content/content_fixture.h"
#include "tests/content/screen_texts.h"

namespace content_test {
namespace {

// Scenes whose layout is being redone elsewhere; each with the reason.
const std::set<std::string> kNotCheckedYet = {};

struct Window {
    int width, height;
    bool touch;
};
std::string Name(const Window& w) {
    return std::to_string(w.width) + "x" + std::to_string(w.height) + (w.touch ? " touch" : "");
}
void PrintTo(const Window& w, std::ostream* os) { *os << Name(w); }
const Window kWindows[] = {{1280, 720, false}, {1280, 720, true}, {720, 1280, false}, {720, 1280, true}};
const char* const kLanguages[] = {"en", "ru", "tr"};

// Moments of play, in seconds from the scene's start: the intro, its end, play, the door rooms'
// first rooms phase.
const float kMoments[] = {1.0f, 3.0f, 6.5f, 10.0f, 17.0f};

// The way each level is lost that shows its own cause line; other scenes with a hazard lose
// through it.
using Lose = std::function<void(engine::world&, Player&)>;
const std::map<std::string, Lose>& LevelLosses() {
    static const std::map<std::string, Lose> losses = {
        {"GreenRedLight",
         [](engine::world& w, Player& p) { w.find_component<RedLightController>()->SpawnRocket(&p.object()); }},
        {"Rooms", [](engine::world& w, Player&) { w.find_component<RoomsGameController>()->_levelTimer = 0.5f; }},
        {"CookieGame",
         [](engine::world& w, Player&) {
             for (CookieNewScript* piece : w.find_components<CookieNewScript>())
                 if (piece->ValueObjectPuzzle == StateSelected::LosePuzzle) return piece->on_pointer_down();
         }},
        {"GlassesPlatforms",
         [](engine::world& w, Player& p) {
             if (auto* c = p.object().get_component<engine::collider>())
                 w.find_component<GlassesFailedTrigger>()->on_trigger_enter(*c);
         }},
    };
    return losses;
}

// Screens that open from a button of the scene, each looked at once opened.
const std::map<std::string, std::vector<const char*>>& ButtonScreens() {
    static const std::map<std::string, std::vector<const char*>> screens = {
        {"MenuMain", {"SettingsButton", "ModesButton"}},
        {"Main", {"ShopButton", "DailyRewardButton"}},
    };
    return screens;
}

class TextOverlap : public ContentTest, public ::testing::WithParamInterface<std::tuple<std::string, Window>> {
protected:
    void Open(const std::string& scene, const Window& win, const char* language) {
        NewWorld();
        engine::device::of(*w).set_language_code(language);
        engine::device::of(*w).set_touch(win.touch);
        engine::input_state::of(*w).set_screen_size({static_cast<float>(win.width), static_cast<float>(win.height)});
        ASSERT_TRUE(w->load_scene_now(scene));
    }
    // The in-level menu over the level (the key on desktop, the menu button on touch), looked at
    // and closed again.
    void OpenLevelMenu(const Window& win, const std::string& where) {
        DemoMenu* menu = w->find_component<DemoMenu>();
        if (!menu) return;
        if (win.touch) {
            engine::object* button = w->find("MenuButton");
            if (!button || !button->active_in_hierarchy()) return ADD_FAILURE() << "no menu button on touch";
            Tap("MenuButton");
        } else {
            Press(menu->menuKey);
        }
        Run(0.5f);
        Look(win, where + " with the menu open");
        menu->SetMenuEnabled(false);
        Step();
    }
    // The one playing: the active player object (the cookie test's stays inactive).
    Player* Playing() {
        Player* found = nullptr;
        for (Player* p : w->find_components<Player>(true))
            if (!found || p->object().active_in_hierarchy()) found = p;
        return found;
    }
    void Look(const Window& win, const std::string& when) {
        const ScreenView view = LookAtScreen(*w, win.width, win.height);
        const std::vector<ScreenText>& texts = view.texts;
        const engine::ui::rect screen{engine::vec2{0}, engine::vec2(win.width, win.height)};
        auto describe = [](const ScreenText& t) { return t.path + " \"" + t.text + "\""; };
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const ScreenText& a = texts[i];
            if (!a.world) {
                if (a.overrun > kSlack)
                    Fault(when, describe(a) + " runs " + std::to_string(int(a.overrun)) + " past its box");
                const engine::ui::rect in = a.ink.intersect(screen);
                if (in.width() < a.ink.width() - kSlack || in.height() < a.ink.height() - kSlack)
                    Fault(when, describe(a) + " runs off the screen");
                if (a.masked) Fault(when, describe(a) + " is cut by a mask");
                // Under a modal (a large panel drawn later) whatever of it still shows is fine;
                // elsewhere a solid element drawn on part of it (not all: a lock over a locked
                // card's number) cuts it.
                auto under = [&](const SolidPanel& p) {
                    const engine::ui::rect r = a.ink.intersect(p.area);
                    return p.order > a.order && r.width() > kSlack && r.height() > kSlack;
                };
                auto whole = [&](const SolidPanel& p) {
                    return p.area.contains(a.ink.min) && p.area.contains(a.ink.max);
                };
                if (std::none_of(view.panels.begin(), view.panels.end(), [&](auto& p) { return p.large && under(p); }))
                    for (const SolidPanel& p : view.panels)
                        if (under(p) && !whole(p)) Fault(when, describe(a) + " is cut by " + p.path);
            }
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const ScreenText& b = texts[j];
                // Labels in the scene hide each other by depth as signs do; the screen's own
                // texts must keep clear of them and of each other.
                if (a.world && b.world) continue;
                const engine::ui::rect both = a.ink.intersect(b.ink);
                if (both.width() > kSlack && both.height() > kSlack && !view.Covered(both, std::min(a.order, b.order)))
                    Fault(when, describe(a) + " overlaps " + describe(b));
            }
        }
    }
    void Fault(const std::string& when, const std::string& what) {
        if (seen_.insert(what).second) faults_ += "\n  " + when + ": " + what;
    }

    static constexpr float kSlack = 1.0f;  // pixels (canvas units for a box overrun)
    std::set<std::string> seen_;
    std::string faults_;
};

// Plays `scene` to the moments, then loses and wins the round where the scene has a way to.
TEST_P(TextOverlap, NoTextCoversAnotherOrIsClipped) {
    const auto& [scene, win] = GetParam();
    if (kNotCheckedYet.count(scene)) GTEST_SKIP() << scene << " is being re-laid";
    for (const bool guard : {false, true})
        for (const char* language : kLanguages) {
            const std::string where = std::string(language) + (guard ? " as the guard" : "");
            Player::PlayerIsSecurity = guard;
            Open(scene, win, language);
            if (guard && !w->find_component<PlayerSecurity>(true)) break;  // no guard to play
            float t = 0;
            for (float m : kMoments) {
                Run(m - t);
                t = m;
                Look(win, where + " at " + std::to_string(static_cast<int>(m)) + " s");
            }
            if (guard) continue;  // the guard's round ends as the contestant's does
            OpenLevelMenu(win, where);
            Player* player = Playing();
            if (!player) continue;
            if (auto it = LevelLosses().find(scene); it != LevelLosses().end()) it->second(*w, *player);
            else if (auto* hazard = w->find_component<RestartOnTrigger>()) hazard->OnPlayerCollision(player->object());
            else continue;
            for (int i = 0; i < 900 && !player->PlayerDie; ++i) Step();
            Run(1.5f);
            Look(win, where + " lost");

            if (!w->find("WinBlock")) continue;
            Open(scene, win, language);
            Run(kMoments[2]);
            if (Player* p = Playing()) p->ShowWinEffectGreenLight();
            Run(1.5f);
            Look(win, where + " won");
        }
    // The screens a button opens.
    if (auto it = ButtonScreens().find(scene); it != ButtonScreens().end())
        for (const char* language : kLanguages)
            for (const char* button : it->second) {
                Player::PlayerIsSecurity = false;
                Open(scene, win, language);
                Run(2.5f);
                if (engine::object* daily = w->find("DailyRewardModal"); daily && daily->active_self())
                    Tap("DailyRewardCloseButton");
                Tap(button);
                Run(1.0f);
                Look(win, std::string(language) + " after " + button);
            }
    EXPECT_TRUE(faults_.empty()) << scene << " in " << Name(win) << ":" << faults_;
}


INSTANTIATE_TEST_SUITE_P(EveryScene, TextOverlap,
                         ::testing::Combine(::testing::ValuesIn(PlayedScenes()), ::testing::ValuesIn(kWindows)),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, Window>>& info) {
                             std::string name = std::get<0>(info.param) + "_" + Name(std::get<1>(info.param));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace content_test
