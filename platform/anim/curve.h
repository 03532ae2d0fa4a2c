#pragma once
// Keyframed curves: values at times, read at any time in between.
//
// Before the first key a curve reads the first value, after the last key the last value; an
// empty curve reads zero. `constant` holds each key's value until the next key, `linear` blends
// straight, `smooth` passes every key with Catmull-Rom tangents (flat at the two end keys, so a
// motion settles at its ends). Reading with `wrap_length` (a looping clip's length) makes the
// tangents at the first key (time 0) and the last key (time `wrap_length`) continue across the
// seam, so a cycle runs round without a hitch. Keys are kept sorted; a key at the time of an
// existing key replaces it; a key with a non-finite time or value is dropped with a log line.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/math.h"

namespace engine {

enum class interpolation { constant, linear, smooth };

template <class V>
struct keyframe {
    float time = 0;
    V value{};
};

namespace curve_detail {
inline bool finite(float v) { return std::isfinite(v); }
inline bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace curve_detail

template <class V>
class keyed_curve {
public:
    keyed_curve() = default;
    keyed_curve(std::initializer_list<keyframe<V>> keys, interpolation how = interpolation::smooth) : mode(how) {
        for (const auto& k : keys) add_key(k.time, k.value);
    }

    void add_key(float time, V value) {
        if (!std::isfinite(time) || !curve_detail::finite(value)) {
            logf("curve: dropped a key with a non-finite time or value (time ", time, ")");
            return;
        }
        auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                                   [](const keyframe<V>& k, float t) { return k.time < t; });
        if (it != keys_.end() && it->time == time)
            it->value = value;
        else
            keys_.insert(it, keyframe<V>{time, value});
    }

    const std::vector<keyframe<V>>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float start_time() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float end_time() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    V evaluate(float t, float wrap_length = 0) const {
        const std::size_t n = keys_.size();
        if (n == 0) return V{};
        if (n == 1 || !(t > keys_.front().time)) return keys_.front().value;
        if (t >= keys_.back().time) return keys_.back().value;
        auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                                   [](float x, const keyframe<V>& k) { return x < k.time; });
        const std::size_t i1 = static_cast<std::size_t>(hi - keys_.begin());
        const std::size_t i0 = i1 - 1;
        const keyframe<V>& a = keys_[i0];
        const keyframe<V>& b = keys_[i1];
        const float h = b.time - a.time;
        const float s = (t - a.time) / h;
        switch (mode) {
            case interpolation::constant:
                return a.value;
            case interpolation::linear:
                return a.value + (b.value - a.value) * s;
            case interpolation::smooth:
                break;
        }
        const V m0 = tangent(i0, wrap_length);
        const V m1 = tangent(i1, wrap_length);
        const float s2 = s * s, s3 = s2 * s;
        const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
        return a.value * h00 + m0 * (h10 * h) + b.value * h01 + m1 * (h11 * h);
    }

    interpolation mode = interpolation::smooth;

private:
    V tangent(std::size_t i, float wrap_length) const {
        const std::size_t n = keys_.size();
        if (i > 0 && i + 1 < n)
            return (keys_[i + 1].value - keys_[i - 1].value) / (keys_[i + 1].time - keys_[i - 1].time);
        const bool seam = wrap_length > 0 && n >= 3 && std::abs(keys_.front().time) < 1e-4f &&
                          std::abs(keys_.back().time - wrap_length) < 1e-4f;
        if (!seam) return V{};
        const float span = keys_[1].time + (wrap_length - keys_[n - 2].time);
        return (keys_[1].value - keys_[n - 2].value) / span;
    }

    std::vector<keyframe<V>> keys_;
};

using float_curve = keyed_curve<float>;
using vec3_curve = keyed_curve<vec3>;

}  // namespace engine
