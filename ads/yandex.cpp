/*
 * Holds the pacing clocks, the pause state and the pending skin request that the scene's ad
 * managers work with. `AnimatorShowSmallNew` passes its gate and hands over to the interstitial
 * manager. `SkinPlayerAdYandex` records the names and the tag and starts a video; the rewarded
 * manager then calls back into `StopGame`, `ContinueGameYandex` and, after a finished video,
 * `GrantSkinReward`, which reads those names. Pause and resume share `MuteAudiosList`. The clocks
 * are static, so they do not restart with a new hub object.
 */
#include "ads/yandex.h"

#include "ads/AppodealAdsInterstitialManager.h"
#include "ads/AppodealAdsManager.h"
#include "ads/AppodealAdsRewardedManager.h"
#include "ads/LevelSkipStore.h"
#include "ads/PausableCameraControl.h"
#include "ads/SkinRewardReceiver.h"
#include "platform/core/single_instance.h"
#include "platform/input/input_state.h"
#include "platform/physics/rigid_body.h"
#include "platform/storage/preferences.h"
#include "shell/SceneManagerCustom.h"

engine::handle<yandex> yandex::Instance;
float yandex::ShortAdTime = 0;
float yandex::RewardAdTime = 0;

namespace {
constexpr float kPacedGap = 45;
constexpr float kSkinGap = 70;
constexpr float kRewardForPlayerGap = 60;

// Gives null when the scene has no ads object or that object lacks the component, so callers test
// the result.
template <class T>
T* OnAdsObject(const engine::world& w) {
    engine::object* o = w.find(AppodealAdsManager::ObjectName);
    return o ? o->get_component<T>() : nullptr;
}
}  // namespace

void yandex::on_enable() { object().set_parent(nullptr); }

void yandex::start() {
    Player = engine::handle<engine::object>(world().find("player"));
    engine::keep_single_instance(Instance, *this);
}

yandex* yandex::Live(engine::world& w) {
    if (yandex* live = Instance.get()) return live;
    engine::object* o = w.find("Yandex");
    return o ? o->get_component<yandex>() : nullptr;
}

AppodealAdsInterstitialManager* yandex::SceneInterstitialManager() const {
    return OnAdsObject<AppodealAdsInterstitialManager>(world());
}

AppodealAdsRewardedManager* yandex::SceneRewardedManager() const {
    return OnAdsObject<AppodealAdsRewardedManager>(world());
}

// At exactly 45 s the gate is still shut, and since the clock starts at 0, the first 45 s of game
// time are refused too.
bool yandex::CheckCanShowAdFromTimer() const { return time().time() - ShortAdTime > kPacedGap; }

void yandex::AnimatorShowSmallNew() {
    // Tested here as well, so that a caller that has not asked first cannot get past the gate.
    if (!CheckCanShowAdFromTimer()) return;
    ShortAdTime = time().time();
    if (AppodealAdsInterstitialManager* manager = SceneInterstitialManager()) manager->ShowInterstitialWithoutCheckTime();
}

void yandex::SkinPlayerAdYandex(const std::string& ActualCapObjArg, const std::string& ActualWingsObjArg,
                                const std::string& ActualMaterialSkinObjArg) {
    const float now = time().time();
    // A clock of 0 has not been started, so the request passes at any time. With the clock at 100,
    // a request at 170 is refused and one at 171 accepted.
    if (RewardAdTime != 0 && !(now - RewardAdTime > kSkinGap)) return;
    RewardAdTime = now;
    // Names and tag are set before the video is requested because the grant reads them at its end;
    // a refused request has returned above and leaves the earlier ones intact.
    ActualCapObj = ActualCapObjArg;
    ActualWingsObj = ActualWingsObjArg;
    ActualMaterialSkinObj = ActualMaterialSkinObjArg;
    AppodealAdsManager::RewardTag = AppodealAdsManager::SkinTag;
    if (AppodealAdsRewardedManager* manager = SceneRewardedManager()) manager->ShowRewardedVideo();
}

void yandex::StopGame() {
    time().set_time_scale(0);
    for (engine::audio_source* source : world().find_components<engine::audio_source>()) {
        // A source that is already muted is not remembered, so the resume leaves it muted, and a
        // second `StopGame` in a row adds no source twice.
        if (source->mute || source->object().name() == "StepsSound") continue;
        source->mute = true;
        MuteAudiosList.emplace_back(*source);
    }
    CursorVisible();
}

void yandex::ContinueGameYandex() {
    time().set_time_scale(1);
    AdShowing = false;
    ControllerMouseMove(true);
    if (engine::object* player = Player.get())
        if (auto* body = player->get_component<engine::rigid_body>()) {
            body->is_kinematic = false;
            // Replaces the whole velocity, so whatever speed the player had before the pause is
            // gone; this happens on every resume, even when nothing was paused.
            body->set_velocity({0, 1, 0});
        }
    // A remembered source may be gone by now, for instance after a scene change; its handle then
    // yields null and is skipped.
    for (const auto& remembered : MuteAudiosList)
        if (engine::audio_source* source = remembered.get()) source->mute = false;
    MuteAudiosList = {};
}

void yandex::ControllerMouseMove(bool ControllerEnabled) {
    engine::object* rig = world().find_with_tag("CameraControls");
    auto* control = rig ? rig->get_component<PausableCameraControl>() : nullptr;
    // The mark is not a component type itself, so the cast crosses to the component base of the
    // same object; a null `control` stays null and nothing is switched.
    if (auto* c = dynamic_cast<engine::component*>(control)) c->set_enabled(ControllerEnabled);
}

void yandex::RewardLevelSkipNew() {
    engine::object* o = world().find("SaveController");
    const LevelSkipStore* store = o ? o->get_component<LevelSkipStore>() : nullptr;
    if (!store) return;
    // With level key 3 and step 4, "savePointStepLevel-3" becomes 5.
    engine::preferences::of(world()).set_int("savePointStepLevel-" + std::to_string(store->SkipLevelKey()),
                                            store->SkipFromStep() + 1);
}

void yandex::RewardLevelSkipNewCloseWindow() {
    if (SceneManagerCustom* loader = SceneManagerCustom::Live(world()))
        loader->loadSceneByName(world().active_scene_name());
}

void yandex::RewardSkinPlayer() {
    engine::preferences& prefs = engine::preferences::of(world());
    prefs.set_string("ActualCapItem", ActualCapObj);
    prefs.set_string("ActualWingsItem", ActualWingsObj);
    prefs.set_string("ActualMaterialItem", ActualMaterialSkinObj);
}

void yandex::GrantSkinReward() {
    // Stored first, so the choice is kept even when the scene has no shop to receive it.
    RewardSkinPlayer();
    if (SkinRewardReceiver* shop = world().find_component<SkinRewardReceiver>(true))
        shop->GrantSkinReward(ActualCapObj, ActualWingsObj, ActualMaterialSkinObj);
}

void yandex::LoadMainScene() { world().load_scene("Main"); }

void yandex::CursorVisible() {
    engine::input_state& in = engine::input_state::of(world());
    in.lock_state = engine::cursor_lock::none;
    in.cursor_visible = true;
}

// Moves only the clock, which the skin gate shares: a call at 100 s with the clock at 30 sets it
// to 100, and skin videos are then refused up to 170 s.
void yandex::RewardForPlayerYandex(int /*ActualLevel*/) {
    const float now = time().time();
    if (RewardAdTime == 0 || now - RewardAdTime > kRewardForPlayerGap) RewardAdTime = now;
}
