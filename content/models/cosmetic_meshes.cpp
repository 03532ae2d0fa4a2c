/*
 * Assembles the wearable items from primitive shapes, placing each part with a matrix from At and
 * merging the parts into one mesh per item. All items are built together on the first call of
 * cosmetics(), and later calls return the same set. Offsets are relative to the item's own origin,
 * with +y up and the back items lying towards -z.
 */
#include "content/models/cosmetic_meshes.h"

#include "platform/render/mesh_shapes.h"

namespace content::models {
namespace {

using engine::mat4;
using engine::vec3;
namespace shapes = engine::shapes;

// Scales first and moves afterwards, so the offset is not scaled. The second vector is a scale
// here; a rotation needs the overload with three arguments, which is why rotated parts pass an
// explicit vec3{1}.
mat4 At(vec3 offset, vec3 scale = vec3{1}) { return glm::scale(glm::translate(mat4{1.0f}, offset), scale); }
// Scales, then rotates about the part's own centre, then moves. The angles are in degrees.
mat4 At(vec3 offset, vec3 euler, vec3 scale) {
    return glm::scale(glm::translate(mat4{1.0f}, offset) * glm::mat4_cast(engine::euler(euler.x, euler.y, euler.z)),
                      scale);
}

}  // namespace

const cosmetic_meshes& cosmetics() {
    static const cosmetic_meshes m = [] {
        cosmetic_meshes i;
        // The y scale flattens the dome from 0.15 to 0.09 above its centre, so its top is at -0.07
        // + 0.09 = 0.02. The brim spans z 0.10 to 0.24 and starts inside the dome, which leaves no
        // gap.
        i.baseball_cap = shapes::combine({{shapes::sphere(0.15f, 20, 10), At({0, -0.07f, -0.01f}, {1, 0.6f, 1})},
                                          {shapes::box({0.2f, 0.015f, 0.14f}), At({0, -0.09f, 0.17f})}},
                                         true, "baseball cap");
        i.crown = shapes::combine({{shapes::cylinder(0.12f, 0.07f, 16), At({0, 0.01f, 0})},
                                   {shapes::cone(0.03f, 0.08f, 6), At({0, 0.08f, 0.11f})},
                                   {shapes::cone(0.03f, 0.08f, 6), At({0.11f, 0.08f, 0})},
                                   {shapes::cone(0.03f, 0.08f, 6), At({-0.11f, 0.08f, 0})},
                                   {shapes::cone(0.03f, 0.08f, 6), At({0, 0.08f, -0.11f})}},
                                  true, "crown");
        // Opposite angles about z make the two horns mirror images.
        i.horns = shapes::combine({{shapes::cone(0.04f, 0.16f, 10), At({-0.09f, 0.0f, 0.02f}, {0, 0, 25}, vec3{1})},
                                   {shapes::cone(0.04f, 0.16f, 10), At({0.09f, 0.0f, 0.02f}, {0, 0, -25}, vec3{1})}},
                                  true, "horns");
        // The tube reaches down to 0.08 - 0.12 = -0.04, the height of the brim's centre, so the
        // two parts join.
        i.top_hat = shapes::combine({{shapes::cylinder(0.2f, 0.015f, 20), At({0, -0.04f, 0})},
                                     {shapes::cylinder(0.12f, 0.24f, 20), At({0, 0.08f, 0})}},
                                    true, "top hat");
        i.headband = shapes::combine({{shapes::cylinder(0.165f, 0.05f, 20), At({0, -0.12f, 0})},
                                      {shapes::box({0.05f, 0.12f, 0.03f}), At({0.05f, -0.14f, -0.17f}, {0, 0, 30}, vec3{1})}},
                                     true, "headband");
        // Makes a mirrored pair whose inner edges would meet at x 0 if unturned. Each box turns
        // about its own centre, so spread also moves the inner edges apart: the butterfly wing,
        // 0.3 wide at 30 degrees, has its edge at about 0.15 - 0.13 = 0.02 from the middle.
        auto pair = [](vec3 size, float spread, float tilt, const char* name) {
            return shapes::combine({{shapes::box(size), At({-size.x * 0.5f, 0.05f, -0.05f}, {0, -spread, tilt}, vec3{1})},
                                    {shapes::box(size), At({size.x * 0.5f, 0.05f, -0.05f}, {0, spread, -tilt}, vec3{1})}},
                                   true, name);
        };
        i.angel_wings = pair({0.45f, 0.3f, 0.03f}, 25, -15, "angel wings");
        i.bat_wings = pair({0.5f, 0.22f, 0.02f}, 15, -5, "bat wings");
        i.butterfly_wings = pair({0.3f, 0.38f, 0.015f}, 30, 0, "butterfly wings");
        // The main box ends at z -0.18 and the pocket begins at -0.17; the overlap of 0.01 keeps
        // them joined.
        i.backpack = shapes::combine({{shapes::box({0.32f, 0.38f, 0.16f}), At({0, -0.08f, -0.1f})},
                                      {shapes::box({0.26f, 0.16f, 0.06f}), At({0, -0.16f, -0.2f})}},
                                     true, "backpack");
        // The cones are turned by 180 degrees, so they point the opposite way to the crown's
        // spikes.
        i.jetpack = shapes::combine({{shapes::cylinder(0.07f, 0.36f, 14), At({-0.08f, -0.08f, -0.1f})},
                                     {shapes::cylinder(0.07f, 0.36f, 14), At({0.08f, -0.08f, -0.1f})},
                                     {shapes::cone(0.06f, 0.1f, 12), At({-0.08f, -0.31f, -0.1f}, {180, 0, 0}, vec3{1})},
                                     {shapes::cone(0.06f, 0.1f, 12), At({0.08f, -0.31f, -0.1f}, {180, 0, 0}, vec3{1})}},
                                    true, "jetpack");
        i.swatch = shapes::box(vec3{0.05f});
        return i;
    }();
    return m;
}

}  // namespace content::models
