// The part of the shadow map each frame draws must hold every texel a visible lit surface reads,
// whatever the view and the light; casters are left out only when their shadow lands outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/headless_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_settings.h"

namespace engine {
namespace {

constexpr int kW = 640, kH = 360;
constexpr int kMap = frame_plan::shadow_map_size;

struct view_case {
    const char* name;
    vec3 camera, camera_euler, sun_euler;
};

// A field with a few boxes and a tall wall along one side.
class ShadowRegion : public ::testing::TestWithParam<view_case> {
protected:
    void SetUp() override {
        auto& ground = w.create_object("ground");
        ground.add_component<mesh_renderer>(shapes::plane({300, 300}), grey);
        for (int i = 0; i < 12; ++i)
            add_box("box", {std::sin(i * 1.7f) * 40, 1, i * 9.0f - 30}, vec3{2});
        add_box("wall", {-45, 6, 0}, {1, 12, 120});
    }
    mesh_renderer& add_box(const char* name, vec3 pos, vec3 size) {
        auto& o = w.create_object(name);
        o.transform().set_position(pos);
        return o.add_component<mesh_renderer>(shapes::box(size), grey);
    }

    world w;
    headless_renderer r;
    material_ptr grey = material::create("grey");
};

// Every point on a drawn surface inside the view and the shadow box: the texels its filter taps
// read (one either side of the texel it falls in) are inside the drawn part.
TEST_P(ShadowRegion, HoldsEveryTexelTheViewReads) {
    const view_case& c = GetParam();
    auto& cam = w.create_object("cam");
    cam.transform().set_position(c.camera);
    cam.transform().set_euler_angles(c.camera_euler);
    cam.add_component<camera>();
    auto& sun = w.create_object("sun");
    sun.transform().set_euler_angles(c.sun_euler);
    sun.add_component<directional_light>();
    r.render(w, kW, kH);
    const frame_plan& plan = r.last_frame();
    ASSERT_TRUE(plan.shadows);
    const std::vector<texel_rect>& region = plan.shadow_region;
    auto drawn = [&](int x, int y) {
        x = std::clamp(x, 0, kMap - 1), y = std::clamp(y, 0, kMap - 1);  // the edge stands in for beyond
        return std::any_of(region.begin(), region.end(),
                           [&](const texel_rect& r) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; });
    };

    int read = 0;
    for (const draw_item& item : plan.opaque) {
        bounds b = item.mesh->local_bounds.transformed(item.model);
        const vec3 lo = b.min(), size = b.size();
        for (int i = 0; i <= 40; ++i)
            for (int j = 0; j <= 40; ++j)
                for (int k = 0; k <= 40; ++k) {
                    vec3 p = lo + size * vec3{i, j, k} / 40.0f;
                    vec4 v = plan.view_projection * vec4(p, 1);
                    if (std::abs(v.x) > v.w || std::abs(v.y) > v.w || std::abs(v.z) > v.w)
                        continue;
                    vec4 s = plan.shadow_view_projection * vec4(p, 1);
                    vec3 t = (vec3(s) * 0.5f + 0.5f);
                    if (t.x <= 0 || t.x >= 1 || t.y <= 0 || t.y >= 1 || t.z >= 1)
                        continue;
                    int tx = static_cast<int>(std::floor(t.x * kMap)), ty = static_cast<int>(std::floor(t.y * kMap));
                    ++read;
                    bool all = true;
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy)
                            all = all && drawn(tx + dx, ty + dy);
                    ASSERT_TRUE(all)
                        << item.owner->object().name() << " at " << p.x << ", " << p.y << ", " << p.z << " reads texel "
                        << tx << ", " << ty << ", outside the " << region.size() << " bands drawn";
                }
    }
    EXPECT_GT(read, 0);
    for (std::size_t i = 0; i < region.size(); ++i)
        for (std::size_t j = i + 1; j < region.size(); ++j)
            EXPECT_FALSE(region[i].overlaps(region[j])) << "bands " << i << " and " << j << " are drawn twice";
}

INSTANTIATE_TEST_SUITE_P(Views, ShadowRegion,
                         ::testing::Values(view_case{"level", {0, 2, -40}, {5, 0, 0}, {50, 30, 0}},
                                           view_case{"down", {0, 30, 0}, {89, 0, 0}, {60, -40, 0}},
                                           view_case{"sky", {0, 1, 0}, {-25, 90, 0}, {35, 120, 0}},
                                           view_case{"wall", {-30, 3, 0}, {10, -80, 0}, {20, 90, 0}},
                                           view_case{"low_sun", {10, 4, -20}, {15, 200, 0}, {5, 10, 0}},
                                           view_case{"overhead_sun", {0, 8, -35}, {20, 0, 0}, {90, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShadowRegionCasters, LeavesOutOnlyCastersWhoseShadowMissesTheView) {
    world w;
    material_ptr grey = material::create("grey");
    auto add = [&](const char* name, vec3 pos, vec3 size) {
        auto& o = w.create_object(name);
        o.transform().set_position(pos);
        o.add_component<mesh_renderer>(shapes::box(size), grey);
    };
    // Looking straight down at a patch of ground, the sun straight overhead.
    auto& cam = w.create_object("cam");
    cam.transform().set_position({0, 20, 0});
    cam.transform().set_euler_angles({90, 0, 0});
    cam.add_component<camera>();
    auto& sun = w.create_object("sun");
    sun.transform().set_euler_angles({90, 0, 0});
    sun.add_component<directional_light>();
    add("ground", {0, -0.5f, 0}, {200, 1, 200});
    add("seen", {0, 1, 0}, vec3{1});
    add("over the view", {0, 19.9f, 0}, vec3{0.2f});  // behind the camera's near plane, its shadow on the patch
    add("beside", {25, 1, 0}, vec3{1});               // inside the shadow box, its shadow off screen
    headless_renderer r;
    r.render(w, kW, kH);
    std::vector<std::string> casters;
    for (const draw_item& c : r.last_frame().shadow_casters)
        casters.push_back(c.owner->object().name());
    EXPECT_EQ(casters, (std::vector<std::string>{"ground", "seen", "over the view"}));
    // The patch is a small part of the box the shadow map covers.
    EXPECT_LT(r.last_frame().shadow_texels(), static_cast<long>(kMap) * kMap / 2);
}

}  // namespace
}  // namespace engine
