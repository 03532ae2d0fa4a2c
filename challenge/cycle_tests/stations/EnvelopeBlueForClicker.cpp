/*
 * Turns a pointer press into a random click animation and one call to the clicker station, which
 * does the counting.
 */
#include "challenge/cycle_tests/stations/EnvelopeBlueForClicker.h"

#include <string>

#include "challenge/cycle_tests/stations/EnvelopeGameController.h"

void EnvelopeBlueForClicker::start() {
    _animator = object().get_component<engine::animator>();
    _envelopeGameController = world().find_component<EnvelopeGameController>();
}

void EnvelopeBlueForClicker::on_pointer_down() {
    // The upper bound of the integer range is excluded, so 3 is never drawn.
    if (engine::animator* a = _animator.get()) a->set_trigger("click" + std::to_string(random().range(1, 3)));
    if (EnvelopeGameController* station = _envelopeGameController.get()) station->OnClickEnvelope();
}
