#pragma once
// A sound emitter on an object: one main clip (play / stop / loop / seek) plus any number of
// overlapping one-shots. Volume, pitch and mute apply to everything the source plays, live.
//
// - Only a source that is enabled on an active object plays: play and play_one_shot on any other
//   are refused with one log line (until the next successful play). Switching the source or its
//   object off, or destroying it, stops it; switching it back on does not resume.
// - play_on_awake plays the clip at every activation of the source: the first one at its start
//   (so a clip set right after creation is used), later ones when it is switched back on.
// - Playback moves on by the frame's unscaled time (sound keeps running while the game is paused
//   by a time scale of 0); pitch is the playback rate, so pitch 2 plays a clip in half the time.
// - A non-looping main clip that reaches its end stops: is_playing turns false and time reads 0.
// - The object's name means nothing to the engine.

#include <cstddef>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"
#include "platform/core/world.h"

namespace engine {

class audio_mixer;

class audio_source : public component {
public:
    static constexpr float min_pitch = 0.1f, max_pitch = 3.0f;
    /// One-shots beyond this many on one source replace the oldest.
    static constexpr std::size_t max_one_shots = 32;

    audio_source() = default;
    explicit audio_source(audio_clip_ptr clip) : clip_(std::move(clip)) {}
    ~audio_source() override;

    const audio_clip_ptr& clip() const { return clip_; }
    /// Assigning a different clip stops the main clip and rewinds it; one-shots keep playing.
    void set_clip(audio_clip_ptr clip);
    /// The clip's length in seconds at normal pitch; 0 without a clip.
    float clip_length() const { return clip_ ? clip_->length() : 0.0f; }

    /// Plays the clip from the start (restarting it when it is playing). A position set with
    /// set_time while stopped is honoured once. Without a clip, nothing plays (one log line).
    void play();
    /// Plays `clip` once on top of whatever the source plays, scaled by `volume` (clamped to
    /// 0..1; NaN is 0). Does not touch the main clip or the time.
    void play_one_shot(audio_clip_ptr clip, float volume = 1.0f);
    /// Stops the main clip and every one-shot and rewinds to 0.
    void stop();
    /// True while the main clip or any one-shot is sounding (muted sounds count).
    bool is_playing() const { return playing_ || !one_shots_.empty(); }
    std::size_t one_shot_count() const { return one_shots_.size(); }

    /// Position of the main clip in seconds of the clip.
    float time() const;
    /// Seeks the main clip; clamped to [0, length) (a looping clip wraps); NaN or out-of-range
    /// values log a line. Ignored without a clip.
    void set_time(float seconds);

    float volume() const { return volume_; }
    /// Clamped to 0..1; NaN is taken as 0 (with a log line).
    void set_volume(float v);
    float pitch() const { return pitch_; }
    /// Clamped to [min_pitch, max_pitch]; NaN is taken as 1 (with a log line).
    void set_pitch(float p);

    bool loop = false;
    /// Silences the source while its playback keeps moving.
    bool mute = false;
    bool play_on_awake = false;

    void on_enable() override;
    void start() override;
    void on_disable() override;

private:
    friend class audio_mixer;
    bool may_play(const char* what);
    void join_mixer();
    void leave_mixer();

    audio_clip_ptr clip_;
    voice main_;
    bool playing_ = false;
    std::vector<voice> one_shots_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    audio_mixer* mixer_ = nullptr;
    bool warned_ = false;
};

/// Every audio source (enabled or not) on an active object, in hierarchy order.
std::vector<audio_source*> audio_sources_on_active_objects(const world& w);

}  // namespace engine
