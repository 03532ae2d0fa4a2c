/*
 * Writes one log line per enable, named after its own object.
 */
#include "challenge/cycle_tests/stations/StationOpenLog.h"

#include "platform/core/log.h"

void StationOpenLog::on_enable() { engine::logf("CyclesTests: ", object().name(), " open"); }
