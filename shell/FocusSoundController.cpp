/*
 * Maps two application events onto one master volume, so whichever event comes last decides
 * whether the game is heard.
 */
#include "shell/FocusSoundController.h"

#include "platform/audio/audio_mixer.h"

void FocusSoundController::on_application_focus(bool focused) {
    engine::audio_mixer::of(world()).set_master_volume(focused ? 1.0f : 0.0f);
}

void FocusSoundController::on_application_pause(bool paused) {
    engine::audio_mixer::of(world()).set_master_volume(paused ? 0.0f : 1.0f);
}
