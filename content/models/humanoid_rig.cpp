/*
 * Builds the figure's object tree with its meshes, materials and attachment points. The part
 * meshes are made on the first call and reused by later figures, while materials are created per
 * call from the given look. Parents are created before their children, since each joint is
 * positioned relative to the one it hangs on. Object names here must spell out the paths in the
 * joints namespace, or clip tracks would not match them.
 */
#include "content/models/humanoid_rig.h"

#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace content::models {
namespace {

using engine::mat4;
using engine::mesh_ptr;
using engine::vec3;
namespace shapes = engine::shapes;

// Scales first and then moves, so the offset is not scaled: the hair cap is flattened to 0.72 of
// its height but still sits at y = 0.215.
mat4 at(vec3 offset, vec3 scale = vec3{1}) {
    return glm::scale(glm::translate(mat4{1.0f}, offset), scale);
}

// The parts in joint space: each joint sits where the part turns (shoulder, knee...).
struct part_meshes {
    mesh_ptr pelvis, torso, head, upper_arm, lower_arm, hand, upper_leg, lower_leg, foot;
};

// A function-local static is initialised once, on first use, even with several threads calling.
const part_meshes& meshes() {
    static const part_meshes m = [] {
        part_meshes p;
        // The flag is true for parts worn in one material and false for torso and head, which take
        // one material per shape. There the shape order must match the material order in
        // build_humanoid.
        p.pelvis = shapes::combine({{shapes::box({0.36f, 0.2f, 0.22f}), at({0, 0, 0})}}, true, "rig pelvis");
        // Shirt box, then the neck in skin.
        p.torso = shapes::combine({{shapes::box({0.42f, 0.5f, 0.24f}), at({0, 0.25f, 0})},
                                   {shapes::cylinder(0.06f, 0.1f, 12), at({0, 0.52f, 0})}},
                                  false, "rig torso");
        // Face, hair cap, two eyes looking along +Z.
        p.head = shapes::combine({{shapes::sphere(0.14f, 20, 14), at({0, 0.17f, 0})},
                                  {shapes::sphere(0.148f, 20, 14), at({0, 0.215f, -0.015f}, {1.0f, 0.72f, 1.0f})},
                                  {shapes::sphere(0.024f, 8, 6), at({-0.05f, 0.185f, 0.125f})},
                                  {shapes::sphere(0.024f, 8, 6), at({0.05f, 0.185f, 0.125f})}},
                                 false, "rig head");
        // Limb shapes are centred below the origin, so the joint stays at the upper end and the
        // limb swings from there.
        p.upper_arm = shapes::combine({{shapes::capsule(0.065f, 0.34f, 12, 4), at({0, -0.15f, 0})}}, true, "rig upper arm");
        p.lower_arm = shapes::combine({{shapes::capsule(0.055f, 0.3f, 12, 4), at({0, -0.14f, 0})}}, true, "rig lower arm");
        p.hand = shapes::combine({{shapes::sphere(0.07f, 12, 8), at({0, -0.05f, 0}, {0.9f, 1.1f, 0.8f})}}, true, "rig hand");
        p.upper_leg = shapes::combine({{shapes::capsule(0.085f, 0.5f, 12, 4), at({0, -0.21f, 0})}}, true, "rig upper leg");
        p.lower_leg = shapes::combine({{shapes::capsule(0.075f, 0.44f, 12, 4), at({0, -0.2f, 0})}}, true, "rig lower leg");
        // Shifted forward so the toes reach 0.18 and the heel 0.08 from the ankle. The sole lies
        // 0.08 below the joint, which closes the sum 1 - 0.05 - 0.45 - 0.42 - 0.08 = 0: the feet
        // stand at the root's origin. Changing a leg length means changing hip_height too.
        p.foot = shapes::combine({{shapes::box({0.13f, 0.09f, 0.26f}), at({0, -0.035f, 0.05f})}}, true, "rig foot");
        return p;
    }();
    return m;
}

// Creates a named child at an offset from its parent. With a null mesh it gets no renderer and the
// materials go unused.
engine::object& joint(engine::object& parent, const char* name, vec3 local_position, const mesh_ptr& mesh,
                      std::vector<engine::material_ptr> materials) {
    engine::object& o = parent.world().create_object(name, &parent);
    o.transform().set_local_position(local_position);
    if (mesh) o.add_component<engine::mesh_renderer>(mesh).set_shared_materials(std::move(materials));
    return o;
}

engine::object& point(engine::object& parent, const char* name, vec3 local_position) {
    engine::object& o = parent.world().create_object(name, &parent);
    o.transform().set_local_position(local_position);
    return o;
}

}  // namespace

// One skin material serves head, neck, forearms, hands and shins, so they share a colour within a
// figure without affecting other figures.
humanoid_rig build_humanoid(engine::object& root, const humanoid_look& look) {
    const part_meshes& m = meshes();
    auto skin = engine::material::create("Skin", look.skin);
    auto hair = engine::material::create("Hair", look.hair);
    auto shirt = engine::material::create("Shirt", look.shirt);
    auto shorts = engine::material::create("Shorts", look.shorts);
    auto boots = engine::material::create("Boots", look.boots);
    auto eyes = engine::material::create("Eyes", look.eyes);

    engine::object& hips = joint(root, "Hips", {0, hip_height, 0}, m.pelvis, {shorts});
    engine::object& spine = joint(hips, "Spine", {0, 0.1f, 0}, m.torso, {shirt, skin});
    // The eyes are two shapes, hence the material listed twice.
    engine::object& head = joint(spine, "Head", {0, 0.5f, 0}, m.head, {skin, hair, eyes, eyes});
    // 0.31 is the top of the face sphere, 0.17 + 0.14; the hair reaches about 0.01 higher.
    engine::object& cap = point(head, "CapPoint", {0, 0.31f, 0});
    // Just behind the back of the torso, which ends at -0.12.
    engine::object& wings = point(spine, "WingsPoint", {0, 0.35f, -0.13f});

    // Only the sign of x and the name suffix differ between sides. Shoulders at 0.285 leave the
    // 0.065 thick arm 0.01 clear of the torso's half width of 0.21.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1.0f : 1.0f;
        const bool left = side == 0;
        engine::object& upper_arm =
            joint(spine, left ? "UpperArm.L" : "UpperArm.R", {0.285f * x, 0.45f, 0}, m.upper_arm, {shirt});
        engine::object& lower_arm =
            joint(upper_arm, left ? "LowerArm.L" : "LowerArm.R", {0, -0.3f, 0}, m.lower_arm, {skin});
        joint(lower_arm, left ? "Hand.L" : "Hand.R", {0, -0.28f, 0}, m.hand, {skin});

        engine::object& upper_leg =
            joint(hips, left ? "UpperLeg.L" : "UpperLeg.R", {0.1f * x, -0.05f, 0}, m.upper_leg, {shorts});
        engine::object& lower_leg =
            joint(upper_leg, left ? "LowerLeg.L" : "LowerLeg.R", {0, -0.45f, 0}, m.lower_leg, {skin});
        joint(lower_leg, left ? "Foot.L" : "Foot.R", {0, -0.42f, 0}, m.foot, {boots});
    }

    // Only these five objects are handed back; the arms and legs are reached through their joint
    // paths.
    humanoid_rig rig;
    rig.root = root;
    rig.hips = hips;
    rig.head = head;
    rig.cap_point = cap;
    rig.wings_point = wings;
    return rig;
}

}  // namespace content::models
