/*
 * Creates the objects that scene builders put in ahead of their own content: game controller,
 * scene manager, language, sound and platform hub, with ads in a separate call.
 * add_persistent_services settles the static touch flag on Player first, then makes the objects
 * one by one. AddSoundController hangs every audio source under the sound object and gives
 * MusicManager handles to them. Each call creates a new set in the world it is given.
 */
#include <string>
#include <vector>

#include "ads/AppodealAdsBannerManager.h"
#include "ads/AppodealAdsInterstitialManager.h"
#include "ads/AppodealAdsManager.h"
#include "ads/AppodealAdsRewardedManager.h"
#include "ads/yandex.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sound_bank.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "player/Player.h"
#include "shell/FocusSoundController.h"
#include "shell/GameControllerDravikGame.h"
#include "shell/Language.h"
#include "shell/MusicManager.h"
#include "shell/SceneManagerCustom.h"

namespace content {
namespace {

// The clip is looked up by name in the shared sound bank, and each source gets a child object of
// its own, so it can be set up without touching the others.
engine::handle<engine::audio_source> AddSource(engine::world& w, engine::object& parent, const std::string& name,
                                               const char* clip) {
    auto& source = w.create_object(name, &parent).add_component<engine::audio_source>(sound_bank::shared().find(clip));
    return engine::handle<engine::audio_source>(source);
}

void AddSoundController(engine::world& w) {
    engine::object& o = w.create_object("SoundController");
    o.set_tag("SoundStepTag");  // the player's footsteps borrow "StepsSound" through this tag
    auto& music = o.add_component<MusicManager>();
    o.add_component<FocusSoundController>();

    auto loop = AddSource(w, o, "Music", "music");
    // Among the sources made here this one alone is told to loop and to play on awake; the effects
    // keep the component's defaults.
    loop->loop = true;
    loop->play_on_awake = true;
    music.Musics = {loop};

    music.FailSound = {AddSource(w, o, "FailSound", "fail"), AddSource(w, o, "FailSound2", "fail_2")};
    music.TeleportSound = AddSource(w, o, "TeleportSound", "teleport");
    music.TransformSound = AddSource(w, o, "TransformSound", "transform");
    // Every effect follows the volume slider, so the single effects are listed here too.
    music.Sounds = {AddSource(w, o, "StepsSound", "steps"), AddSource(w, o, "ClickSound", "click"),
                    AddSource(w, o, "CoinSound", "coin")};
    // These are handles, so a fail sound listed in both FailSound and Sounds is still one source.
    // Sounds ends with 3 + 2 + 1 + 1 = 7 entries; the music loop stays apart in Musics.
    for (const auto& s : music.FailSound) music.Sounds.push_back(s);
    music.Sounds.push_back(music.TeleportSound);
    music.Sounds.push_back(music.TransformSound);
}

}  // namespace

void add_persistent_services(engine::world& w) {
    // The shell's scenes hold no player, yet their settings and hints ask whether this is a touch
    // device: settle the flag from the same device facts every player checks.
    const engine::device& d = engine::device::of(w);
    // One true fact is enough to count as a touch device. The flag is static, so each call
    // overwrites it for every player.
    Player::_isMobile = d.handheld() || d.web_on_mobile() || d.mobile_platform() || d.android();

    w.create_object("GameControllerDravikGame").add_component<GameControllerDravikGame>();

    engine::object& loader = w.create_object("SceneManager");
    loader.add_component<engine::animator>();
    loader.add_component<SceneManagerCustom>();

    w.create_object("Language").add_component<Language>();
    AddSoundController(w);

    engine::object& hub = w.create_object("Yandex");
    hub.set_tag("yandex");
    hub.add_component<yandex>();
}

void add_ads_object(engine::world& w) {
    engine::object& o = w.create_object(AppodealAdsManager::ObjectName);
    o.add_component<AppodealAdsManager>();
    o.add_component<AppodealAdsInterstitialManager>();
    o.add_component<AppodealAdsRewardedManager>();
    o.add_component<AppodealAdsBannerManager>();
}

}  // namespace content
