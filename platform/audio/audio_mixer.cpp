/*
 * Converts each frame's elapsed time into a whole number of output frames and works through them
 * in blocks. For each block, render sums the voices into a scratch buffer for the device, then
 * move_voices advances them and drops those that ended. Sources register themselves through add
 * and remove; the mixer holds plain pointers to them and reads their private playback state
 * directly. Each side clears the link when it goes first.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/core/log.h"

namespace engine {
namespace {
constexpr std::size_t block_frames = 1024;
constexpr std::size_t max_rendered_frames = audio_sample_rate;  // one second per frame
constexpr double max_frame_seconds = 3600;
}  // namespace

audio_mixer& audio_mixer::of(world& w) {
    if (auto* m = w.service<audio_mixer>()) return *m;
    auto& m = w.emplace_service<audio_mixer>(only_through_of{});
    w.add_system(m);
    return m;
}

audio_mixer::audio_mixer(only_through_of) : device_(std::make_unique<null_audio_device>()) {}

audio_mixer::~audio_mixer() {
    // Sources normally leave first; a mixer torn down before them must not be reached later.
    for (audio_source* s : sources_) s->mixer_ = nullptr;
}

void audio_mixer::set_master_volume(float v) {
    // std::clamp would pass NaN through, and it would then reach every mixed sample.
    if (std::isnan(v)) {
        log("audio: master volume NaN taken as 0");
        v = 0;
    }
    master_ = std::clamp(v, 0.0f, 1.0f);
}

bool audio_mixer::open_sdl_device() {
    std::string error;
    auto dev = open_sdl_audio_device(error);
    if (!dev) {
        logf("audio: no sound device (", error, "); playing silently");
        return false;
    }
    device_ = std::move(dev);
    return true;
}

void audio_mixer::set_device(std::unique_ptr<audio_device> device) {
    // device_ is never left null, since advance and device() dereference it unchecked.
    device_ = device ? std::move(device) : std::make_unique<null_audio_device>();
}

std::size_t audio_mixer::playing_voice_count() const {
    std::size_t n = 0;
    for (const audio_source* s : sources_) n += (s->playing_ ? 1 : 0) + s->one_shots_.size();
    return n;
}

void audio_mixer::add(audio_source& s) {
    // A source listed twice would be mixed twice and advance at double speed.
    if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void audio_mixer::remove(audio_source& s) { std::erase(sources_, &s); }

void audio_mixer::end_frame(world& w) { advance(w.time().unscaled_delta_time()); }

void audio_mixer::advance(double seconds) {
    // Written as a negation so that NaN returns here too.
    if (!(seconds > 0)) return;
    seconds = std::min(seconds, max_frame_seconds);
    frame_carry_ += seconds * audio_sample_rate;
    const double whole = std::floor(frame_carry_);
    // The fraction is kept so playback does not drift: 0.016 s is 705.6 frames, so 705 play and
    // 0.6 carries over; the next such frame reaches 706.2 and plays 706.
    frame_carry_ -= whole;
    auto frames = static_cast<std::size_t>(whole);
    if (frames > max_rendered_frames) {
        // A 3 s frame is 132300 output frames: the first 88200 are skipped silently, and the last
        // 44100 go out as 43 full blocks and one of 68.
        move_voices(frames - max_rendered_frames);
        frames = max_rendered_frames;
    }
    const bool rendering = device_->wants_samples();
    while (frames > 0) {
        const std::size_t n = std::min(frames, block_frames);
        if (rendering) render(n);
        // Runs whether or not the block was rendered, and after render, which needs the positions
        // at the block's start.
        move_voices(n);
        frames -= n;
    }
}

void audio_mixer::move_voices(std::size_t frames) {
    for (audio_source* s : sources_) {
        const double rate = s->pitch_;
        if (s->playing_ && !s->main_.advance(frames, rate, s->loop)) {
            s->playing_ = false;
            // Rewinding makes the next play() begin at the start, as it resumes from the stored
            // position of a stopped clip.
            s->main_.position = 0;
        }
        std::erase_if(s->one_shots_, [&](voice& v) { return !v.advance(frames, rate, false); });
    }
}

void audio_mixer::render(std::size_t frames) {
    scratch_.assign(2 * frames, 0.0f);
    float* out = scratch_.data();
    for (audio_source* s : sources_) {
        const double rate = s->pitch_;
        const float gain = s->mute ? 0.0f : master_ * s->volume_;
        if (s->playing_) s->main_.mix(out, frames, rate, s->loop, gain);
        for (voice& v : s->one_shots_) v.mix(out, frames, rate, false, gain * v.volume);
    }
    // Clamped once after summing, so loud voices that partly cancel are not distorted one by one.
    for (float& x : scratch_) x = std::clamp(x, -1.0f, 1.0f);
    device_->submit(out, frames);
}

}  // namespace engine
