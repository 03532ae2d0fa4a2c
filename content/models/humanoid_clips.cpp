/*
 * Turns the motion functions' key tables into finished clips. make_humanoid_clip looks up a
 * motion's length and loop flag, creates the clip and passes it to that motion's function, which
 * adds tracks through the helpers at the top. make_humanoid_clips repeats this per motion, adds
 * the caller's events and stores each clip as a shared pointer to const. The length must be set
 * before the motion runs, because the cyclic helpers read it back to place their keys.
 */
#include "content/models/humanoid_clips.h"

#include <algorithm>
#include <memory>

#include "content/models/humanoid_motions.h"

namespace content::models {
namespace motions {

void rotate(animation_clip& c, const char* path, const key_list& keys) {
    engine::vec3_curve curve;
    for (const auto& k : keys) curve.add_key(k.time, k.value);
    c.add_track({path, engine::transform_property::rotation, std::move(curve)});
}

void move(animation_clip& c, const char* path, const key_list& keys) {
    engine::vec3_curve curve;
    for (const auto& k : keys) curve.add_key(k.time, k.value);
    c.add_track({path, engine::transform_property::position, std::move(curve)});
}

void rotate_both(animation_clip& c, const char* left, const char* right, const key_list& keys) {
    rotate(c, left, keys);
    key_list other = keys;
    // Works on a copy, so the left track keeps its own values; {-30, 0, -45} on the left becomes
    // {-30, 0, 45} on the right at the same time.
    for (auto& k : other) k.value = mirror(k.value);
    rotate(c, right, other);
}

namespace {
// Places n values at n + 1 evenly spaced keys, the last repeating the first so that a loop closes
// without a jump. Four values over 0.9 with shift 2 give values 2, 3, 0, 1, 2 at 0, 0.225, 0.45,
// 0.675 and 0.9.
key_list spread(float length, const std::vector<vec3>& values, int shift, bool mirrored) {
    key_list keys;
    const int n = static_cast<int>(values.size());
    // Without values the modulo below would divide by zero.
    if (n == 0) return keys;
    for (int i = 0; i <= n; ++i) {
        // The second modulo keeps the index in range for a negative shift: i = 0, shift = -1, n =
        // 4 gives 3.
        vec3 v = values[static_cast<std::size_t>(((i + shift) % n + n) % n)];
        keys.push_back({length * static_cast<float>(i) / static_cast<float>(n), mirrored ? mirror(v) : v});
    }
    return keys;
}
}  // namespace

void cycle(animation_clip& c, const char* path, const std::vector<vec3>& values, int shift, bool mirrored) {
    rotate(c, path, spread(c.length(), values, shift, mirrored));
}

void cycle_position(animation_clip& c, const char* path, const std::vector<vec3>& values) {
    move(c, path, spread(c.length(), values, 0, false));
}

}  // namespace motions

// With duplicate names the first in enum order wins; the null test covers a set that has not been
// filled.
engine::clip_ptr humanoid_clip_set::find(std::string_view name) const {
    for (const auto& c : clips)
        if (c && c->name == name) return c;
    return nullptr;
}

engine::animation_clip make_humanoid_clip(humanoid_motion m, const humanoid_clip_names& names) {
    namespace mo = motions;
    using hm = humanoid_motion;
    struct shape {
        float length;
        bool loop;
    };
    // Indexed by the enum's value, so the rows must keep its order. Motions with fixed key times
    // (jump ends at 0.5) need their length here to match their last key; cycled ones stretch by
    // themselves.
    static constexpr shape shapes[humanoid_motion_count] = {
        {2.0f, true},   // idle
        {0.9f, true},   // walk
        {0.6f, true},   // run
        {0.5f, false},  // jump
        {0.8f, true},   // fall
        {0.4f, false},  // land
        {1.2f, false},  // die
        {1.1f, false},  // climb
        {0.6f, false},  // shoot
        {0.25f, false}, // aim
        {1.6f, true},   // dance
        {0.6f, false},  // attack
        {0.5f, false},  // hit
    };
    const shape s = shapes[static_cast<std::size_t>(m)];
    engine::animation_clip c(names[m], s.length, s.loop);
    switch (m) {
        case hm::idle: mo::idle(c); break;
        case hm::walk: mo::walk(c, names.foot_step_parameter); break;
        case hm::run: mo::run(c, names.foot_step_parameter); break;
        case hm::jump: mo::jump(c); break;
        case hm::fall: mo::fall(c); break;
        case hm::land: mo::land(c); break;
        case hm::die: mo::die(c); break;
        case hm::climb: mo::climb(c); break;
        case hm::shoot: mo::shoot(c); break;
        case hm::aim: mo::aim(c); break;
        case hm::dance: mo::dance(c); break;
        case hm::attack: mo::attack(c); break;
        case hm::hit: mo::hit(c); break;
    }
    return c;
}

humanoid_clip_set make_humanoid_clips(const humanoid_clip_names& names, const std::vector<clip_event_spec>& events) {
    humanoid_clip_set set;
    for (std::size_t i = 0; i < humanoid_motion_count; ++i) {
        const auto m = static_cast<humanoid_motion>(i);
        engine::animation_clip c = make_humanoid_clip(m, names);
        // Fractions become seconds here: 0.25 on the 0.6 long shoot clip lands at 0.15, the peak
        // of its recoil.
        for (const auto& e : events)
            if (e.motion == m) c.event(std::clamp(e.normalized_time, 0.0f, 1.0f) * c.length(), e.function);
        // Events have to be in place before this, as the stored clip is const.
        set.clips[i] = std::make_shared<const engine::animation_clip>(std::move(c));
    }
    return set;
}

}  // namespace content::models
