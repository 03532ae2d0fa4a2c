/*
 * Runs the in-level menu: the key and clicks come in through update, and SetMenuEnabled changes
 * panel and cursor together. The forced-cursor flag, the preset and the shadow choice are static,
 * so all menus share them. The loader, music and sun are looked up in start and again at use if
 * their handles are empty. The fail effect, the restart and the ad checks reach other objects by
 * name, tag or type and skip what they do not find.
 */
#include "shell/DemoMenu.h"

#include "platform/device/device.h"
#include "platform/input/input_state.h"
#include "platform/render/directional_light.h"
#include "platform/ui/event_system.h"
#include "shell/AdHooks.h"
#include "shell/FrameRateCounter.h"
#include "shell/MusicManager.h"
#include "shell/PlayerHooks.h"
#include "shell/RoundEndBlock.h"
#include "shell/SceneManagerCustom.h"

bool DemoMenu::ForceNotHideCursor = false;
int DemoMenu::ControllerPresetIndex = 0;
bool DemoMenu::ShadowsEnabled = true;

void DemoMenu::start() {
    // Each scene starts unforced: a station or panel left open when the last scene went (a
    // restart in the middle of a station) must not keep clicks from locking the cursor here.
    ForceNotHideCursor = false;
    SceneManagerCustom = ::SceneManagerCustom::Live(world());
    _musicManager = MusicManager::Live(world());
    _shadowSwitch = engine::directional_light::current(world());
    _frameCounter = object().get_component<FrameRateCounter>();
    // Besides hiding the panel, this gives a desktop scene its starting cursor, locked and hidden.
    SetMenuEnabled(false);
    if (engine::directional_light* sun = ShadowSwitch()) sun->set_shadows(ShadowsEnabled);
    if (ControllerPresetIndex >= 4)
        if (engine::object* area = regularArea.get()) area->set_active(false);
}

void DemoMenu::update() {
    engine::input_state& in = engine::input_state::of(world());
    if (in.get_key_down(menuKey)) ToggleMenu();
    // The key is handled first, so a click in the frame that opens the menu finds the panel shown
    // and leaves the cursor free.
    if (in.get_mouse_button_down(0) && !MenuShown() && !ForceNotHideCursor && !PlayerFlags::_isMobile &&
        !engine::ui::pointer_over_ui(world()))
        in.lock_state = engine::cursor_lock::locked;
}

void DemoMenu::ToggleMenu() {
    engine::object* panel = demoMenuObject.get();
    if (!panel) return;
    // With a round-end panel up the round is over; the menu would only stack on it.
    if (!panel->active_self() && RoundEndBlock::AnyShown(world())) return;
    SetMenuEnabled(!panel->active_self());
}

bool DemoMenu::MenuShown() const {
    const engine::object* panel = demoMenuObject.get();
    return panel && panel->active_self();
}

void DemoMenu::ForceShowCursor() {
    // Freeing the cursor alone would not last: without the flag, the next left click off the UI
    // would lock it again in update.
    ForceNotHideCursor = true;
    engine::input_state& in = engine::input_state::of(world());
    in.lock_state = engine::cursor_lock::none;
    in.cursor_visible = true;
}

void DemoMenu::DisableForceShowCursor() {
    ForceNotHideCursor = false;
    engine::input_state& in = engine::input_state::of(world());
    in.lock_state = engine::cursor_lock::confined;
    in.cursor_visible = false;
}

void DemoMenu::RestartScene() {
    // The handle is empty if no manager was found at start or if it has gone since, so it is
    // looked up once more before the sound is skipped.
    if (!_musicManager) _musicManager = MusicManager::Live(world());
    if (MusicManager* music = _musicManager.get()) music->PlayFailSound();
    ShowPlayerDeath();
}

void DemoMenu::RestartGameFun() {
    RequestInterstitial();
    if (!SceneManagerCustom) SceneManagerCustom = ::SceneManagerCustom::Live(world());
    // Passing the active scene's own name makes the loader bring the same level up again.
    if (::SceneManagerCustom* loader = SceneManagerCustom.get()) loader->loadSceneByName(world().active_scene_name());
}

void DemoMenu::SetMenuEnabled(bool isEnabled) {
    // Returning before anything is touched keeps panel and cursor in step: during an ad neither
    // changes, and this holds for the call in start as well.
    if (AdIsShowing()) return;
    if (engine::object* panel = demoMenuObject.get()) panel->set_active(isEnabled);
    if (PlayerFlags::_isMobile) return;
    engine::input_state& in = engine::input_state::of(world());
    in.lock_state = isEnabled ? engine::cursor_lock::none : engine::cursor_lock::locked;
    in.cursor_visible = isEnabled;
}

void DemoMenu::QuitGame() { engine::device::of(world()).quit(); }

void DemoMenu::SetShadowsEnabled(bool isEnabled) {
    if (engine::directional_light* sun = ShadowSwitch()) sun->set_shadows(isEnabled);
    // Stored even when the scene has no sun, so that the next menu to start can still apply the
    // choice.
    ShadowsEnabled = isEnabled;
}

void DemoMenu::SetFrameRateEnabled(bool isEnabled) {
    // Switching the counter off also runs its on_disable, which blanks the label, so no stale rate
    // stays on screen.
    if (FrameRateCounter* counter = _frameCounter.get()) counter->set_enabled(isEnabled);
}

void DemoMenu::OnControllerPresetChosen(int presetIndex) {
    ControllerPresetIndex = presetIndex;
    RestartScene();
}

bool DemoMenu::AdIsShowing() const {
    engine::object* o = world().find_with_tag("yandex");
    // No tagged object, or no hub on it, counts as no ad showing, so the menu also works in scenes
    // without ads.
    const PacedAdHub* hub = o ? o->get_component<PacedAdHub>() : nullptr;
    return hub && hub->IsAdShowing();
}

void DemoMenu::RequestInterstitial() {
    // The interstitial manager of this scene's ads object; without one the restart shows no ad.
    engine::object* o = world().find("AppodealAdsManager");
    if (InterstitialRequests* ads = o ? o->get_component<InterstitialRequests>() : nullptr) ads->ShowInterstitial(0);
}

void DemoMenu::ShowPlayerDeath() {
    engine::object* o = world().find("Player");
    // A player object without a death effect is passed over, and the fail sound has already been
    // played by then.
    PlayerDeathEffect* player = o ? o->get_component<PlayerDeathEffect>() : nullptr;
    if (player) player->ShowDieEffect();
}

engine::directional_light* DemoMenu::ShadowSwitch() {
    // The search is repeated only while the handle is empty, so a light that appears after start
    // is still found.
    if (!_shadowSwitch) _shadowSwitch = engine::directional_light::current(world());
    return _shadowSwitch.get();
}
