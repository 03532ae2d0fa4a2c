/*
 * Plays sampled clips onto the objects under a root, blending when there are two. Binding gives
 * each path a channel, which holds the target object and its rest pose, and each clip a map from
 * its tracks to those channels. A frame's apply binds, stops early if nothing differs from the
 * last write, samples a full pose per channel, blends, writes and remembers what it wrote. reset
 * restores the rest pose and drops the bindings, so paths are looked up anew afterwards.
 */
#include "platform/anim/pose_binding.h"

#include <array>
#include <cstring>

#include "platform/core/check.h"

namespace engine {

// Binds a clip on first use and finds it by pointer afterwards. It returns an index, not a
// reference, because binding a second clip may move the list; indices hold until reset.
int pose_binding::bound_index(object& root, const clip_ptr& clip) {
    if (!clip) return -1;
    for (std::size_t i = 0; i < bound_clips_.size(); ++i)
        if (bound_clips_[i].first == clip) return static_cast<int>(i);
    std::vector<int> map;
    map.reserve(clip->tracks().size());
    for (const auto& t : clip->tracks()) {
        const int ch = channel_for(root, t.path, clip->name);
        // The flag stays set until reset, whichever clip is playing. A property that one clip
        // animates is therefore still written while another clip without that track plays, which
        // brings it back to rest.
        if (ch >= 0) channels_[static_cast<std::size_t>(ch)].animates[static_cast<int>(t.property)] = true;
        // A missing target's -1 is stored too, so that the map stays parallel to the clip's
        // tracks.
        map.push_back(ch);
    }
    bound_clips_.emplace_back(clip, std::move(map));
    return static_cast<int>(bound_clips_.size()) - 1;
}

const std::vector<int>& pose_binding::track_map(int index) const {
    static const std::vector<int> no_tracks;
    if (index < 0) return no_tracks;  // the clip did not bind
    if (!check(static_cast<std::size_t>(index) < bound_clips_.size(), "a bound clip's index")) return no_tracks;
    return bound_clips_[static_cast<std::size_t>(index)].second;
}

int pose_binding::channel_for(object& root, const std::string& path, const std::string& clip_name) {
    if (auto it = by_path_.find(path); it != by_path_.end()) return it->second;
    object* target = path.empty() ? &root : root.find_child(path);
    if (!target) {
        logf("animator on '", root.name(), "': clip '", clip_name, "' animates '", path, "', which is not there");
        // Remembering the failure logs a missing path once, not every frame; a child added later
        // under that path is found only after a reset.
        by_path_.emplace(path, -1);
        return -1;
    }
    channel c;
    c.path = path;
    c.target = target;
    // Rest is whatever the transform holds when the path is first bound, possibly well after the
    // object was made.
    c.rest_position = target->transform().local_position();
    c.rest_rotation = target->transform().local_rotation();
    c.rest_scale = target->transform().local_scale();
    channels_.push_back(std::move(c));
    const int index = static_cast<int>(channels_.size()) - 1;
    by_path_.emplace(path, index);
    return index;
}

namespace {

struct track_value {
    vec3 v{0};        // a position or scale
    quat q{1, 0, 0, 0};  // a rotation
};

struct sampled_clip {
    clip_ptr clip;  // held, so that its address names it for as long as the entry lives
    std::uint64_t revision = 0;
    std::uint32_t time_bits = 0, wrap_bits = 0;
    std::vector<track_value> values;
};

// Comparing bits makes a cache hit exact: 0 and -0 count as different times, and a NaN matches
// itself.
std::uint32_t bits_of(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

/// Every track of `clip` at `time`. A crowd that set off together plays the same clip at the
/// same time: the clips sampled last on this thread keep their values.
const std::vector<track_value>& sampled_tracks(const clip_ptr& clip, float time) {
    constexpr std::size_t kRecent = 16;
    thread_local std::array<sampled_clip, kRecent> recent;
    // A looping clip passes its length so that smooth curves run on across the seam; 0 turns that
    // off.
    const float wrap = clip->loop ? clip->length() : 0.0f;
    const std::uint32_t tb = bits_of(time), wb = bits_of(wrap);
    const auto key = reinterpret_cast<std::uintptr_t>(clip.get()) ^ (std::uintptr_t{tb} << 4);
    // The shift leaves the top 4 bits of the product, a slot from 0 to 15, so it must change along
    // with kRecent. Two keys that share a slot simply overwrite each other.
    sampled_clip& e = recent[static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 60)];
    // The returned reference lasts until another call on this thread refills the slot, so use it
    // before sampling again.
    if (e.clip == clip && e.revision == clip->track_revision() && e.time_bits == tb && e.wrap_bits == wb) return e.values;
    e.clip = clip;
    e.revision = clip->track_revision();
    e.time_bits = tb;
    e.wrap_bits = wb;
    const auto& tracks = clip->tracks();
    e.values.resize(tracks.size());
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        const vec3 v = tracks[t].curve.evaluate(time, wrap);
        // Rotation curves are interpolated as Euler angles and converted afterwards; blending
        // between clips works on the quaternions. The member a track doesn't use may hold an older
        // value.
        if (tracks[t].property == transform_property::rotation)
            e.values[t].q = euler(v);
        else
            e.values[t].v = v;
    }
    return e.values;
}

}  // namespace

// Fills a pose for every channel, starting from rest, so whatever the clip doesn't animate, or an
// empty clip, contributes the rest pose to a blend.
void pose_binding::sample(const clip_sample& s, const std::vector<int>& map, std::vector<pose>& out) const {
    out.resize(channels_.size());
    for (std::size_t i = 0; i < channels_.size(); ++i)
        out[i] = {channels_[i].rest_position, channels_[i].rest_scale, channels_[i].rest_rotation};
    if (!s.clip) return;
    const auto& tracks = s.clip->tracks();
    const auto& values = sampled_tracks(s.clip, s.time);
    // The map dates from binding, so tracks the clip has gained since then have no entry and are
    // passed over.
    for (std::size_t t = 0; t < tracks.size() && t < map.size(); ++t) {
        if (map[t] < 0) continue;
        pose& p = out[static_cast<std::size_t>(map[t])];
        switch (tracks[t].property) {
            case transform_property::position: p.position = values[t].v; break;
            case transform_property::rotation: p.rotation = values[t].q; break;
            case transform_property::scale: p.scale = values[t].v; break;
        }
    }
}

// True when writing again would give the same result. The sample count is compared first: a
// remembered count is valid only up to two, which keeps the indexing below within what was stored.
bool pose_binding::unchanged(const std::vector<clip_sample>& samples) const {
    if (!last_.valid || samples.size() != last_.samples || channels_.size() != last_.channels) return false;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (samples[i].clip != last_.clip[i] || samples[i].time != last_.time[i] ||
            (samples[i].clip && samples[i].clip->track_revision() != last_.revision[i]))
            return false;
    if (samples.size() > 1 && samples[1].weight != last_.weight) return false;
    // A differing revision means something else touched the transform since the last write, so the
    // pose must be written again.
    for (const channel& c : channels_)
        if (const object* target = c.target.get(); target && target->transform().revision() != c.written) return false;
    return true;
}

// Must run after the writes, so that the revisions taken here include them. More than two samples
// are marked not valid, and the next apply then writes in any case.
void pose_binding::remember(const std::vector<clip_sample>& samples) {
    last_ = {};
    for (std::size_t i = 0; i < samples.size() && i < 2; ++i) {
        last_.clip[i] = samples[i].clip;
        last_.revision[i] = samples[i].clip ? samples[i].clip->track_revision() : 0;
        last_.time[i] = samples[i].time;
    }
    last_.weight = samples.size() > 1 ? samples[1].weight : 0.0f;
    last_.samples = samples.size();
    last_.channels = channels_.size();
    last_.valid = samples.size() <= 2;
    for (channel& c : channels_)
        if (const object* target = c.target.get()) c.written = target->transform().revision();
}

void pose_binding::apply(object& root, const std::vector<clip_sample>& samples) {
    if (samples.empty()) return;
    // Bind both first: binding may add channels, and both samples must cover all of them.
    const int i0 = bound_index(root, samples[0].clip);
    const bool blend = samples.size() > 1;
    const int i1 = blend ? bound_index(root, samples[1].clip) : -1;
    // Comes after binding, because a newly bound channel has to count as a change.
    if (unchanged(samples)) return;
    sample(samples[0], track_map(i0), a_);
    float w = 0;
    if (blend) {
        sample(samples[1], track_map(i1), b_);
        // The weight belongs to the second clip. If the first puts y at 2, the second has no
        // position track and rest is 0, a weight of 0.25 gives 1.5.
        w = clamp01(samples[1].weight);
    }
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const channel& c = channels_[i];
        object* target = c.target.get();
        // The channel of an object that is gone stays in the list, since the track maps refer to
        // channels by index.
        if (!target) continue;
        pose p = a_[i];
        if (blend) {
            p.position = lerp(a_[i].position, b_[i].position, w);
            p.scale = lerp(a_[i].scale, b_[i].scale, w);
            p.rotation = slerp(a_[i].rotation, b_[i].rotation, w);
        }
        auto& tr = target->transform();
        // Properties that no bound clip animates are left alone, so other code may set them.
        if (c.animates[0]) tr.set_local_position(p.position);
        if (c.animates[1]) tr.set_local_rotation(p.rotation);
        if (c.animates[2]) tr.set_local_scale(p.scale);
    }
    remember(samples);
}

// The rest pose must go back before the channels are dropped; otherwise the next binding would
// take an animated pose for rest.
void pose_binding::reset() {
    for (const auto& c : channels_) {
        object* target = c.target.get();
        if (!target) continue;
        auto& tr = target->transform();
        if (c.animates[0]) tr.set_local_position(c.rest_position);
        if (c.animates[1]) tr.set_local_rotation(c.rest_rotation);
        if (c.animates[2]) tr.set_local_scale(c.rest_scale);
    }
    channels_.clear();
    by_path_.clear();
    bound_clips_.clear();
    last_ = {};
}

}  // namespace engine
