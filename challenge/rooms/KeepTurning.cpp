/*
 * Scales each turn by frame time: at 40 degrees per second a full turn takes 9 s at any frame
 * rate.
 */
#include "challenge/rooms/KeepTurning.h"

void KeepTurning::update() { transform().rotate(engine::vec3{0, degreesPerSecond * time().delta_time(), 0}); }
