// Cost of one fixed step of 100 rigid bodies (boxes and capsules, every other one) dropped in a
// loose pile onto a floor: through the engine (a world with physics_world, one frame of 0.02 s per
// fixed step) and through a plain Bullet loop of the same shapes, masses, friction, damping and
// 0.02 s steps. The ratio of the two is what the engine layer costs on top of Bullet. Bodies
// fall asleep on both sides, as Bullet's do by default (the engine's bodies sleep the same way), so
// towards the end of the run some of the pile is asleep on both.
//
// Each iteration drops the pile afresh (untimed, with one untimed first step that builds the
// shapes) and times kSteps steps: the fall, the landing and the pile coming to rest. The time per
// iteration is that whole run; us_per_step divides it by kSteps. moving_at_end (bodies still
// faster than 5 cm/s: capsules keep rolling, there is no rolling friction) and mean_y_at_end (the
// bodies' mean height) show both sides did the same work; they differ a little, as a pile of
// tumbling bodies is chaotic: the smallest difference in set-up changes how it lands.
//
// The resting pile: the same drop left to settle untimed, then kRestSteps steps timed, against
// Bullet's own bodies, which fall asleep once at rest (Bullet's default deactivation). The settle
// is 10 s and then as long as it takes for the pile to be at rest: most of it asleep and no body
// falling asleep or waking for 1 s (at most 30 s; settle_s says how long it took). A fixed 10 s
// would time whichever side's big island happens to fall asleep a little later while it still
// moves: the pile is chaotic, and Bullet's own one-child compounds sleep at 14 s. The capsules
// have no rolling friction, so a few keep rolling and keep their islands awake, on both sides
// alike; asleep_at_end counts the bodies asleep when the timing ends.
//
// The engine gives a body whose one collider sits at its origin that collider's shape, as here,
// and any other body a compound of its colliders. BulletCompound wraps each shape in a one-child
// compound, so BulletCompound / BulletPlain is what such a compound costs.

#include <btBulletDynamicsCommon.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/ratio_report.h"
#include "platform/core/world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"

namespace {

using clock_type = std::chrono::steady_clock;

constexpr float kStep = engine::time_state::fixed_step;
constexpr int kSteps = 250;  // 5 s: the top layer lands after about 1.1 s
constexpr int kBodies = 100;
constexpr int kSettleSteps = 500;     // 10 s at least
constexpr int kMaxSettleSteps = 1500;  // 30 s at most
constexpr int kStillSteps = 50;        // 1 s without a body falling asleep or waking
constexpr int kRestSteps = 250;
constexpr float kFloorSize = 40;
constexpr float kBox = 1.0f;
constexpr float kCapsuleRadius = 0.35f, kCapsuleHeight = 1.4f;  // end to end
constexpr float kFriction = 0.6f;
constexpr float kAngularDrag = 0.05f;  // the rigid_body default
constexpr float kMovingSpeed = 0.05f;

struct drop {
    bool capsule;
    engine::vec3 position;
    engine::quat rotation;
};

// Four layers of 5 x 5, 1.8 m apart (no two shapes touch at the start), each body tilted
// differently so that they land on edges and ends and tumble.
std::vector<drop> pile() {
    std::vector<drop> out;
    for (int i = 0; i < kBodies; ++i) {
        const int x = i % 5, z = (i / 5) % 5, layer = i / 25;
        const engine::vec3 p{(static_cast<float>(x) - 2.0f) * 1.8f, 1.2f + static_cast<float>(layer) * 1.8f,
                             (static_cast<float>(z) - 2.0f) * 1.8f};
        const engine::vec3 tilt{static_cast<float>(i * 37 % 90), static_cast<float>(i * 53 % 360),
                                static_cast<float>(i * 71 % 90)};
        out.push_back({i % 2 == 1, p, engine::euler(tilt)});
    }
    return out;
}

// ---------------------------------------------------------------- the engine

struct engine_scene {
    engine::world w;
    std::vector<engine::rigid_body*> bodies;

    explicit engine_scene(const std::vector<drop>& drops) {
        auto& floor = w.create_object("floor");
        floor.transform().set_position({0, -0.5f, 0});
        floor.add_component<engine::box_collider>().size = {kFloorSize, 1, kFloorSize};
        for (const drop& d : drops) {
            auto& o = w.create_object(d.capsule ? "capsule" : "box");
            o.transform().set_position_and_rotation(d.position, d.rotation);
            if (d.capsule) {
                auto& c = o.add_component<engine::capsule_collider>();
                c.radius = kCapsuleRadius;
                c.height = kCapsuleHeight;
            } else {
                o.add_component<engine::box_collider>().size = engine::vec3{kBox};
            }
            bodies.push_back(&o.add_component<engine::rigid_body>());
        }
        w.step(kStep);  // starts the components and builds the shapes
    }
    void step() { w.step(kStep); }
    int moving() const {
        int n = 0;
        for (auto* b : bodies) n += engine::magnitude(b->velocity()) > kMovingSpeed;
        return n;
    }
    int asleep() const {
        int n = 0;
        for (auto* b : bodies) n += b->is_sleeping();
        return n;
    }
    double mean_height() const {
        double y = 0;
        for (auto* b : bodies) y += b->transform().position().y;
        return y / static_cast<double>(bodies.size());
    }
};

// ---------------------------------------------------------------- plain Bullet

btVector3 bt(engine::vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion bt(engine::quat q) { return {q.x, q.y, q.z, q.w}; }

// The per-step damping the engine derives from a drag per second: max(0, 1 - drag * step) each step.
btScalar damping_for(float drag) { return 1 - std::pow(1.0f - drag * kStep, 1.0f / kStep); }

std::unique_ptr<btCollisionShape> make_shape(bool capsule) {
    if (capsule) return std::make_unique<btCapsuleShape>(kCapsuleRadius, kCapsuleHeight - 2 * kCapsuleRadius);
    // As the engine builds a box: a small margin and face-to-face contacts.
    auto box = std::make_unique<btBoxShape>(btVector3(kBox, kBox, kBox) * 0.5f);
    box->setMargin(0.04f);
    box->initializePolyhedralFeatures();
    return box;
}

struct bullet_scene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};

    btBoxShape floor_shape{btVector3(kFloorSize, 1, kFloorSize) * 0.5f};
    btCollisionObject floor;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCompoundShape>> compounds;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    bullet_scene(const std::vector<drop>& drops, bool compound) {
        dynamics.setGravity(btVector3(0, -9.81f, 0));
        floor_shape.setMargin(0.04f);
        floor_shape.initializePolyhedralFeatures();
        floor.setCollisionShape(&floor_shape);
        floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        floor.setFriction(kFriction);
        floor.forceActivationState(ISLAND_SLEEPING);  // as Bullet keeps a static rigid body
        dynamics.addCollisionObject(&floor, btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        for (const drop& d : drops) {
            shapes.push_back(make_shape(d.capsule));
            btCollisionShape* shape = shapes.back().get();
            if (compound) {
                compounds.push_back(std::make_unique<btCompoundShape>(true, 1));
                compounds.back()->addChildShape(btTransform::getIdentity(), shape);
                shape = compounds.back().get();
            }
            btVector3 inertia(0, 0, 0);
            shape->calculateLocalInertia(1, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, inertia);
            info.m_startWorldTransform = btTransform(bt(d.rotation), bt(d.position));
            info.m_friction = kFriction;
            info.m_rollingFriction = 0;
            info.m_angularDamping = damping_for(kAngularDrag);
            bodies.push_back(std::make_unique<btRigidBody>(info));
            dynamics.addRigidBody(bodies.back().get());
        }
        step();
    }
    ~bullet_scene() {
        for (auto& b : bodies) dynamics.removeRigidBody(b.get());
        dynamics.removeCollisionObject(&floor);
    }
    void step() { dynamics.stepSimulation(kStep, 0); }
    int moving() const {
        int n = 0;
        for (auto& b : bodies) n += b->getLinearVelocity().length() > kMovingSpeed;
        return n;
    }
    int asleep() const {
        int n = 0;
        for (auto& b : bodies) n += !b->isActive();
        return n;
    }
    double mean_height() const {
        double y = 0;
        for (auto& b : bodies) y += b->getWorldTransform().getOrigin().y();
        return y / static_cast<double>(bodies.size());
    }
};

// ---------------------------------------------------------------- the runs

template <class Scene, class... Args>
void run_pile(benchmark::State& state, Args... args) {
    const std::vector<drop> drops = pile();
    double timed = 0;
    int moving = 0, asleep = 0;
    double height = 0;
    for (auto _ : state) {
        auto scene = std::make_unique<Scene>(drops, args...);
        const auto t0 = clock_type::now();
        for (int i = 0; i < kSteps; ++i) scene->step();
        const double s = std::chrono::duration<double>(clock_type::now() - t0).count();
        state.SetIterationTime(s);
        timed += s;
        moving = scene->moving();
        asleep = scene->asleep();
        height = scene->mean_height();
    }
    state.counters["us_per_step"] = timed / static_cast<double>(state.iterations()) / kSteps * 1e6;
    state.counters["moving_at_end"] = moving;
    state.counters["mean_y_at_end"] = height;
    state.counters["asleep_at_end"] = asleep;
}

template <class Scene, class... Args>
void run_resting(benchmark::State& state, Args... args) {
    const std::vector<drop> drops = pile();
    double timed = 0;
    int moving = 0, asleep = 0, settled = 0;
    for (auto _ : state) {
        auto scene = std::make_unique<Scene>(drops, args...);
        int steps = 0, still = 0, last = -1;
        for (; steps < kMaxSettleSteps && (steps < kSettleSteps || still < kStillSteps || 2 * last < kBodies);
             ++steps) {
            scene->step();
            const int n = scene->asleep();
            still = n == last ? still + 1 : 0;
            last = n;
        }
        settled = steps;
        const auto t0 = clock_type::now();
        for (int i = 0; i < kRestSteps; ++i) scene->step();
        const double s = std::chrono::duration<double>(clock_type::now() - t0).count();
        state.SetIterationTime(s);
        timed += s;
        moving = scene->moving();
        asleep = scene->asleep();
    }
    state.counters["us_per_step"] = timed / static_cast<double>(state.iterations()) / kRestSteps * 1e6;
    state.counters["moving_at_end"] = moving;
    state.counters["asleep_at_end"] = asleep;
    state.counters["settle_s"] = settled * kStep;
}

void EnginePile(benchmark::State& state) { run_pile<engine_scene>(state); }
void EngineRestingPile(benchmark::State& state) { run_resting<engine_scene>(state); }
void BulletRestingPile(benchmark::State& state) { run_resting<bullet_scene>(state, false); }
void BulletPlain(benchmark::State& state) { run_pile<bullet_scene>(state, false); }
void BulletCompound(benchmark::State& state) { run_pile<bullet_scene>(state, true); }

BENCHMARK(BulletPlain)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BulletCompound)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EnginePile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BulletRestingPile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EngineRestingPile)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_ratios(argc, argv,
                                  {{"EnginePile", "BulletPlain", "engine layer over plain Bullet"},
                                   {"EnginePile", "BulletCompound", "engine layer over Bullet with its compounds"},
                                   {"BulletCompound", "BulletPlain", "one-child compounds over bare shapes"},
                                   {"EngineRestingPile", "BulletRestingPile", "a pile at rest: engine over sleeping Bullet"}});
}
