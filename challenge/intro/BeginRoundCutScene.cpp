/*
 * Drives a level's intro from set-up to hand-over: awake registers the clip's end event, start
 * hides the players, looks up what the chosen level will need and fires the animation, and the
 * event then calls BeginCutSceneEnd to show a player and set the level going. The references are
 * gathered in start, so the end works only with what was found there.
 */
#include "challenge/intro/BeginRoundCutScene.h"

#include "challenge/intro/RoundIntroListener.h"
#include "platform/anim/animation_events.h"
#include "player/Player.h"
#include "player/PlayerBasic.h"
#include "player/PlayerSecurity.h"

namespace {

void SetShown(const engine::handle<engine::object>& o, bool shown) {
    if (engine::object* target = o.get()) target->set_active(shown);
}

// The first component in the scene, inactive objects included, that stands for `level`.
engine::component* LevelController(const engine::world& w, RoundIntroLevel level) {
    // The interface is not itself a component, hence the cast across to the component base; a
    // match that is not a component gives nullptr.
    for (RoundIntroListener* listener : w.find_components<RoundIntroListener>(true))
        if (listener->IntroLevel() == level) return dynamic_cast<engine::component*>(listener);
    return nullptr;
}

}  // namespace

void BeginRoundCutScene::awake() {
    auto* table = object().get_component<engine::animation_events>();
    // A table is added when the object has none, as the end event would otherwise have nowhere to
    // be registered.
    if (!table) table = &object().add_component<engine::animation_events>();
    table->register_event("BeginCutSceneEnd", *this, [this](const engine::animation_event&) { BeginCutSceneEnd(); });
}

void BeginRoundCutScene::start() {
    if (auto* guard = world().find_component<::PlayerSecurity>(true)) {
        PlayerSecurity = &guard->object();
        SetShown(PlayerSecurity, false);
    }
    if (auto* contestant = world().find_component<PlayerBasic>(true)) {
        PlayerObject = &contestant->object();
        SetShown(PlayerObject, false);
    }

    // Has to be set before SetRightBeginCutScene, which fires the trigger through it.
    _animator = object().get_component<engine::animator>();
    SetRightBeginCutScene();

    if (isCycles) {
        if (engine::component* level = LevelController(world(), RoundIntroLevel::cycles))
            CycleTestLevelController = &level->object();
    } else if (isGlasses) {
        _GlassesLevelController = LevelController(world(), RoundIntroLevel::glasses);
    } else if (isGreenLight) {
        if (engine::object* sound = world().find("triggerEnterSound"))
            triggerEnterSound = sound->get_component<engine::audio_source>();
    }
}

void BeginRoundCutScene::SetRightBeginCutScene() {
    // The first flag set wins: with `isRooms` and `isCookie` both set, "rooms" fires.
    const char* trigger = isGreenLight ? "greenLight"
                          : isRooms    ? "rooms"
                          : isGlasses  ? "glasses"
                          : isCycles   ? "cycles"
                          : isCookie   ? "cookie"
                                       : nullptr;
    if (!trigger) {
        engine::logf("BeginRoundCutScene '", object().name(), "': no level flag set, the intro does not play");
        return;
    }
    if (engine::animator* a = _animator.get()) a->set_trigger(trigger);
}

void BeginRoundCutScene::BeginCutSceneEnd() {
    object().set_active(false);

    // A scene without a guard object is only meant for contestant mode; should it be opened in
    // guard mode anyway, the contestant is shown rather than leaving the level without a player.
    if (Player::PlayerIsSecurity && PlayerSecurity)
        SetShown(PlayerSecurity, true);
    else
        SetShown(PlayerObject, true);

    if (isCycles) {
        // The object may carry several listeners, so the one for the cycles level is picked and
        // told once.
        if (engine::object* o = CycleTestLevelController.get())
            for (RoundIntroListener* level : o->get_components<RoundIntroListener>())
                if (level->IntroLevel() == RoundIntroLevel::cycles) {
                    level->OnRoundIntroEnd();
                    break;
                }
    } else if (isGlasses) {
        // Casting the nullptr of an empty handle gives nullptr, so without a controller the call
        // is skipped.
        if (auto* bridge = dynamic_cast<RoundIntroListener*>(_GlassesLevelController.get())) bridge->OnRoundIntroEnd();
    } else if (isGreenLight) {
        if (engine::audio_source* sound = triggerEnterSound.get()) sound->play();
    } else if (isCookie) {
        // Undoes the showing above, which runs whatever the level.
        SetShown(PlayerSecurity, false);
        SetShown(PlayerObject, false);
    }
}
