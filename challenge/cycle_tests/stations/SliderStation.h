#pragma once
// What the two slider stations (stone, envelope) share: an animation sweeps the width of the bar's
// rectangle and a press of the primary pointer (mouse button 0 or a touch) anywhere stops it. A
// stop strictly inside 320..400 is a pass; below shows `FailDownDropAnim`, above `FailUpDropAnim`,
// and exactly 320 or 400 shows nothing and counts as a miss. While the station is open the
// avatar (the active "Player") stands frozen on the active "userPlace" and the station's camera
// (the first camera among its children) is on.
//
// The station's own trigger volume runs StartStoneGame again when a collider named "Player"
// enters it. Missing references skip the steps that use them.

#include "platform/audio/audio_source.h"
#include "platform/anim/animator.h"
#include "platform/anim/property_animation.h"
#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"
#include "platform/ui/rect_transform.h"

class CycleTestLevelController;

class SliderStation : public engine::component, public engine::contact_listener {
public:
    /// The bar's rectangle width that a stop must be strictly between to pass.
    static constexpr float kPassMin = 320, kPassMax = 400;

    /// Taken at the start: the avatar (active "Player"), the station camera's object (inactive
    /// included), the active "userPlace", the first animator under the avatar, the level
    /// controller and the first audio source among the station's active children.
    engine::handle<engine::object> avatar;
    engine::handle<engine::object> stationCamera;
    engine::handle<engine::object> userPlace;
    engine::handle<engine::animator> PlayerAnimator;
    engine::handle<CycleTestLevelController> cycleTestLevelController;
    engine::handle<engine::audio_source> dropSound;
    /// The animation that sweeps the bar's width (speed 0 freezes it). Set in the scene.
    engine::handle<engine::property_animation> StoneGameSliderAniamtor;
    /// The bar whose width is read at a stop. Set in the scene.
    engine::handle<engine::ui::rect_transform> bar;
    /// The result objects of a pass, a stop below and a stop above the window. Set in the scene.
    engine::handle<engine::object> SuccessDropAnim;
    engine::handle<engine::object> FailDownDropAnim;
    engine::handle<engine::object> FailUpDropAnim;
    /// The bar is running and a press stops it.
    bool sliderActive = false;

    /// Places the avatar's body on `userPlace`.
    void SetUserToPlace();
    /// Hides the three result objects.
    void DisableDropAnim();
    /// Runs the bar again from its start.
    void RestartStoneGame();

protected:
    /// Finds the references above (the start of either station).
    void TakeReferences();
    /// A press of the primary pointer this frame.
    bool PointerPressed();
    /// Stops the bar: drop sound, bar frozen, the result shown. True for a pass.
    bool StopBar();
    void SetAvatarTrigger(const char* name);
    void Freeze();
    void Release();
    void SetCamera(bool on);
    static void SetShown(const engine::handle<engine::object>& o, bool on);
};
