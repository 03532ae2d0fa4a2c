/*
 * Turns a pointer press into a flash and a number for the station, and lets the station flash
 * display buttons through the same ShowPressEffect. The materials come from the station, so both
 * panels share one pair.
 */
#include "challenge/cycle_tests/stations/PurpleGameButtonsPlayer.h"

#include "challenge/cycle_tests/stations/PurpleGameButtonsController.h"
#include "platform/render/mesh_renderer.h"

namespace {
constexpr float kFlashSeconds = 0.3f;
}

void PurpleGameButtonsPlayer::start() {
    _meshRenderer = object().get_component<engine::mesh_renderer>();
    if (const engine::object* o = world().find("PurpleGameButtonsController"))
        PurpleGameButtonsController = o->get_component<::PurpleGameButtonsController>();
    // Needs both handles above; without either one the material stays as it is.
    SetBasicColor();
}

void PurpleGameButtonsPlayer::on_pointer_down() {
    if (!isForPlayer) return;
    // The flash comes first and does not depend on the station accepting the press.
    ShowPressEffect();
    if (::PurpleGameButtonsController* station = PurpleGameButtonsController.get()) station->OnPressButton(number);
}

void PurpleGameButtonsPlayer::ShowPressEffect() {
    SetClickedColor();
    invoke(&PurpleGameButtonsPlayer::SetBasicColor, kFlashSeconds);
}

void PurpleGameButtonsPlayer::SetClickedColor() {
    const ::PurpleGameButtonsController* station = PurpleGameButtonsController.get();
    if (engine::mesh_renderer* r = _meshRenderer.get(); r && station) r->set_material(station->ClickedMaterial);
}

void PurpleGameButtonsPlayer::SetBasicColor() {
    const ::PurpleGameButtonsController* station = PurpleGameButtonsController.get();
    if (engine::mesh_renderer* r = _meshRenderer.get(); r && station) r->set_material(station->BasicMaterial);
}
