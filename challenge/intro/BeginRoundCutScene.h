#pragma once
// The intro animation that opens a challenge level. One level flag is set in the scene; when the
// component starts it hides both player objects (found through their markers, inactive ones
// included) and fires the animator trigger of the first flag set, in the order green light,
// rooms, glasses, cycles, cookie ("greenLight", "rooms", "glasses", "cycles", "cookie"; with no
// flag set nothing fires and the intro never ends).
//
// The clip's last event, "BeginCutSceneEnd" (registered in the object's animation-event table),
// hides the intro's own object and shows the player object of the mode: the guard in guard mode
// (`Player::PlayerIsSecurity`), the contestant otherwise, or the contestant when the scene has no
// guard. It then acts by the first flag set in the order cycles, glasses, green light, cookie:
// cycles and glasses tell their level's controller (a `RoundIntroListener`: the cycle tests run
// their set-up once more, the bridge sends its first tester), green light plays
// "triggerEnterSound" once, cookie hides both player objects again (the cookie test is played on
// screen). The rooms level needs nothing.
// Missing objects leave their references empty and skip the steps that use them.

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

class BeginRoundCutScene : public engine::component {
public:
    /// The guard player object; empty when the scene has none.
    engine::handle<engine::object> PlayerSecurity;
    /// The contestant player object.
    engine::handle<engine::object> PlayerObject;
    bool isGreenLight = false;
    bool isRooms = false;
    bool isGlasses = false;
    bool isCycles = false;
    bool isCookie = false;
    /// The animator on the intro object.
    engine::handle<engine::animator> _animator;
    /// Cycle tests: the object of the level's controller, inactive included.
    engine::handle<engine::object> CycleTestLevelController;
    /// Glass bridge: the level's controller, inactive included.
    engine::handle<engine::component> _GlassesLevelController;
    /// Red light: the audio source on the object "triggerEnterSound".
    engine::handle<engine::audio_source> triggerEnterSound;

    void awake() override;
    void start() override;

    /// Fires the intro animation of this level.
    void SetRightBeginCutScene();
    /// The end of the intro animation.
    void BeginCutSceneEnd();
};
