/*
 * Sorts the checkpoint at level start by comparing the stored step with SaverNumber, then waits
 * for the player's trigger. Both ways of reaching it, the match at start and the trigger, end in
 * SetPositionStarPlayer, which writes the position text and hands the step to the store.
 * SavePointStart has to run first, because the trigger and the saving use the handles and the
 * position it takes.
 */
#include "obstacle/progress/SavePoint.h"

#include "ads/AppodealAdsInterstitialManager.h"
#include "ads/AppodealAdsManager.h"
#include "obstacle/progress/LevelProgressKeys.h"
#include "obstacle/progress/SaveController.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/storage/preferences.h"
#include "player/AdvancedWalkerController.h"
#include "shell/MoneyController.h"

namespace {
constexpr int kCoins = 5;
constexpr int kFinalCoins = 50;
}  // namespace

void SavePoint::SavePointStart() {
    engine::object* ads = world().find(AppodealAdsManager::ObjectName);
    _appodealAdsInterstitialManager = engine::handle<AppodealAdsInterstitialManager>(
        ads ? ads->get_component<AppodealAdsInterstitialManager>() : nullptr);
    engine::object* parent = object().parent();
    // Comes before the store check, so the sibling arrow is hidden outside "Main2" even when the
    // level has no store.
    if (world().active_scene_name() != "Main2" && parent)
        if (engine::object* arrow = parent->find_child("arrowGreen")) arrow->set_active(false);
    _startPosition = transform().position();
    SaveController = ::SaveController::Find(world());
    const ::SaveController* store = SaveController.get();
    if (!store) {
        engine::logf("SavePoint ", object().path(), ": no store on \"SaveController\"; left as it is");
        return;
    }
    const std::int32_t step = store->CurrentSaverStepNumber;
    // With stored step 3, checkpoints 1 and 2 switch off, 4 switches on and 3 goes on to place the
    // player.
    if (step > SaverNumber) {
        object().set_active(false);
        return;
    }
    if (step < SaverNumber) {
        object().set_active(true);
        return;
    }
    PlacePlayer();
    object().set_active(false);
    SetPositionStarPlayer();
}

void SavePoint::PlacePlayer() {
    engine::object* player = world().find("Player");
    const engine::object* parent = object().parent();
    if (!player || !parent) return;
    const engine::quat pose = parent->transform().rotation();
    player->transform().set_rotation(pose);
    // The body gets the parent's rotation with a further quarter turn about the parent's own Y
    // axis, while the transform gets the plain rotation.
    if (auto* body = player->get_component<engine::rigid_body>()) body->move_rotation(pose * engine::euler({0, 90, 0}));
    player->transform().set_position(parent->transform().position());
}

void SavePoint::SetPositionStarPlayer() {
    engine::preferences::of(world()).set_string(LevelProgressKeys::SaverId, engine::format_vec3(_startPosition));
    object().set_active(false);
    if (::SaveController* store = SaveController.get()) store->SetCurrentStepNumber(SaverNumber);
}

bool SavePoint::CheckIsActiveSaver() const {
    // The position text serves as the identity, so two checkpoints at the same position would both
    // match, and one moved in the scene stops matching an earlier save.
    return engine::preferences::of(world()).get_string(LevelProgressKeys::SaverId) == engine::format_vec3(_startPosition);
}

void SavePoint::on_trigger_enter(engine::collider& other) {
    const ::SaveController* store = SaveController.get();
    if (!other.object().compare_tag("Player") || !store || store->DisableSaverSystem) return;
    if (isFinalPoint) {
        MoneyController::Increment(world(), kFinalCoins);
    } else {
        if (AppodealAdsInterstitialManager* manager = _appodealAdsInterstitialManager.get()) manager->ShowInterstitial(15);
        MoneyController::Increment(world(), kCoins);
    }
    if (!ParticleStar.empty()) world().instantiate(ParticleStar, transform().position(), engine::euler({-90, 0, 0}));
    engine::object& entering = other.object();
    // Switches this object off and stores the step before the walker reacts.
    SetPositionStarPlayer();
    if (auto* walker = entering.get_component<AdvancedWalkerController>()) walker->OnCheckPointStart();
}
