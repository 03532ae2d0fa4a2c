/*
 * Simulates particles on the CPU and tells objects when particles hit them. Each update ages and
 * moves the live particles, resolves collisions, removes the dead and then emits new ones, so a
 * new particle first moves in the following step. Playing state and live particles are separate:
 * stopping ends emission, while simulation carries on with what is left. Random values come from a
 * generator in each system, seeded at awake from a counter that all systems share.
 */
#include "platform/render/particle_system.h"

#include <cmath>

#include "platform/render/particle_collisions.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
constexpr float kPi = 3.14159265358979f;
std::uint32_t next_seed = 0x2545F491u;

float finite_or(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
float non_negative(float v) {
    return std::isfinite(v) && v > 0 ? v : 0.0f;
}
}  // namespace

// The shared seed advances with each system that wakes, so their sequences differ. Setting the
// lowest bit keeps the state from being 0, where xorshift would stay for good.
void particle_system::awake() {
    next_seed = next_seed * 1664525u + 1013904223u;
    rng_ = next_seed | 1u;
}

// Playing on awake waits for start, so settings made right after add_component are seen.
void particle_system::start() {
    if (settings.play_on_awake)
        play();
}

// Before start has run this does nothing, and start itself begins playing; later activations are
// handled here.
void particle_system::on_enable() {
    if (started() && settings.play_on_awake)
        play();
}

void particle_system::on_disable() {
    playing_ = false;
    particles_.clear();
}

float particle_system::random01() {
    // xorshift32: cheap, and independent of the world's generator so effects never shift the
    // game's random sequence.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and strictly
    // below 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void particle_system::play() {
    if (playing_)
        return;
    playing_ = true;
    // Tells a system that has finished from one that was never played; both are idle and empty,
    // but the stop action must not destroy the second.
    played_ = true;
    time_ = 0;
    emit_accumulator_ = 0;
    // Fires bursts set for time 0 at once. The next step starts its range after 0, so they aren't
    // repeated.
    fire_bursts(-1, 0);
}

void particle_system::stop(bool clear_particles) {
    playing_ = false;
    if (clear_particles)
        particles_.clear();
}

void particle_system::emit(int count) {
    for (int i = 0; i < count; ++i)
        spawn();
}

// At the cap the particle is dropped, not postponed: the caller has already counted it as emitted.
void particle_system::spawn() {
    int cap = std::max(settings.max_particles, 0);
    if (static_cast<int>(particles_.size()) >= cap)
        return;
    auto pick = [&](const float_range& r) {
        // A minimum above the maximum still works, as the blend then runs downwards. A non-finite
        // maximum collapses the range to its minimum.
        float lo = finite_or(r.min, 0), hi = finite_or(r.max, lo);
        return lo + (hi - lo) * random01();
    };
    const auto& t = transform();
    vec3 dir;
    if (settings.shape == particle_shape::sphere) {
        // Choosing z evenly and deriving the ring radius spreads directions evenly over the
        // sphere; two even angles would crowd the poles. The object's rotation isn't applied.
        float z = random01() * 2 - 1, a = random01() * 2 * kPi, r = std::sqrt(std::max(0.0f, 1 - z * z));
        dir = {r * std::cos(a), r * std::sin(a), z};
    } else {
        float half = glm::radians(std::clamp(finite_or(settings.cone_angle, 0), 0.0f, 90.0f));
        // The cosine, not the angle, is chosen evenly, which gives equal areas of the cone's cap
        // equal chances. For a half angle of 60 degrees it lies between 0.5 and 1.
        float cos_t = 1 - random01() * (1 - std::cos(half)), a = random01() * 2 * kPi;
        float sin_t = std::sqrt(std::max(0.0f, 1 - cos_t * cos_t));
        dir = t.rotation() * vec3{sin_t * std::cos(a), sin_t * std::sin(a), cos_t};
    }
    particle p;
    // The offset follows the direction of flight, so particles start inside the cone as well.
    p.position = t.position() + dir * (non_negative(settings.radius) * random01());
    p.velocity = dir * pick(settings.start_speed);
    p.start_color = settings.start_color;
    p.start_size = non_negative(pick(settings.start_size));
    p.lifetime = non_negative(pick(settings.start_lifetime));
    particles_.push_back(p);
}

// The range excludes `from` and includes `to`, so steps that follow each other fire a burst on
// their boundary once.
void particle_system::fire_bursts(float from, float to) {
    for (const particle_burst& b : settings.bursts)
        if (b.time > from && b.time <= to)
            emit(b.count);
}

void particle_system::update() {
    simulate(time().delta_time());
}

void particle_system::simulate(float dt) {
    dt = non_negative(dt);
    // Age and move the live particles.
    vec3 gravity{0, -kGravity * finite_or(settings.gravity_modifier, 0), 0};
    // Positions before the move, matched to particles by index. Nothing may be added or removed
    // until the hits have been found.
    std::vector<vec3> from;
    if (settings.collision) {
        from.reserve(particles_.size());
        for (const particle& p : particles_) from.push_back(p.position);
    }
    for (particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Must precede the removal below: a hit sets the age to the lifetime, and the particle is then
    // erased in this same step.
    if (settings.collision && dt > 0) collide(from);
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const particle& p) { return p.age >= p.lifetime; }),
        particles_.end());

    if (playing_) {
        float duration = std::max(finite_or(settings.duration, 0.05f), 0.05f);
        float before = time_;
        time_ += dt;
        // The fraction left over is carried on: 10 per second at 60 frames adds about 0.17 a
        // frame, so a particle comes out about every sixth frame. The limit keeps the conversion
        // to int in range.
        emit_accumulator_ += non_negative(settings.rate_over_time) * dt;
        int due = static_cast<int>(std::min(emit_accumulator_, 100000.0f));
        emit_accumulator_ -= static_cast<float>(due);
        emit(due);
        // Each pass ends one cycle. With a duration of 1, a step from 0.9 to 1.2 fires bursts in
        // (0.9, 1], then restarts at -1 so that those at time 0 fire again, up to 0.2. The limit
        // of 64 bounds the work after a very long step.
        for (int wraps = 0; time_ >= duration && wraps < 64; ++wraps) {
            fire_bursts(before, duration);
            if (!settings.looping) {
                playing_ = false;
                time_ = duration;
                break;
            }
            time_ -= duration;
            before = -1;
        }
        if (playing_)
            fire_bursts(before, time_);
    }

    if (!playing_ && played_ && particles_.empty() && settings.stop_action == engine::stop_action::destroy)
        object().destroy();
}

void particle_system::collide(const std::vector<vec3>& from) {
    const particle_probe& probe = particle_collisions::of(world()).probe;
    if (!probe) return;
    // Handles rather than pointers, because one listener may destroy an object that a later hit
    // refers to; each is looked up again before use.
    std::vector<handle<engine::object>> hits;
    for (std::size_t i = 0; i < particles_.size() && i < from.size(); ++i) {
        particle& p = particles_[i];
        if (p.age >= p.lifetime) continue;  // dies this frame anyway
        std::optional<particle_hit> hit = probe(from[i], p.position);
        if (!hit || !hit->hit) continue;
        p.position = hit->point;
        p.age = p.lifetime;
        hits.emplace_back(*hit->hit);
    }
    // Told after the moves, so a listener may change this system or the scene freely.
    handle<engine::object> self(object());
    for (const handle<engine::object>& h : hits) {
        engine::object* o = h.get();
        engine::object* emitter = self.get();
        if (!o || !emitter || !o->active_in_hierarchy()) continue;
        for (particle_collision_listener* l : o->get_components<particle_collision_listener>())
            if (auto* c = dynamic_cast<component*>(l); c && c->enabled()) l->on_particle_collision(*emitter);
    }
}

particle_collisions& particle_collisions::of(world& w) {
    if (auto* s = w.service<particle_collisions>()) return *s;
    return w.emplace_service<particle_collisions>();
}

vec4 particle_system::color_of(const particle& p) const {
    if (!settings.color_over_life)
        return p.start_color;
    // With the default multipliers alpha falls from 1 to 0, so halfway through its life a particle
    // has half its starting alpha.
    return p.start_color * glm::mix(settings.color_over_life_start, settings.color_over_life_end, p.life_fraction());
}

float particle_system::size_of(const particle& p) const {
    if (!settings.size_over_life)
        return p.start_size;
    return p.start_size * glm::mix(settings.size_over_life_start, settings.size_over_life_end, p.life_fraction());
}

}  // namespace engine
