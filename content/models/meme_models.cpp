/*
 * Builds each character by making a plain humanoid rig in its own colours and then hanging
 * primitive shapes on the rig's joints. A table pairs a design and a look with a dressing
 * function; build_meme_figure finds the row by name, builds the rig and runs the function through
 * a small helper bound to the root. The rig has to exist before the dressing, because parts find
 * their joints by name. Meshes come from one process-wide cache, while materials are created per
 * part.
 */
#include "content/models/meme_models.h"

#include <functional>
#include <map>
#include <tuple>

#include "content/models/humanoid_rig.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace content::models {
namespace {

using engine::vec3;
using engine::vec4;
namespace shapes = engine::shapes;

// Meshes are shared by every instance (and every world), as an imported model's would be.
engine::mesh_ptr Memo(int kind, float a, float b, float c, engine::mesh_ptr (*make)(float, float, float)) {
    // `make` is not part of the key, so every shape needs a `kind` of its own: with a shared kind,
    // a cylinder and a cone of equal radius and height would return the same mesh.
    static std::map<std::tuple<int, float, float, float>, engine::mesh_ptr> cache;
    // operator[] inserts a null pointer for a new key, which the next line fills; later calls with
    // exactly equal floats get the stored mesh. Map references stay valid across inserts.
    engine::mesh_ptr& m = cache[{kind, a, b, c}];
    if (!m) m = make(a, b, c);
    return m;
}
engine::mesh_ptr Sphere(float r) {
    // The lambda captures nothing, as a plain function pointer requires, so sizes must arrive
    // through its arguments. The 16 and 12 are not in the key; a sphere with other values would
    // need another kind.
    return Memo(0, r, 0, 0, [](float r, float, float) { return shapes::sphere(r, 16, 12); });
}
engine::mesh_ptr Cylinder(float r, float h) {
    return Memo(1, r, h, 0, [](float r, float h, float) { return shapes::cylinder(r, h, 18); });
}
engine::mesh_ptr Cone(float r, float h) {
    return Memo(2, r, h, 0, [](float r, float h, float) { return shapes::cone(r, h, 12); });
}
engine::mesh_ptr Capsule(float r, float h) {
    return Memo(3, r, h, 0, [](float r, float h, float) { return shapes::capsule(r, h, 16, 6); });
}
engine::mesh_ptr Box(vec3 size) {
    return Memo(4, size.x, size.y, size.z, [](float x, float y, float z) { return shapes::box({x, y, z}); });
}

// One part: a shape in a colour under a joint of the rig.
struct part {
    // Borrowed, not owned: the root must outlive the helper, which build_meme_figure creates just
    // for the dressing call.
    engine::object& root;

    // `at`, `euler` (degrees) and `scale` are local to the joint, so the part follows the joint
    // when a clip moves it.
    engine::object& add(const char* joint, const char* name, const engine::mesh_ptr& mesh, vec4 color, vec3 at,
                        vec3 euler = vec3{0}, vec3 scale = vec3{1}) const {
        engine::object* parent = joint ? root.find_child(joint) : &root;
        // A null or unknown joint name falls back to the root: the part still appears, but stays
        // still while the limbs move.
        if (!parent) parent = &root;
        engine::object& o = root.world().create_object(name, parent);
        o.transform().set_local_position(at);
        o.transform().set_local_rotation(engine::euler(euler));
        o.transform().set_local_scale(scale);
        o.add_component<engine::mesh_renderer>(mesh, engine::material::create(name, color));
        return o;
    }
    /// Hides the rig's own part on `joint` (its children stay).
    void hide(const char* joint) const {
        // Only the renderer is switched off. The joint object stays active, so joints and dressing
        // parts below it are still drawn, and hiding may come before or after adding. A missing
        // joint or renderer is skipped.
        if (engine::object* o = root.find_child(joint))
            if (auto* r = o->get_component<engine::mesh_renderer>()) r->set_enabled(false);
    }
    void eyes(const char* joint, vec3 at, float spread, float size, vec4 white = {1, 1, 1, 1}) const {
        for (float s : {-1.0f, 1.0f}) {
            add(joint, "Eye", Sphere(size), white, at + vec3{s * spread, 0, 0});
            // The pupil has half the eye's radius and sits 0.75 of it forward, so it stands out by
            // a quarter: at size 0.06 the eye ends 0.06 ahead of its centre and the pupil 0.045 +
            // 0.03 = 0.075.
            add(joint, "Pupil", Sphere(size * 0.5f), {0.05f, 0.05f, 0.06f, 1},
                at + vec3{s * spread, 0, size * 0.75f});
        }
    }
};

humanoid_look Look(vec4 skin, vec4 shirt, vec4 shorts, vec4 boots) {
    humanoid_look l;
    l.skin = skin;
    // Hair takes the skin colour so that it blends into the head.
    l.hair = skin;
    l.shirt = shirt;
    l.shorts = shorts;
    l.boots = boots;
    return l;
}

constexpr vec4 kWhite{0.96f, 0.96f, 0.94f, 1};
constexpr vec4 kBlack{0.08f, 0.08f, 0.09f, 1};

void CrocSnout(const part& p, vec4 green) {
    p.hide(joints::head);
    p.add(joints::head, "Skull", Sphere(0.17f), green, {0, 0.17f, 0}, vec3{0}, {1, 0.85f, 1.1f});
    p.add(joints::head, "Snout", Box({0.22f, 0.12f, 0.42f}), green, {0, 0.12f, 0.28f});
    // Slightly wider than the snout (0.23 against 0.22) and reaching down to 0.055 where the snout
    // ends at 0.06, so a thin white edge shows around the jaw.
    p.add(joints::head, "Teeth", Box({0.23f, 0.03f, 0.36f}), kWhite, {0, 0.07f, 0.3f});
    p.eyes(joints::head, {0, 0.3f, 0.08f}, 0.08f, 0.05f, {0.95f, 0.85f, 0.2f, 1});
}

void CoffeeCupHead(const part& p, vec4 cup, vec4 coffee) {
    p.hide(joints::head);
    p.add(joints::head, "Cup", Cylinder(0.17f, 0.3f), cup, {0, 0.17f, 0});
    // The cup's top is at 0.17 + 0.15 = 0.32, and the coffee spans 0.31 to 0.33; any lower and the
    // cup's closed top would cover it.
    p.add(joints::head, "Coffee", Cylinder(0.15f, 0.02f), coffee, {0, 0.32f, 0});
    p.add(joints::head, "Handle", Box({0.05f, 0.16f, 0.08f}), cup, {0.2f, 0.17f, 0});
    p.eyes(joints::head, {0, 0.2f, 0.16f}, 0.065f, 0.035f);
}

void Bombardino(const part& p) {
    const vec4 green{0.3f, 0.62f, 0.24f, 1}, metal{0.55f, 0.6f, 0.62f, 1};
    CrocSnout(p, green);
    p.add(joints::spine, "Wings", Box({2.4f, 0.06f, 0.55f}), metal, {0, 0.38f, -0.08f});
    for (float s : {-1.0f, 1.0f}) {
        // Turned 90 degrees about X, the upright cylinder lies along Z, the flight direction.
        p.add(joints::spine, "Engine", Cylinder(0.09f, 0.4f), {0.3f, 0.32f, 0.35f, 1},
              {s * 0.75f, 0.3f, -0.02f}, {90, 0, 0});
        // The wing's upper face is at 0.38 + 0.03 = 0.41; a disc 0.01 thick centred at 0.415 rests
        // exactly on it.
        p.add(joints::spine, "Roundel", Cylinder(0.12f, 0.01f), {0.85f, 0.15f, 0.15f, 1},
              {s * 1.0f, 0.415f, -0.08f});
    }
    p.add(joints::hips, "Tail", Cone(0.14f, 0.7f), green, {0, 0.05f, -0.3f}, {-100, 0, 0});
    p.add(joints::hips, "TailFin", Box({0.04f, 0.35f, 0.25f}), metal, {0, 0.2f, -0.7f});
}

void Ballerina(const part& p) {
    const vec4 pink{0.98f, 0.55f, 0.72f, 1};
    CoffeeCupHead(p, {0.97f, 0.95f, 0.9f, 1}, {0.45f, 0.28f, 0.15f, 1});
    p.add(joints::head, "Bun", Sphere(0.08f), {0.4f, 0.25f, 0.15f, 1}, {0, 0.4f, -0.05f});
    p.add(joints::hips, "Tutu", Cylinder(0.52f, 0.08f), pink, {0, 0.02f, 0});
    p.add(joints::hips, "TutuFrill", Cylinder(0.44f, 0.06f), {1, 0.78f, 0.86f, 1}, {0, 0.08f, 0});
}

void Bober(const part& p) {
    const vec4 fur{0.5f, 0.32f, 0.18f, 1}, dark{0.3f, 0.19f, 0.11f, 1};
    p.hide(joints::spine);
    p.add(joints::spine, "Belly", Sphere(0.33f), fur, {0, 0.25f, 0.02f}, vec3{0}, {1, 1.15f, 0.9f});
    p.add(joints::spine, "BellyPatch", Sphere(0.24f), {0.78f, 0.62f, 0.45f, 1}, {0, 0.22f, 0.12f},
          vec3{0}, {1, 1.2f, 0.6f});
    // The tilt lowers the far end: 0.35 behind the box's centre it drops by about 0.15, to roughly
    // y = -0.2.
    p.add(joints::hips, "PaddleTail", Box({0.32f, 0.05f, 0.7f}), dark, {0, -0.05f, -0.45f}, {-25, 0, 0});
    p.add(joints::head, "Teeth", Box({0.09f, 0.09f, 0.03f}), kWhite, {0, 0.09f, 0.14f});
    for (float s : {-1.0f, 1.0f}) p.add(joints::head, "Ear", Sphere(0.05f), dark, {s * 0.12f, 0.3f, 0});
    p.add(joints::head, "Nose", Sphere(0.035f), kBlack, {0, 0.16f, 0.14f});
}

void Capibara(const part& p) {
    const vec4 tan{0.72f, 0.55f, 0.34f, 1};
    p.hide(joints::spine);
    p.add(joints::spine, "Barrel", Capsule(0.3f, 1.0f), tan, {0, 0.28f, -0.05f}, {90, 0, 0});
    p.hide(joints::head);
    p.add(joints::head, "Muzzle", Box({0.26f, 0.24f, 0.34f}), {0.62f, 0.46f, 0.28f, 1}, {0, 0.14f, 0.06f});
    p.add(joints::head, "Nose", Box({0.2f, 0.06f, 0.04f}), {0.25f, 0.17f, 0.1f, 1}, {0, 0.16f, 0.24f});
    // Black replaces the white of the eye, leaving small dark eyes.
    p.eyes(joints::head, {0, 0.22f, 0.17f}, 0.08f, 0.03f, kBlack);
    // Spans 0.25 to 0.51: it sinks 0.01 into the muzzle, whose top is at 0.26, and the leaf sits
    // at its top. Move the three together.
    p.add(joints::head, "Orange", Sphere(0.13f), {0.98f, 0.55f, 0.08f, 1}, {0, 0.38f, 0});
    p.add(joints::head, "Leaf", Box({0.1f, 0.02f, 0.05f}), {0.2f, 0.6f, 0.2f, 1}, {0.05f, 0.51f, 0});
}

void Assasino(const part& p) {
    CoffeeCupHead(p, {0.85f, 0.72f, 0.55f, 1}, {0.3f, 0.18f, 0.1f, 1});
    // Wider than the cup (0.36 against a diameter of 0.34), so it wraps around it. Its front is at
    // z = 0.18 while the eyes reach 0.16 + 0.035 = 0.195, so they still show through the mask.
    p.add(joints::head, "Mask", Box({0.36f, 0.08f, 0.36f}), kBlack, {0, 0.2f, 0});
    const vec4 steel{0.82f, 0.84f, 0.88f, 1};
    p.add(joints::spine, "BladeA", Box({0.05f, 1.2f, 0.02f}), steel, {0, 0.3f, -0.16f}, {0, 0, 35});
    // Set 0.01 further back than the first blade, so their faces do not share a plane and flicker
    // where they cross.
    p.add(joints::spine, "BladeB", Box({0.05f, 1.2f, 0.02f}), steel, {0, 0.3f, -0.17f}, {0, 0, -35});
    p.add(joints::spine, "Cape", Cone(0.42f, 1.1f), {0.32f, 0.12f, 0.4f, 1}, {0, 0.1f, -0.14f});
}

void CrocodiloPineapple(const part& p) {
    const vec4 green{0.25f, 0.55f, 0.3f, 1};
    CrocSnout(p, green);
    p.hide(joints::spine);
    p.add(joints::spine, "Pineapple", Sphere(0.34f), {0.93f, 0.72f, 0.16f, 1}, {0, 0.28f, 0},
          vec3{0}, {1, 1.35f, 1});
    for (int i = 0; i < 5; ++i) {
        const float a = 72.0f * static_cast<float>(i);
        // The same angle turns both the offset and the leaf, giving an even ring of radius 0.06:
        // leaf 1, at 72 degrees, lands near x = 0.057, z = 0.019.
        p.add(joints::head, "Leaf", Cone(0.06f, 0.42f), {0.2f, 0.7f, 0.25f, 1},
              engine::euler(0, a, 0) * vec3{0, 0.38f, 0.06f}, {-20, a, 0});
    }
}

void Footera(const part& p) {
    const vec4 skin{0.96f, 0.74f, 0.6f, 1};
    p.hide(joints::head);
    p.add(joints::head, "GiantFoot", Capsule(0.22f, 0.85f), skin, {0, 0.22f, 0.12f}, {90, 0, 0});
    for (int i = 0; i < 5; ++i) {
        const float x = -0.16f + 0.08f * static_cast<float>(i);
        // Toes shrink from one side to the other: the first has radius 0.055 at x = -0.16, the
        // last 0.055 - 0.016 = 0.039 at x = 0.16. Each radius is a separate mesh in the cache.
        p.add(joints::head, "Toe", Sphere(0.055f - 0.004f * static_cast<float>(i)), skin,
              {x, 0.38f, 0.48f});
    }
    p.eyes(joints::head, {0, 0.33f, 0.25f}, 0.08f, 0.045f);
}

void Shark(const part& p) {
    const vec4 blue{0.35f, 0.5f, 0.68f, 1};
    p.hide(joints::head);
    p.add(joints::head, "SharkHead", Cone(0.19f, 0.55f), blue, {0, 0.18f, 0.14f}, {90, 0, 0});
    p.add(joints::head, "Jaw", Box({0.26f, 0.04f, 0.2f}), kWhite, {0, 0.08f, 0.12f});
    p.eyes(joints::head, {0, 0.24f, 0.12f}, 0.11f, 0.035f, kBlack);
    // The X scale of 0.3 flattens the round cone into a blade, its half-width falling from 0.2 to
    // 0.06; the tilt leans the tip backwards.
    p.add(joints::spine, "DorsalFin", Cone(0.2f, 0.6f), blue, {0, 0.45f, -0.2f}, {-20, 0, 0},
          {0.3f, 1, 1});
    p.add(joints::hips, "TailFin", Box({0.05f, 0.5f, 0.2f}), blue, {0, 0.0f, -0.35f}, {20, 0, 0});
    for (const char* foot : {joints::foot_l, joints::foot_r})
        p.add(foot, "Sneaker", Box({0.16f, 0.12f, 0.32f}), {0.15f, 0.35f, 0.95f, 1}, {0, -0.03f, 0.05f});
}

void TrippiTroppa(const part& p) {
    const vec4 shrimp{0.98f, 0.45f, 0.3f, 1};
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i);
        // Each segment is smaller, higher and further back than the last, so the tail curls up:
        // segment 4 has radius 0.08 at y = 0.61, z = -0.89, just short of the fan. Changing the
        // steps means moving the fan too.
        p.add(joints::hips, "TailSegment", Sphere(0.2f - 0.03f * t), shrimp,
              {0, 0.05f + 0.14f * t, -0.25f - 0.16f * t});
    }
    p.add(joints::hips, "TailFan", Box({0.4f, 0.04f, 0.2f}), {1, 0.65f, 0.5f, 1}, {0, 0.8f, -1.05f},
          {40, 0, 0});
    for (float s : {-1.0f, 1.0f}) {
        // The sign of `s` mirrors the tilt as well as the position, so both ears lean outwards.
        p.add(joints::head, "CatEar", Cone(0.07f, 0.16f), shrimp, {s * 0.1f, 0.33f, 0}, {0, 0, -s * 15});
        p.add(joints::head, "Antenna", Cylinder(0.008f, 0.5f), {0.6f, 0.2f, 0.15f, 1},
              {s * 0.05f, 0.45f, 0.1f}, {30, 0, -s * 20});
    }
}

void TungSahur(const part& p) {
    const vec4 wood{0.66f, 0.47f, 0.3f, 1};
    p.hide(joints::spine);
    p.hide(joints::head);
    p.add(joints::spine, "Log", Cylinder(0.26f, 1.0f), wood, {0, 0.42f, 0});
    p.add(joints::spine, "Rings", Cylinder(0.2f, 0.01f), {0.8f, 0.65f, 0.45f, 1}, {0, 0.925f, 0});
    // The face hangs on the spine, not the head, because the log is a single body: on the head
    // joint it would slide over the wood whenever a clip turns the head.
    p.eyes(joints::spine, {0, 0.72f, 0.24f}, 0.1f, 0.06f);
    p.add(joints::spine, "Mouth", Box({0.16f, 0.04f, 0.02f}), {0.3f, 0.12f, 0.08f, 1}, {0, 0.56f, 0.26f});
    // Parented to the hand so it follows the attack swing. Lying along Z it spans -0.05 to 0.75,
    // which puts the grip end at the hand.
    p.add(joints::hand_r, "BaseballBat", Cylinder(0.045f, 0.8f), {0.85f, 0.7f, 0.45f, 1},
          {0, -0.08f, 0.35f}, {90, 0, 0});
}

// One character's row. `dress` expects the rig already built from `look` under the same root.
struct entry {
    meme_design design;
    humanoid_look look;
    std::function<void(const part&)> dress;
};

// The order here is the order meme_designs() returns. Names must be unique, since
// build_meme_figure stops at the first match; a new character needs only a dressing function and a
// row.
const std::vector<entry>& Entries() {
    static const std::vector<entry> list = [] {
        const vec4 white = kWhite;
        std::vector<entry> e;
        e.push_back({{"BombardinoCrocodilo", {0.3f, 0.62f, 0.24f, 1}},
                     Look({0.3f, 0.62f, 0.24f, 1}, {0.45f, 0.5f, 0.4f, 1}, {0.35f, 0.4f, 0.3f, 1}, {0.25f, 0.25f, 0.25f, 1}),
                     Bombardino});
        e.push_back({{"Ballerina", {0.98f, 0.55f, 0.72f, 1}},
                     Look({0.96f, 0.8f, 0.7f, 1}, {0.98f, 0.55f, 0.72f, 1}, {0.98f, 0.55f, 0.72f, 1}, white), Ballerina});
        e.push_back({{"Bober", {0.5f, 0.32f, 0.18f, 1}},
                     Look({0.5f, 0.32f, 0.18f, 1}, {0.5f, 0.32f, 0.18f, 1}, {0.42f, 0.27f, 0.15f, 1}, {0.3f, 0.19f, 0.11f, 1}),
                     Bober});
        e.push_back({{"Capibara", {0.72f, 0.55f, 0.34f, 1}},
                     Look({0.62f, 0.46f, 0.28f, 1}, {0.72f, 0.55f, 0.34f, 1}, {0.62f, 0.46f, 0.28f, 1}, {0.4f, 0.3f, 0.2f, 1}),
                     Capibara});
        e.push_back({{"Assasino", {0.25f, 0.22f, 0.3f, 1}},
                     Look({0.85f, 0.72f, 0.55f, 1}, {0.14f, 0.13f, 0.18f, 1}, {0.1f, 0.1f, 0.12f, 1}, kBlack), Assasino});
        e.push_back({{"CrocodiloPineapple", {0.93f, 0.72f, 0.16f, 1}},
                     Look({0.25f, 0.55f, 0.3f, 1}, {0.93f, 0.72f, 0.16f, 1}, {0.25f, 0.55f, 0.3f, 1}, {0.2f, 0.4f, 0.2f, 1}),
                     CrocodiloPineapple});
        e.push_back({{"Footera", {0.96f, 0.74f, 0.6f, 1}},
                     Look({0.96f, 0.74f, 0.6f, 1}, {0.95f, 0.95f, 0.3f, 1}, {0.2f, 0.3f, 0.7f, 1}, white), Footera});
        e.push_back({{"Shark", {0.35f, 0.5f, 0.68f, 1}},
                     Look({0.35f, 0.5f, 0.68f, 1}, {0.35f, 0.5f, 0.68f, 1}, {0.9f, 0.92f, 0.95f, 1}, {0.15f, 0.35f, 0.95f, 1}),
                     Shark});
        e.push_back({{"TrippiTroppa", {0.98f, 0.45f, 0.3f, 1}},
                     Look({0.98f, 0.45f, 0.3f, 1}, {0.98f, 0.6f, 0.45f, 1}, {0.98f, 0.45f, 0.3f, 1}, {0.98f, 0.45f, 0.3f, 1}),
                     TrippiTroppa});
        e.push_back({{"TungSahur", {0.66f, 0.47f, 0.3f, 1}},
                     Look({0.66f, 0.47f, 0.3f, 1}, {0.66f, 0.47f, 0.3f, 1}, {0.5f, 0.35f, 0.22f, 1}, {0.4f, 0.28f, 0.18f, 1}),
                     TungSahur});
        return e;
    }();
    return list;
}

}  // namespace

const std::vector<meme_design>& meme_designs() {
    // Copies just the public half of each row, once, so callers can keep the reference and never
    // see looks or dressing functions.
    static const std::vector<meme_design> list = [] {
        std::vector<meme_design> d;
        for (const entry& e : Entries()) d.push_back(e.design);
        return d;
    }();
    return list;
}

bool build_meme_figure(engine::object& root, const std::string& name) {
    for (const entry& e : Entries()) {
        // The match is exact, including case. An unknown name leaves the root untouched.
        if (e.design.name != name) continue;
        // Must run before the dressing: without joints, hide() would do nothing and every part
        // would land on the root. The dressing adds its parts anew on each call, so use a fresh
        // root for each figure.
        build_humanoid(root, e.look);
        e.dress(part{root});
        return true;
    }
    return false;
}

}  // namespace content::models
