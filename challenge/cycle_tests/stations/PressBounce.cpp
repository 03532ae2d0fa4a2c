/*
 * The scale at start is kept once and each press scales from it, so repeated presses do not add
 * up.
 */
#include "challenge/cycle_tests/stations/PressBounce.h"

void PressBounce::start() { rest_ = transform().local_scale(); }

void PressBounce::on_pointer_down() {
    transform().set_local_scale(rest_ * engine::vec3{1.12f, 0.8f, 1.12f});
    cancel_invoke();
    invoke(&PressBounce::Rest, 0.08f);
}

void PressBounce::Rest() { transform().set_local_scale(rest_); }
