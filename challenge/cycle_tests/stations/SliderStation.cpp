/*
 * Holds the shared steps of a timing game, which a derived station calls in turn. TakeReferences
 * comes first, since the avatar, camera and level steps work through the handles it fills. StopBar
 * freezes the animation and judges the width, RestartStoneGame sets it going again, and
 * sliderActive tells the derived class whether a press should count.
 */
#include "challenge/cycle_tests/stations/SliderStation.h"

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "platform/input/input_state.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"

// The audio source dropSound is not filled here; the derived class must set it, or a stop stays
// silent.
void SliderStation::TakeReferences() {
    if (const engine::object* o = world().find("CycleTestLevelController"))
        cycleTestLevelController = o->get_component<CycleTestLevelController>();
    avatar = world().find("Player");
    if (const engine::object* a = avatar.get()) PlayerAnimator = a->get_component_in_children<engine::animator>();
    userPlace = world().find("userPlace");
    // The search includes inactive children, so a camera that is off until the station opens is
    // found too. Its object is kept because that is what SetCamera switches.
    if (engine::camera* c = object().get_component_in_children<engine::camera>(true)) stationCamera = &c->object();
}

bool SliderStation::PointerPressed() {
    const engine::input_state& in = engine::input_state::of(world());
    if (in.get_mouse_button_down(0)) return true;
    for (const engine::touch& t : in.touches())
        if (t.phase == engine::touch_phase::began) return true;
    return false;
}

void SliderStation::SetUserToPlace() {
    const engine::object* place = userPlace.get();
    engine::object* a = avatar.get();
    if (!place || !a) return;
    // An avatar without a rigid body on its own object is not moved.
    engine::rigid_body* body = a->get_component<engine::rigid_body>();
    if (!body) return;
    body->object().transform().set_position(place->transform().position());
    body->object().transform().set_rotation(place->transform().rotation());
}

void SliderStation::DisableDropAnim() {
    SetShown(SuccessDropAnim, false);
    SetShown(FailDownDropAnim, false);
    SetShown(FailUpDropAnim, false);
}

void SliderStation::RestartStoneGame() {
    DisableDropAnim();
    sliderActive = true;
    if (engine::property_animation* a = StoneGameSliderAniamtor.get()) {
        // StopBar left the speed at 0, so a restart alone would leave the bar standing.
        a->speed = 1;
        a->restart();
    }
}

bool SliderStation::StopBar() {
    if (engine::audio_source* s = dropSound.get()) {
        s->set_pitch(random().range(0.8f, 1.1f));
        s->play();
    }
    sliderActive = false;
    DisableDropAnim();
    if (engine::property_animation* a = StoneGameSliderAniamtor.get()) a->speed = 0;

    const engine::ui::rect_transform* rect = bar.get();
    if (!rect) return false;
    const float w = rect->size().x;
    // A width of 319 is too low, 350 passes and 401 is too high; 320 and 400 match no branch and
    // reach the final false.
    if (w < kPassMin) {
        SetShown(FailDownDropAnim, true);
    } else if (w > kPassMin && w < kPassMax) {
        SetShown(SuccessDropAnim, true);
        engine::logf("SliderStation: ", object().name(), " passed at width ", w);
        return true;
    } else if (w > kPassMax) {
        SetShown(FailUpDropAnim, true);
    }
    return false;
}

void SliderStation::SetAvatarTrigger(const char* name) {
    if (engine::animator* a = PlayerAnimator.get()) a->set_trigger(name);
}

void SliderStation::Freeze() {
    if (CycleTestLevelController* level = cycleTestLevelController.get()) level->DisablePlayer();
}

void SliderStation::Release() {
    if (CycleTestLevelController* level = cycleTestLevelController.get()) level->EnablePlayer();
}

void SliderStation::SetCamera(bool on) { SetShown(stationCamera, on); }

void SliderStation::SetShown(const engine::handle<engine::object>& o, bool on) {
    if (engine::object* target = o.get()) target->set_active(on);
}
