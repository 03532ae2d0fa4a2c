/*
 * Holds the playback state of one emitter: a main voice and a list of one-shots, which the mixer
 * mixes and advances while the source is registered. Positions are counted in clip frames and
 * become seconds only in time() and set_time. Enabling registers the source, and disabling or
 * destroying it removes it, so the mixer keeps no pointer to a dead source. One warned_ flag
 * serves all refusals and is cleared by the next successful play.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_mixer.h"
#include "platform/core/log.h"

namespace engine {

audio_source::~audio_source() { leave_mixer(); }

void audio_source::set_clip(audio_clip_ptr clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    playing_ = false;
    // Drops the old clip's position too, so a seek made before the change is lost.
    main_ = voice{};
}

bool audio_source::may_play(const char* what) {
    if (is_active_and_enabled()) return true;
    if (!warned_) {
        logf("audio source '", object().name(), "': ", what, " refused, the source is switched off");
        warned_ = true;
    }
    return false;
}

void audio_source::play() {
    if (!may_play("play")) return;
    if (!clip_ || clip_->empty()) {
        if (!warned_) {
            logf("audio source '", object().name(), "': play without a clip");
            warned_ = true;
        }
        return;
    }
    warned_ = false;
    join_mixer();
    // A stopped source starts from its stored position, which is 0 after stop() or a natural end
    // and otherwise comes from set_time. A playing one restarts from 0.
    const double start = playing_ ? 0.0 : main_.position;
    main_ = voice{clip_, start};
    playing_ = true;
}

void audio_source::play_one_shot(audio_clip_ptr clip, float volume) {
    if (!may_play("play_one_shot")) return;
    if (!clip || clip->empty()) {
        if (!warned_) {
            logf("audio source '", object().name(), "': play_one_shot without a clip");
            warned_ = true;
        }
        return;
    }
    warned_ = false;
    join_mixer();
    // New voices are appended, so the first is the oldest.
    if (one_shots_.size() >= max_one_shots) one_shots_.erase(one_shots_.begin());
    const float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    one_shots_.push_back(voice{std::move(clip), 0.0, v});
}

void audio_source::stop() {
    playing_ = false;
    main_.position = 0;
    one_shots_.clear();
}

float audio_source::time() const { return static_cast<float>(main_.position / audio_sample_rate); }

void audio_source::set_time(float seconds) {
    if (!clip_ || clip_->empty()) return;
    const double length = static_cast<double>(clip_->frames());
    double p = static_cast<double>(seconds) * audio_sample_rate;
    // Checked first, since NaN fails every comparison and would be stored as the position.
    if (std::isnan(seconds)) {
        logf("audio source '", object().name(), "': time NaN taken as 0");
        p = 0;
    } else if (p < 0 || p >= length) {
        if (loop && std::isfinite(p) && p > 0) {
            // For a looping 2 s clip (88200 frames), 5 s is 220500 frames and wraps to 44100,
            // which is 1 s. Without looping it is clamped to 88199, the last frame. Negative times
            // go to 0 even when looping.
            p = std::fmod(p, length);
        } else {
            logf("audio source '", object().name(), "': time ", seconds, " s outside the clip's ",
                 clip_->length(), " s; clamped");
            p = std::clamp(p, 0.0, length - 1);
        }
    }
    main_.clip = clip_;
    main_.position = p;
}

void audio_source::set_volume(float v) {
    if (std::isnan(v)) {
        logf("audio source '", object().name(), "': volume NaN taken as 0");
        v = 0;
    }
    volume_ = std::clamp(v, 0.0f, 1.0f);
}

void audio_source::set_pitch(float p) {
    if (std::isnan(p)) {
        logf("audio source '", object().name(), "': pitch NaN taken as 1");
        p = 1;
    }
    pitch_ = std::clamp(p, min_pitch, max_pitch);
}

void audio_source::on_enable() {
    join_mixer();
    // On the first activation the source has not started yet, so start() does the playing; this
    // covers later activations.
    if (play_on_awake && started()) play();
}

void audio_source::start() {
    // A play() made before start has already set playing_, and is not restarted here.
    if (play_on_awake && !playing_) play();
}

void audio_source::on_disable() {
    stop();
    leave_mixer();
}

void audio_source::join_mixer() {
    // Makes the call harmless when already registered; play() and play_one_shot() call it as well
    // as on_enable.
    if (mixer_) return;
    mixer_ = &audio_mixer::of(world());
    mixer_->add(*this);
}

void audio_source::leave_mixer() {
    // Already null if the mixer was destroyed first, as its destructor clears this pointer.
    if (!mixer_) return;
    mixer_->remove(*this);
    mixer_ = nullptr;
}

std::vector<audio_source*> audio_sources_on_active_objects(const world& w) {
    return w.find_components<audio_source>(false);
}

}  // namespace engine
