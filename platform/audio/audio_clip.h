#pragma once
// A sound's samples: mono or stereo PCM at 44.1 kHz, immutable once made, shared by every source
// that plays it (sources hold an audio_clip_ptr). Samples are given as floats and kept as floats,
// or, when the maker asks for it, as 16-bit integers: half the memory, and a rounding error
// (below 1/65,000 of full scale) far under anything the ear hears.
//
// Bad data is fixed at construction with one log line: a channel count other than 1 or 2 (0 or
// less is taken as mono, extra channels beyond two are dropped), a trailing partial frame (dropped),
// non-finite samples (silenced) and samples outside [-1, 1] (clamped).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

inline constexpr int audio_sample_rate = 44100;

class audio_clip;
using audio_clip_ptr = std::shared_ptr<const audio_clip>;

class audio_clip {
public:
    enum class storage { float32, int16 };
    struct pcm {
        int channels = 1;
        std::vector<float> samples;  // interleaved when stereo
        storage kept_as = storage::float32;
        /// A stereo sound may come as two channels instead: `samples` the left, this the right
        /// (`channels` is then taken as 2, the frames are the left's, a shorter right is padded
        /// with silence). Kept as 16 bits, it is interleaved as it is converted, without a
        /// second copy in floats.
        std::vector<float> right{};
    };
    /// An int16 sample's value is `sample * int16_scale` (so -1 and 1 are kept exactly).
    static constexpr float int16_scale = 1.0f / 32767.0f;

    /// `samples` are interleaved when `channels` is 2.
    audio_clip(std::string name, int channels, std::vector<float> samples);
    /// A clip whose samples `make` produces the first time anything but its name is read: once,
    /// on whichever thread asks first (any other caller waits for it), checked as above.
    audio_clip(std::string name, std::function<pcm()> make);

    static audio_clip_ptr make(std::string name, int channels, std::vector<float> samples) {
        return std::make_shared<const audio_clip>(std::move(name), channels, std::move(samples));
    }
    static audio_clip_ptr make_deferred(std::string name, std::function<pcm()> make) {
        return std::make_shared<const audio_clip>(std::move(name), std::move(make));
    }

    const std::string& name() const { return name_; }
    int channels() const { return ready().channels_; }
    std::size_t frames() const {
        const audio_clip& made = ready();  // a deferred clip learns its channels as it is made
        return made.sample_count() / static_cast<std::size_t>(made.channels_);
    }
    /// Length in seconds at normal pitch.
    float length() const { return static_cast<float>(frames()) / audio_sample_rate; }
    bool empty() const { return ready().sample_count() == 0; }
    /// A copy of the interleaved samples, frames() * channels() of them, each in [-1, 1] (for
    /// checks and tools; the mix reads them in place through the two below).
    std::vector<float> samples() const;
    /// The samples in place: exactly one of the two is non-null for a clip that is not empty.
    const float* float_samples() const { return ready().samples_.empty() ? nullptr : samples_.data(); }
    const std::int16_t* int16_samples() const { return ready().samples16_.empty() ? nullptr : samples16_.data(); }
    /// Makes a deferred clip's samples now, if nothing has yet.
    void prepare() const { ready(); }

private:
    const audio_clip& ready() const {
        if (deferred_) std::call_once(made_, [this] { take(std::exchange(make_, nullptr)()); });
        return *this;
    }
    void take(pcm data) const;
    void take_two_channels(pcm data) const;
    void log_fixes(std::size_t bad, std::size_t loud) const;
    std::size_t sample_count() const { return samples_.size() + samples16_.size(); }

    std::string name_;
    mutable int channels_ = 1;
    mutable std::vector<float> samples_;
    mutable std::vector<std::int16_t> samples16_;
    bool deferred_ = false;
    mutable std::function<pcm()> make_;
    mutable std::once_flag made_;
};

}  // namespace engine
