/*
 * Turns raw PCM into the stored form: one or two channels, whole frames, values in [-1, 1], in
 * either the float or the 16-bit vector. An immediate clip does this in its constructor, a
 * deferred one inside the call_once in ready(). That is why the take functions are const and write
 * mutable members. They must not call ready() or any accessor that does, since that would re-enter
 * the same call_once.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"

namespace engine {

audio_clip::audio_clip(std::string name, int channels, std::vector<float> samples) : name_(std::move(name)) {
    take({channels, std::move(samples)});
}

audio_clip::audio_clip(std::string name, std::function<pcm()> make) : name_(std::move(name)), deferred_(true), make_(std::move(make)) {}

namespace {

// Silences a non-finite sample and clamps a loud one, counting each.
void check_sample(float& s, std::size_t& bad, std::size_t& loud) {
    // Tested first because NaN fails both range comparisons and would slip through, and an
    // infinity would be clamped to full volume instead of silenced.
    if (!std::isfinite(s)) {
        s = 0;
        ++bad;
    } else if (s < -1.0f || s > 1.0f) {
        s = std::clamp(s, -1.0f, 1.0f);
        ++loud;
    }
}

// Toward zero, so that no sample comes out louder than it was made (a clip's peak holds).
std::int16_t to_int16(float s) { return static_cast<std::int16_t>(s * 32767.0f); }

}  // namespace

void audio_clip::take(pcm data) const {
    if (!data.right.empty()) {
        take_two_channels(std::move(data));
        return;
    }
    int channels = data.channels;
    samples_ = std::move(data.samples);
    // Must come before the divisions and remainders by the channel count.
    if (channels < 1) {
        logf("audio clip '", name_, "': ", channels, " channels; taken as mono");
        channels = 1;
    }
    if (channels > 2) {
        logf("audio clip '", name_, "': ", channels, " channels; keeping the first two");
        // The division drops a partial frame: 20 samples in 6 channels give 3 frames, so 6 samples
        // are kept.
        const std::size_t in_frames = samples_.size() / static_cast<std::size_t>(channels);
        std::vector<float> stereo(in_frames * 2);
        for (std::size_t f = 0; f < in_frames; ++f) {
            stereo[2 * f] = samples_[f * channels];
            stereo[2 * f + 1] = samples_[f * channels + 1];
        }
        samples_ = std::move(stereo);
        channels = 2;
    }
    channels_ = channels;
    if (const std::size_t extra = samples_.size() % static_cast<std::size_t>(channels_); extra != 0) {
        logf("audio clip '", name_, "': dropping ", extra, " samples of a partial frame");
        samples_.resize(samples_.size() - extra);
    }
    std::size_t bad = 0, loud = 0;
    for (float& s : samples_) check_sample(s, bad, loud);
    log_fixes(bad, loud);
    if (data.kept_as == storage::int16) {
        samples16_.resize(samples_.size());
        for (std::size_t i = 0; i < samples_.size(); ++i) samples16_[i] = to_int16(samples_[i]);
        // The float vector must end up empty: sample_count() adds both sizes, and the in-place
        // accessors tell the format by which vector holds data.
        std::vector<float>().swap(samples_);  // (assigning {} would keep the capacity)
    }
}

void audio_clip::take_two_channels(pcm data) const {
    channels_ = 2;
    std::vector<float>& left = data.samples;
    std::vector<float>& right = data.right;
    // Pads or trims the right channel to the left's length, so the loop can index both. Left {0.1,
    // 0.2} with right {0.3} becomes 0.1, 0.3, 0.2, 0.
    right.resize(left.size(), 0.0f);
    std::size_t bad = 0, loud = 0;
    auto interleave = [&](auto& out, auto convert) {
        out.resize(2 * left.size());
        for (std::size_t i = 0; i < left.size(); ++i) {
            check_sample(left[i], bad, loud);
            check_sample(right[i], bad, loud);
            out[2 * i] = convert(left[i]);
            out[2 * i + 1] = convert(right[i]);
        }
    };
    if (data.kept_as == storage::int16)
        interleave(samples16_, to_int16);
    else
        interleave(samples_, [](float s) { return s; });
    log_fixes(bad, loud);
}

void audio_clip::log_fixes(std::size_t bad, std::size_t loud) const {
    if (bad) logf("audio clip '", name_, "': ", bad, " non-finite samples silenced");
    if (loud) logf("audio clip '", name_, "': ", loud, " samples outside [-1, 1] clamped");
}

std::vector<float> audio_clip::samples() const {
    // Has to precede the test below, because a deferred clip has both vectors empty until it is
    // made.
    ready();
    if (samples16_.empty()) return samples_;
    std::vector<float> out(samples16_.size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(samples16_[i]) * int16_scale;
    return out;
}

}  // namespace engine
