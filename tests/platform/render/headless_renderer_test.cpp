/*
 * Builds small worlds, renders them through headless_renderer and compares the recorded draw lists
 * and counters with values worked out by hand. The fixture owns one world and one renderer, and
 * its helpers fill the world with cameras and boxes. Calling frame() renders the world as it
 * stands, and last_frame() and stats() then describe that render, so a change to the world needs
 * another frame() before it can be checked. The scenes cover culling, draw order, the choice of
 * camera, shadows, outlines and a renderer without a material.
 */
#include "platform/render/headless_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/outline.h"
#include "platform/render/render_settings.h"

namespace engine {
namespace {

constexpr int kW = 640, kH = 360;

class Headless : public ::testing::Test {
protected:
    world w;
    headless_renderer r;
    mesh_ptr box = shapes::box();
    material_ptr grey = material::create("grey");
    material_ptr glass = material::create("glass", {1, 1, 1, 0.5f}, blend_mode::alpha);

    camera& add_camera(const char* name, vec3 pos, vec3 euler = vec3{0}, float priority = 0) {
        auto& o = w.create_object(name);
        o.transform().set_position(pos);
        o.transform().set_euler_angles(euler);
        auto& c = o.add_component<camera>();
        c.set_priority(priority);
        return c;
    }
    // A null material falls back to the shared grey. The boxes share one unit mesh of 12
    // triangles, which is what the triangle totals below are multiples of.
    mesh_renderer& add_box(const char* name, vec3 pos, material_ptr mat = nullptr) {
        auto& o = w.create_object(name);
        o.transform().set_position(pos);
        return o.add_component<mesh_renderer>(box, mat ? mat : grey);
    }
    // Keeps the order of the draw list, so comparing the result with a literal list checks the
    // sorting as well as the contents.
    std::vector<std::string> names(const std::vector<draw_item>& items) {
        std::vector<std::string> out;
        for (const draw_item& i : items)
            out.push_back(i.owner->object().name());
        return out;
    }
    void frame() { r.render(w, kW, kH); }
};

TEST_F(Headless, DrawsWhatIsInFrontAndCullsWhatIsBehindOrOutside) {
    // The camera looks along +Z from the origin (60 degrees vertical field of view).
    add_camera("cam", {0, 0, 0});
    // Places are box centres and the boxes reach 0.5 each way: "at near plane" spans z = 0.1 to
    // 1.1, so a test of its centre alone would not show how its front face is treated.
    struct row {
        const char* name;
        vec3 pos;
        bool visible;
    } rows[] = {
        {"ahead", {0, 0, 10}, true},           {"ahead left", {-8, 0, 10}, true}, {"behind", {0, 0, -10}, false},
        {"beside", {30, 0, 0}, false},         {"above", {0, 40, 10}, false},     {"beyond far", {0, 0, 1200}, false},
        {"at near plane", {0, 0, 0.6f}, true},
    };
    for (const row& x : rows)
        add_box(x.name, x.pos);
    frame();
    auto drawn = names(r.last_frame().opaque);
    // Counting, rather than searching, also fails if a box is drawn twice.
    for (const row& x : rows)
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), x.name), x.visible ? 1 : 0) << x.name;
    // Three of the seven boxes are in view, giving 3 draws and 3 * 12 = 36 triangles. The world
    // has no light, so no shadow draws are added.
    EXPECT_EQ(r.stats().visible_renderers, 3);
    EXPECT_EQ(r.stats().culled_renderers, 4);
    EXPECT_EQ(r.stats().draw_calls, 3);
    EXPECT_EQ(r.stats().triangles, 36u);
}

TEST_F(Headless, TurnedCameraSeesAlongItsOwnForward) {
    camera& cam = add_camera("cam", {0, 0, 0}, {0, 90, 0});  // +Z turned to +X
    add_box("east", {10, 0, 0});
    add_box("north", {0, 0, 10});
    frame();
    EXPECT_EQ(names(r.last_frame().opaque), std::vector<std::string>{"east"});
    // Pixels and rays agree with the view: the east box sits in the middle of the screen.
    vec3 p = cam.world_to_screen_point({10, 0, 0}, kW, kH);
    // The point is straight ahead, so it lands on the centre pixel (320, 180), and z carries its
    // distance of 10 in world units.
    EXPECT_NEAR(p.x, kW / 2, 0.01f);
    EXPECT_NEAR(p.y, kH / 2, 0.01f);
    EXPECT_NEAR(p.z, 10, 1e-4f);
    vec3 corner{10, 2, -3};
    vec3 s = cam.world_to_screen_point(corner, kW, kH);
    ray through = cam.screen_point_to_ray({s.x, s.y}, kW, kH);
    // The cross product of parallel directions is zero, so this checks the round trip from world
    // to pixel and back to a ray without depending on distance.
    EXPECT_NEAR(glm::length(glm::cross(through.direction, normalized(corner))), 0, 1e-4f);
    EXPECT_GT(s.x, kW / 2);  // -Z is to the camera's right when it faces +X
    // The corner is above the camera, so a larger y means higher up: screen y grows upwards.
    EXPECT_GT(s.y, kH / 2);
}

TEST_F(Headless, OpaqueFrontToBackThenTransparentBackToFront) {
    add_camera("cam", {0, 0, 0});
    add_box("near glass", {0, 0, 3}, glass);
    add_box("far glass", {0, 0, 9}, glass);
    // Shares z = 6 with the two ties but stands nearer the camera: its distance is sqrt(1 + 36) =
    // 6.1 against sqrt(9 + 36) = 6.7. Sorting by depth along the view would make all three equal,
    // so the expected order below proves that distance is the key. The exact ties keep the order
    // they were created in.
    add_box("mid glass", {1, 0, 6}, glass);
    add_box("far wall", {0, 0, 20});
    add_box("near wall", {-1, 0, 4});
    add_box("tie a", {-3, 0, 6}, glass);
    add_box("tie b", {-3, 0, 6}, glass);
    frame();
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(names(r.last_frame().opaque), (std::vector<std::string>{"near wall", "far wall"}));
    EXPECT_EQ(names(r.last_frame().transparent),
              (std::vector<std::string>{"far glass", "tie a", "tie b", "mid glass", "near glass"}));

    // Fading a block moves it to the blended list through its own material instance.
    auto& wall = *w.find("near wall")->get_component<mesh_renderer>();
    // Both walls were given the same grey. That "far wall" stays opaque below shows the change
    // reached the copy alone. At a distance of 4.1, "near wall" then sorts between "mid glass" and
    // "near glass".
    wall.material()->set_blend(blend_mode::alpha);
    frame();
    EXPECT_EQ(names(r.last_frame().opaque), std::vector<std::string>{"far wall"});
    EXPECT_EQ(names(r.last_frame().transparent),
              (std::vector<std::string>{"far glass", "tie a", "tie b", "mid glass", "near wall", "near glass"}));
}

TEST_F(Headless, HighestPriorityRendersAndACameraSwitchedOnTakesOver) {
    camera& main = add_camera("main", {0, 0, 0});
    camera& high = add_camera("high", {0, 0, 0}, {}, 5);
    camera& shop = add_camera("shop", {0, 0, 0}, {}, 5);
    // With shop off, high is the one camera left at priority 5, and it beats main at 0.
    shop.object().set_active(false);
    EXPECT_EQ(camera::current(w), &high);

    shop.object().set_active(true);  // same priority, switched on later: takes over
    EXPECT_EQ(camera::current(w), &shop);
    high.set_enabled(false);
    high.set_enabled(true);  // switched on again: takes back
    EXPECT_EQ(camera::current(w), &high);
    // With both cameras of priority 5 off, the choice falls back to main despite its lower
    // priority.
    high.set_enabled(false);
    shop.set_enabled(false);
    EXPECT_EQ(camera::current(w), &main);

    add_box("ahead", {0, 0, 10});
    // Turned by 180 degrees, main has the box behind it. The draw count therefore tells which view
    // was used: 0 through main, 1 through shop.
    main.transform().set_euler_angles({0, 180, 0});  // the main camera looks away
    frame();
    EXPECT_EQ(r.last_frame().camera, &main);
    EXPECT_EQ(r.stats().draw_calls, 0);
    shop.set_enabled(true);
    frame();
    EXPECT_EQ(r.last_frame().camera, &shop);
    EXPECT_EQ(r.stats().draw_calls, 1);

    // The high camera is still disabled from above, so destroying main and switching shop off
    // leaves no camera. The frame must then report that and draw nothing, not reuse the camera of
    // the frame before.
    main.object().destroy();
    shop.object().set_active(false);
    w.step(1 / 30.0f);
    frame();
    EXPECT_FALSE(r.stats().has_camera);
    EXPECT_EQ(r.stats().draw_calls, 0);
}

TEST_F(Headless, ShadowCastersFollowTheLightSwitch) {
    add_camera("cam", {0, 2, -10});
    auto& sun = w.create_object("sun");
    sun.transform().set_euler_angles({50, 20, 0});
    auto& light = sun.add_component<directional_light>();
    render_settings::of(w).shadow_distance = 20;
    add_box("seen", {0, 0, 5});
    add_box("glass", {1, 0, 5}, glass);   // blended surfaces cast no shadow
    add_box("far behind", {0, 0, -200});  // outside the shadow box
    add_box("hidden", {2, 0, 5}).set_enabled(false);
    frame();
    EXPECT_TRUE(r.last_frame().shadows);
    // Of the four boxes one casts: "glass" is blended, "far behind" is out of reach and "hidden"
    // is disabled.
    EXPECT_EQ(names(r.last_frame().shadow_casters), std::vector<std::string>{"seen"});
    EXPECT_EQ(r.stats().shadow_draw_calls, 1);
    // Shadow draws count towards the totals: two visible boxes plus one caster make 3 draws and 3
    // * 12 = 36 triangles. Turning shadows off below leaves the 2.
    EXPECT_EQ(r.stats().draw_calls, 3);
    EXPECT_EQ(r.stats().triangles, 36u);

    light.set_shadows(false);
    frame();
    EXPECT_EQ(r.stats().shadow_draw_calls, 0);
    EXPECT_EQ(r.stats().draw_calls, 2);
    light.set_enabled(false);
    frame();
    // A disabled light shows up as black in the frame, not as the last colour it had.
    EXPECT_EQ(r.last_frame().light_color, vec3(0));
}

TEST_F(Headless, BlobShadowLiesOnTheProbedGroundAndFadesWithHeight) {
    add_camera("cam", {0, 3, -6}, {20, 0, 0});
    auto& bot = w.create_object("bot");
    auto& blob = bot.add_component<blob_shadow>();
    blob.set_fade_distance(4);
    float ground_y = 0.5f;
    // Stands in for the ground as a flat floor. It misses when the start is under the floor or the
    // floor is farther down than max_distance. It holds ground_y by reference, so no frame may be
    // rendered with it after this body ends.
    render_settings::of(w).probe = [&](vec3 from, float max_distance) -> std::optional<ground_hit> {
        if (from.y - ground_y > max_distance || from.y < ground_y)
            return std::nullopt;
        return ground_hit{{from.x, ground_y, from.z}, {0, 1, 0}};
    };
    struct row {
        float height;
        float opacity;
    } rows[] = {{0, 0.6f}, {2, 0.3f}, {4, 0}, {30, 0}};
    for (const row& x : rows) {
        bot.transform().set_position({0, ground_y + x.height, 0});
        frame();
        const auto& blobs = r.last_frame().blob_shadows;
        ASSERT_EQ(blobs.size(), x.opacity > 0 ? 1u : 0u) << x.height;
        if (blobs.empty())
            continue;
        // A blob holds an index into the frame's shared vertex list, not vertices of its own.
        const sprite_vertex& v = r.last_frame().sprites[blobs[0].first_vertex];
        EXPECT_NEAR(v.color.a, x.opacity, 1e-4f);
        // The height comes from the probed floor plus a lift of 0.02, whatever the height of the
        // bot.
        EXPECT_NEAR(v.position.y, ground_y + 0.02f, 1e-4f);
    }
}

TEST_F(Headless, OutlineCoversTheRenderersBelowItWhileEnabled) {
    add_camera("cam", {0, 0, -5});
    auto& bot = add_box("bot", {0, 0, 0});
    // The arm is a child of the bot and has no outline component, so its outline can come only
    // from the one on its parent.
    auto& arm = w.create_object("arm", &bot.object());
    arm.add_component<mesh_renderer>(shapes::capsule(), grey);
    auto& line = bot.object().add_component<outline>();
    line.set_color({1, 0, 0, 1});
    line.set_width(3);
    frame();
    ASSERT_EQ(r.last_frame().outlines.size(), 2u);
    // The parent's outline comes first and the child's second.
    EXPECT_EQ(r.last_frame().outlines[1].mesh, arm.get_component<mesh_renderer>()->mesh());
    EXPECT_EQ(r.last_frame().outlines[0].outline_width, 3);
    // Two meshes and two outlines, each a draw of its own.
    EXPECT_EQ(r.stats().draw_calls, 4);
    line.set_enabled(false);
    frame();
    EXPECT_TRUE(r.last_frame().outlines.empty());
}

TEST_F(Headless, EmptyMaterialSlotDrawsGreyAndLogsOnce) {
    add_camera("cam", {0, 0, -5});
    auto& o = w.create_object("bare");
    o.add_component<mesh_renderer>(box);
    // Capturing starts before the first frame, so both frames are covered and a warning repeated
    // per frame would count 2.
    log_capture logs;
    frame();
    frame();
    ASSERT_EQ(r.last_frame().opaque.size(), 1u);
    EXPECT_EQ(r.last_frame().opaque[0].material->color(), vec4(0.7f, 0.7f, 0.7f, 1));
    EXPECT_EQ(logs.count("no material"), 1);
}

}  // namespace
}  // namespace engine
