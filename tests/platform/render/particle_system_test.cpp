/*
 * Runs particle systems in a bare world and checks emission, ageing, motion, drawing and
 * collisions. The fixtures add a system with given settings, and time then passes through world
 * steps or a direct simulate() call. Lifetimes are chosen so that a particle count has one
 * explanation: long ones where nothing may die of age, short ones where dying is the point. The
 * collision tests add a wall described by a probe function and a listener that records who hit it.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/headless_renderer.h"
#include "platform/render/particle_collisions.h"

namespace engine {
namespace {

constexpr float kDt = 1 / 30.0f;

class Particles : public ::testing::Test {
protected:
    world w;
    // The argument decides play_on_awake, whatever the settings passed in say. The settings are in
    // place before the first world step, which is when a system that plays on awake starts.
    particle_system& add(particle_settings s, bool play_on_awake = true) {
        s.play_on_awake = play_on_awake;
        auto& o = w.create_object("fx");
        auto& ps = o.add_component<particle_system>();
        ps.settings = s;
        return ps;
    }
};

TEST_F(Particles, OneShotBurstDestroysItsObjectAfterTheLastParticleDies) {
    particle_settings s;
    s.looping = false;
    s.duration = 0.5f;
    s.rate_over_time = 0;
    s.bursts = {{0, 12}};
    s.start_lifetime = {0.8f, 1.0f};
    s.stop_action = stop_action::destroy;
    auto& ps = add(s, false);
    // Once the object is destroyed, ps refers to nothing, so the last check goes through this
    // handle.
    handle<object> fx(ps.object());
    ps.play();
    EXPECT_EQ(ps.particle_count(), 12u);  // a burst at time 0 fires on play

    // At 0.6 s the 0.5 s cycle is over, but the shortest lifetime is 0.8 s. At 1.2 s even the
    // longest, 1.0 s, has passed.
    w.run_for(0.6f, kDt);
    EXPECT_FALSE(ps.is_playing());  // the cycle is over, particles live on
    EXPECT_GT(ps.particle_count(), 0u);
    EXPECT_TRUE(fx);

    w.run_for(0.6f, kDt);
    EXPECT_FALSE(fx);  // every particle gone: the object went with them
}

TEST_F(Particles, LoopingEmitsAtItsRateAndRepeatsBurstsEachCycle) {
    particle_settings s;
    s.duration = 1;
    s.rate_over_time = 20;
    s.bursts = {{0.5f, 5}};
    // Far longer than the run, so no particle dies and the count equals the number emitted.
    s.start_lifetime = 100;
    s.stop_action = stop_action::destroy;  // never fires while looping
    auto& ps = add(s);
    w.run_for(3.0f, 0.01f);
    // 3 s at 20 per second, plus three bursts of 5.
    EXPECT_NEAR(static_cast<float>(ps.particle_count()), 60 + 15, 2);
    EXPECT_TRUE(ps.is_playing());
    EXPECT_FALSE(ps.object().is_destroying());

    ps.stop();
    std::size_t left = ps.particle_count();
    w.run_for(0.5f, kDt);
    EXPECT_EQ(ps.particle_count(), left);  // stopped: no new ones, old ones live on
    ps.stop(true);
    EXPECT_EQ(ps.particle_count(), 0u);
}

TEST_F(Particles, GravitySpeedAndOverLifeMultipliers) {
    particle_settings s;
    s.rate_over_time = 0;
    s.start_speed = 0;
    s.start_lifetime = 2;
    s.start_size = 2;
    s.start_color = {1, 0.5f, 0, 1};
    s.gravity_modifier = 1;
    s.color_over_life = true;
    s.color_over_life_end = {1, 1, 1, 0};
    s.size_over_life = true;
    s.size_over_life_start = 1;
    s.size_over_life_end = 0.5f;
    auto& ps = add(s);
    ps.emit(1);
    ps.simulate(1.0f);
    const particle& p = ps.particles().at(0);
    EXPECT_NEAR(p.position.y, -9.81f, 1e-3f);  // one step of a second: v = -9.81, then moved by it
    // Aged 1 s of 2 s, the particle is halfway. The over-life values multiply the starting ones:
    // alpha is 1 * 0.5, green stays 0.5 * 1, and size is 2 * 0.75 = 1.5.
    EXPECT_NEAR(ps.color_of(p).a, 0.5f, 1e-5f);
    EXPECT_NEAR(ps.color_of(p).g, 0.5f, 1e-5f);
    EXPECT_NEAR(ps.size_of(p), 1.5f, 1e-5f);
    ps.settings.max_particles = 3;
    // One particle is alive and the limit is 3, so two of the ten are added and the rest are
    // dropped.
    ps.emit(10);
    EXPECT_EQ(ps.particle_count(), 3u);
}

TEST_F(Particles, DrawnAsOneBlendedItemOfCameraFacingQuadsFarthestFirst) {
    auto& cam = w.create_object("cam").add_component<camera>();
    cam.transform().set_position({0, 0, -10});
    particle_settings s;
    s.rate_over_time = 0;
    s.start_speed = 0;
    auto& ps = add(s);
    ps.emit(1);
    // The first particle stays at z = 0 when the system moves. The nearer one was therefore
    // emitted first, and the order checked below has to come from sorting.
    ps.transform().set_position({0, 0, 5});
    ps.emit(1);
    headless_renderer r;
    r.render(w, 320, 240);
    ASSERT_EQ(r.last_frame().transparent.size(), 1u);
    const draw_item& item = r.last_frame().transparent[0];
    EXPECT_EQ(item.source, draw_source::particles);
    // Each particle is a quad of two triangles with six vertices, so the second particle starts at
    // offset 6.
    ASSERT_EQ(item.vertex_count, 12u);
    const auto& v = r.last_frame().sprites;
    EXPECT_NEAR(v[item.first_vertex].position.z, 5, 1e-5f);  // the far particle first
    EXPECT_NEAR(v[item.first_vertex + 6].position.z, 0, 1e-5f);
    EXPECT_EQ(r.stats().triangles, 4u);

    // Neither emit() nor rendering starts the system.
    EXPECT_FALSE(ps.is_playing());
    w.step(kDt);  // plays on awake at its start
    EXPECT_TRUE(ps.is_playing());
    ps.object().set_active(false);  // switched off: stopped and cleared
    EXPECT_FALSE(ps.is_playing());
    ps.object().set_active(true);  // and on again: playing from the start
    EXPECT_EQ(ps.particle_count(), 0u);
    EXPECT_TRUE(ps.is_playing());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Being both a component and a listener lets it sit on the wall and be told of hits. It stores one
// name per call, so the list gives the number of hits as well as their source.
struct HitCounter : component, particle_collision_listener {
    std::vector<std::string> emitters;
    void on_particle_collision(engine::object& emitter) override { emitters.push_back(emitter.name()); }
};

// A wall across x = 2 (the probe's world), hit by a stream along +X.
class ParticleHits : public Particles {
protected:
    void SetUp() override {
        wall = &w.create_object("Wall");
        counter = &wall->add_component<HitCounter>();
        particle_collisions::of(w).probe = [this](vec3 from, vec3 to) -> std::optional<particle_hit> {
            // The move from one place to the next is tested as a segment. A particle already at or
            // past x = 2 does not count as crossing, so those beyond the wall are not hit later.
            if (!(from.x < 2 && to.x >= 2)) return std::nullopt;
            return particle_hit{wall, vec3{2, to.y, to.z}};
        };
    }
    particle_system& Stream(bool collision) {
        particle_settings s;
        s.rate_over_time = 0;
        s.bursts = {{0, 5}};
        s.start_speed = {10};
        s.start_lifetime = {2};
        s.cone_angle = 0;
        s.collision = collision;
        auto& ps = add(s, false);
        ps.object().set_name("Gun");
        // The rotation must be set before play(), because the burst at time 0 leaves at once in
        // the direction the object then faces.
        ps.object().transform().set_rotation(euler(0, 90, 0));  // +Z turned to +X
        ps.play();
        return ps;
    }
    engine::object* wall = nullptr;
    HitCounter* counter = nullptr;
};

TEST_F(ParticleHits, ParticlesDieAtWhatTheyHitAndTellItWhoFiredThem) {
    particle_system& ps = Stream(true);
    // At speed 10 the wall is reached after about 0.2 s. The lifetime is 2 s, so an empty system
    // at 0.5 s means the wall stopped the particles, not age.
    w.run_for(0.5f, kDt);
    EXPECT_EQ(counter->emitters, std::vector<std::string>(5, "Gun"));
    EXPECT_EQ(ps.particle_count(), 0u);

    counter->emitters.clear();
    counter->set_enabled(false);  // a switched-off listener hears nothing, the particles still die
    ps.emit(3);
    w.run_for(0.5f, kDt);
    EXPECT_TRUE(counter->emitters.empty());
    EXPECT_EQ(ps.particle_count(), 0u);
}

TEST_F(ParticleHits, WithoutCollisionOrProbeParticlesPassThrough) {
    particle_system& ps = Stream(false);
    w.run_for(0.5f, kDt);
    EXPECT_TRUE(counter->emitters.empty());
    EXPECT_EQ(ps.particle_count(), 5u);

    particle_collisions::of(w).probe = nullptr;
    // Collision is on now but there is no probe to ask, so the two new particles fly through as
    // well: 5 + 2 = 7, all still within their 2 s lifetime.
    ps.settings.collision = true;
    ps.emit(2);
    w.run_for(0.5f, kDt);
    EXPECT_TRUE(counter->emitters.empty());
    EXPECT_EQ(ps.particle_count(), 7u);
}

}  // namespace
}  // namespace engine
