#pragma once
// A sound's samples: mono or stereo float PCM at 44.1 kHz, immutable once made, shared by every
// source that plays it (sources hold an audio_clip_ptr).
//
// Bad data is fixed at construction with one log line: a channel count other than 1 or 2 (0 or
// less is taken as mono, extra channels beyond two are dropped), a trailing partial frame (dropped),
// non-finite samples (silenced) and samples outside [-1, 1] (clamped).

#include <cstddef>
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
    struct pcm {
        int channels = 1;
        std::vector<float> samples;  // interleaved when stereo
    };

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
    std::size_t frames() const { return ready().samples_.size() / static_cast<std::size_t>(channels_); }
    /// Length in seconds at normal pitch.
    float length() const { return static_cast<float>(frames()) / audio_sample_rate; }
    bool empty() const { return ready().samples_.empty(); }
    /// Interleaved samples, frames() * channels() of them, each in [-1, 1].
    const std::vector<float>& samples() const { return ready().samples_; }
    /// Makes a deferred clip's samples now, if nothing has yet.
    void prepare() const { ready(); }

private:
    const audio_clip& ready() const {
        if (deferred_) std::call_once(made_, [this] { take(std::exchange(make_, nullptr)()); });
        return *this;
    }
    void take(pcm data) const;

    std::string name_;
    mutable int channels_ = 1;
    mutable std::vector<float> samples_;
    bool deferred_ = false;
    mutable std::function<pcm()> make_;
    mutable std::once_flag made_;
};

}  // namespace engine
