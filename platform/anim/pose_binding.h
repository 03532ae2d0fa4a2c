#pragma once
// What an animator writes: one channel per child path its clips animate, bound to that object
// with the pose it had when first bound (its rest pose). Each frame the playing clips (one, or
// two while cross-fading) are sampled and blended; a property that some bound clip animates
// but the playing ones do not goes back to its rest value, and a property no clip animates is
// never written. A path that names no object is logged once and skipped; a bound object that
// has been destroyed is skipped. The same samples as the last frame's, onto objects nothing else
// has written since, are not written again (a clip holding its last pose).

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/world.h"

namespace engine {

struct clip_sample {
    clip_ptr clip;
    float time = 0;  // clip time (already wrapped or clamped)
    float weight = 1;
};

class pose_binding {
public:
    /// Binds the tracks of `clip` (done on first use; binding early takes the rest pose before
    /// anything has moved).
    void bind(object& root, const clip_ptr& clip) { bound_index(root, clip); }
    /// Writes the blend of `samples` (1 or 2; the second blended in by its weight) under `root`.
    void apply(object& root, const std::vector<clip_sample>& samples);
    /// Puts every live bound object back to its rest pose and forgets all bindings.
    void reset();
    std::size_t channel_count() const { return channels_.size(); }

private:
    struct channel {
        std::string path;
        handle<object> target;
        vec3 rest_position{0}, rest_scale{1};
        quat rest_rotation{1, 0, 0, 0};
        bool animates[3] = {false, false, false};  // by transform_property
        std::uint64_t written = 0;  // the target's transform revision right after the last write
    };
    /// What the last apply wrote from, to leave a pose that cannot have changed alone.
    struct applied {
        clip_ptr clip[2];  // held, so that no other clip can take its address
        std::uint64_t revision[2] = {0, 0};  // of the clips' tracks
        float time[2] = {0, 0};
        float weight = 0;
        std::size_t samples = 0, channels = 0;
        bool valid = false;
    };
    /// The same samples as the last apply, over the same channels, and no target written since.
    bool unchanged(const std::vector<clip_sample>& samples) const;
    void remember(const std::vector<clip_sample>& samples);
    struct pose {
        vec3 position, scale;
        quat rotation;
    };
    /// Index in bound_clips_, or -1 for no clip.
    int bound_index(object& root, const clip_ptr& clip);
    const std::vector<int>& track_map(int index) const;
    int channel_for(object& root, const std::string& path, const std::string& clip_name);
    void sample(const clip_sample& s, const std::vector<int>& map, std::vector<pose>& out) const;

    std::vector<channel> channels_;
    std::map<std::string, int, std::less<>> by_path_;
    std::vector<std::pair<clip_ptr, std::vector<int>>> bound_clips_;  // track index -> channel, -1 missing
    std::vector<pose> a_, b_;
    applied last_;
};

}  // namespace engine
