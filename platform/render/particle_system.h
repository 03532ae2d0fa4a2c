#pragma once
// A particle emitter simulated in world space on the frame update (scaled time), drawn as
// soft camera-facing discs blended with the transparent surfaces.
//
// A cycle lasts `duration` seconds: particles are emitted at `rate_over_time` per second and
// in bursts at set times of the cycle. Looping systems start the next cycle; others stop
// emitting and, with `stop_action::destroy`, destroy their object once the last particle has
// died (one-shot effects). Stopping by hand lets live particles finish unless cleared.
// `play_on_awake` starts playing at the component's start (and at every later activation).
// Switching the object off stops the system and clears its particles.
// Bad settings (negative or non-finite) are clamped where they are used.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/world.h"

namespace engine {

/// A value picked uniformly between min and max for each particle.
struct float_range {
    float min = 0;
    float max = 0;
    float_range() = default;
    float_range(float v) : min(v), max(v) {}
    float_range(float lo, float hi) : min(lo), max(hi) {}
};

struct particle_burst {
    float time = 0;  // seconds into the cycle
    int count = 0;
};

enum class particle_shape { cone, sphere };
enum class stop_action { none, destroy };

struct particle_settings {
    float duration = 5;
    bool looping = true;
    bool play_on_awake = true;
    float_range start_lifetime{5};
    float_range start_speed{5};
    float_range start_size{1};
    vec4 start_color{1};
    /// Multiplies gravity (9.81 m/s^2 down).
    float gravity_modifier = 0;
    int max_particles = 1000;
    float rate_over_time = 10;
    std::vector<particle_burst> bursts;
    /// Cone: out of the object's +Z within `cone_angle` degrees; sphere: every direction.
    particle_shape shape = particle_shape::cone;
    float cone_angle = 25;
    /// Particles start within this distance of the object.
    float radius = 0;
    /// Colour and size over a particle's life: multipliers blended from start to end.
    bool color_over_life = false;
    vec4 color_over_life_start{1}, color_over_life_end{1, 1, 1, 0};
    bool size_over_life = false;
    float size_over_life_start = 1, size_over_life_end = 0;
    engine::stop_action stop_action = engine::stop_action::none;
    /// Particles die where they hit something and tell what they hit (particle_collisions.h).
    bool collision = false;
};

struct particle {
    vec3 position{0};
    vec3 velocity{0};
    vec4 start_color{1};
    float start_size = 1;
    float age = 0;
    float lifetime = 1;

    float life_fraction() const { return lifetime > 0 ? std::min(age / lifetime, 1.0f) : 1.0f; }
};

class particle_system : public component {
public:
    particle_settings settings;

    /// Starts emitting (a new cycle if stopped); does nothing while already playing.
    void play();
    /// Stops emitting; with `clear` the live particles vanish too.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    /// Emits `count` particles now, playing or not.
    void emit(int count);

    bool is_playing() const { return playing_; }
    /// Playing, or particles still alive.
    bool is_alive() const { return playing_ || !particles_.empty(); }
    std::size_t particle_count() const { return particles_.size(); }
    const std::vector<particle>& particles() const { return particles_; }
    /// Colour and size of a live particle now, after the over-life multipliers.
    vec4 color_of(const particle& p) const;
    float size_of(const particle& p) const;
    /// Seconds into the current cycle.
    float cycle_time() const { return time_; }

    void awake() override;
    void start() override;
    void on_enable() override;
    void on_disable() override;
    void update() override;
    /// Advances the simulation by `dt` seconds (the frame update calls it with the frame time).
    void simulate(float dt);

private:
    float random01();
    void spawn();
    void fire_bursts(float from, float to);
    void collide(const std::vector<vec3>& from);

    std::vector<particle> particles_;
    bool playing_ = false;
    bool played_ = false;
    float time_ = 0;
    float emit_accumulator_ = 0;
    std::uint32_t rng_ = 1;
};

}  // namespace engine
