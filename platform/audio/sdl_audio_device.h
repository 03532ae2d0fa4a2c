#pragma once
// The sound card through SDL: 44.1 kHz stereo float, fed by a callback on SDL's audio thread that
// only copies out of a sample_queue. The game thread never waits on the sound card.

#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

namespace engine {

/// Opens the default output device. On failure gives nullptr and puts SDL's reason in `error`.
std::unique_ptr<audio_device> open_sdl_audio_device(std::string& error);

}  // namespace engine
