/*
 * Joins an SDL output device to a sample_queue: submit pushes on the caller's thread and SDL's
 * callback pulls on its own. SDL holds the object's address as callback data, so the object is
 * created on the heap before open runs and must stay there until the device is closed.
 */
#include "platform/audio/sdl_audio_device.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sample_queue.h"

namespace engine {
namespace {

// About 60 ms queued before playback starts; at most a quarter second of delay.
constexpr std::size_t prebuffer_frames = audio_sample_rate * 60 / 1000;
// At 44.1 kHz this is 11025 frames, and the prebuffer above is 2646.
constexpr std::size_t capacity_frames = audio_sample_rate / 4;

class sdl_audio_device final : public audio_device {
public:
    sdl_audio_device() : queue_(capacity_frames, prebuffer_frames) {}
    ~sdl_audio_device() override {
        // The device has to close before the members are destroyed, since the callback reads
        // queue_.
        if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback
        if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        // Set before the device is opened, so the destructor also shuts the subsystem down when
        // that later step fails.
        initialised_ = true;
        SDL_AudioSpec want{};
        want.freq = audio_sample_rate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 512;
        want.callback = &sdl_audio_device::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No allowed changes: SDL converts to whatever the hardware wants.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            error = SDL_GetError();
            return false;
        }
        // SDL opens a device paused; the callback gets no calls until this.
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    std::string_view name() const override { return "sdl"; }
    void submit(const float* stereo, std::size_t frames) override { queue_.push(stereo, frames); }

private:
    static void SDLCALL callback(void* self, Uint8* stream, int bytes) {
        auto* dev = static_cast<sdl_audio_device*>(self);
        // A stereo float frame takes 8 bytes, so a request for 4096 bytes is 512 frames.
        const std::size_t frames = static_cast<std::size_t>(std::max(bytes, 0)) / (2 * sizeof(float));
        dev->queue_.pull(reinterpret_cast<float*>(stream), frames);
    }

    sample_queue queue_;
    SDL_AudioDeviceID device_ = 0;
    bool initialised_ = false;
};

}  // namespace

std::unique_ptr<audio_device> open_sdl_audio_device(std::string& error) {
    auto dev = std::make_unique<sdl_audio_device>();
    if (!dev->open(error)) return nullptr;
    return dev;
}

}  // namespace engine
