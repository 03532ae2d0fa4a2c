// The GL backend on a real (usually virtual) display. Skips when no display can be opened.
#include "platform/render/gl_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_warmup.h"
#include "platform/render/sdl_gl_window.h"
#include "platform/render/world_text.h"

namespace engine {
namespace {

class GlRenderer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window_options opt;
        opt.title = "render test";
        opt.width = 320;
        opt.height = 240;
        window_ = sdl_gl_window::open(opt, &error_).release();
        if (window_)
            renderer_ = gl_renderer::create(&error_).release();
    }
    // Closed before the process ends: the GL driver's threads must be gone before the leak
    // checker stops the world (the window keeps the driver loaded for it; see lsan_gl.supp).
    static void TearDownTestSuite() {
        delete renderer_;
        renderer_ = nullptr;
        delete window_;
        window_ = nullptr;
    }
    void SetUp() override {
        if (!window_)
            GTEST_SKIP() << "no display for the GL test: " << error_;
        ASSERT_NE(renderer_, nullptr) << error_;
        auto& cam_obj = w.create_object("camera");
        cam_obj.transform().set_position({0, 1, -5});
        cam_obj.transform().look_at({0, 0.5f, 0});
        auto& cam = cam_obj.add_component<camera>();
        cam.set_clear_color({0.1f, 0.1f, 0.1f, 1});
        auto& sun = w.create_object("sun");
        sun.transform().set_euler_angles({50, 30, 0});
        light = &sun.add_component<directional_light>();
        light->set_color({1, 1, 1});
    }

    // One frame of `w` by `r` (the suite's renderer unless another is given), read back.
    image draw(gl_renderer* r = nullptr) {
        (r ? r : renderer_)->render(w, window_->width(), window_->height());
        image img = window_->read_pixels();
        window_->swap();
        return img;
    }

    static inline sdl_gl_window* window_ = nullptr;
    static inline gl_renderer* renderer_ = nullptr;
    static inline std::string error_;
    world w;
    directional_light* light = nullptr;
};

int luminance(const image& img, int x, int y) {
    return img.channel(x, y, 0) + img.channel(x, y, 1) + img.channel(x, y, 2);
}

TEST_F(GlRenderer, LitBoxShowsItsColourInTheCentreAndSavesAPng) {
    auto& box = w.create_object("box");
    box.transform().set_position({0, 0.5f, 0});
    box.transform().set_euler_angles({0, 30, 0});
    box.add_component<mesh_renderer>(shapes::box({1.5f, 1.5f, 1.5f}), material::create("red", {0.9f, 0.1f, 0.1f, 1}));

    image img = draw();
    ASSERT_EQ(img.width, window_->width());
    int cx = img.width / 2, cy = img.height / 2;
    EXPECT_GT(img.channel(cx, cy, 0), 100);
    EXPECT_LT(img.channel(cx, cy, 1), 60);
    EXPECT_LT(img.channel(cx, cy, 2), 60);
    // The corner shows the clear colour, so the frame is not one flat fill.
    EXPECT_NEAR(img.channel(2, 2, 0), 26, 3);
    EXPECT_EQ(renderer_->stats().shadow_draw_calls, 1);

    auto path = std::filesystem::temp_directory_path() / "render_gl_test.png";
    std::filesystem::remove(path);
    renderer_->render(w, window_->width(), window_->height());
    ASSERT_TRUE(window_->save_png(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 200u);
    window_->swap();
    std::filesystem::remove(path);
}

TEST_F(GlRenderer, ShadowDarkensTheGroundUnderABoxAndCanBeSwitchedOff) {
    auto& ground = w.create_object("ground");
    ground.add_component<mesh_renderer>(shapes::plane({20, 20}), material::create("ground", {0.8f, 0.8f, 0.8f, 1}));
    auto& box = w.create_object("box");
    box.transform().set_position({0, 2.5f, 0});
    box.add_component<mesh_renderer>(shapes::box(), material::create("box", {0.2f, 0.8f, 0.2f, 1}));
    light->object().transform().set_euler_angles({90, 0, 0});  // straight down
    auto* cam = camera::current(w);
    cam->transform().set_position({0, 6, -6});
    cam->transform().look_at({0, 0, 0});

    // The ground right under the box, in pixels.
    vec3 p = cam->world_to_screen_point({0, 0, 0}, window_->width(), window_->height());
    int x = static_cast<int>(p.x), y = window_->height() - 1 - static_cast<int>(p.y);

    image lit_off = [&] {
        light->set_shadows(false);
        return draw();
    }();
    light->set_shadows(true);
    image lit_on = draw();
    EXPECT_LT(luminance(lit_on, x, y) + 60, luminance(lit_off, x, y));
    // Away from the shadow the ground is lit the same either way.
    int fx = x + window_->width() / 3;
    EXPECT_NEAR(luminance(lit_on, fx, y), luminance(lit_off, fx, y), 6);
}

// The shadow pass redraws only the part of the map the view reads, so what an earlier view left
// in the map must never show: after the view moves, the frame is the one a fresh renderer draws,
// shadow of a caster outside the view included.
TEST_F(GlRenderer, ShadowsAfterTheViewMovesMatchAFreshRenderer) {
    auto& ground = w.create_object("ground");
    ground.add_component<mesh_renderer>(shapes::plane({80, 80}), material::create("ground", {0.8f, 0.8f, 0.8f, 1}));
    auto& pole = w.create_object("pole");
    pole.transform().set_position({-6, 10, 0});
    pole.add_component<mesh_renderer>(shapes::box({1, 20, 1}), material::create("pole", {0.2f, 0.8f, 0.2f, 1}));
    light->object().transform().set_euler_angles({45, 90, 0});  // along +X, the pole's shadow towards +X
    auto* cam = camera::current(w);
    auto look = [&](vec3 from, vec3 at) {
        cam->transform().set_position(from);
        cam->transform().look_at(at);
    };
    look({8, 40, -10}, {8, 0, 0});  // from high above: the map holds more than the next view reads
    draw();
    look({8, 3, -4}, {8, 0, 0});  // the ground where the shadow falls; the pole is behind the camera
    image moved = draw();

    std::string error;
    auto fresh = gl_renderer::create(&error);
    ASSERT_NE(fresh, nullptr) << error;
    fresh->render(w, window_->width(), window_->height());
    image expected = window_->read_pixels();
    window_->swap();
    ASSERT_EQ(moved.rgba.size(), expected.rgba.size());
    EXPECT_TRUE(moved.rgba == expected.rgba);

    vec3 p = cam->world_to_screen_point({8, 0, 0}, window_->width(), window_->height());
    int x = static_cast<int>(p.x), y = window_->height() - 1 - static_cast<int>(p.y);
    light->set_shadows(false);
    image unshadowed = draw();
    EXPECT_LT(luminance(moved, x, y) + 60, luminance(unshadowed, x, y));
}

// The map keeps the depth of casters that stand still from frame to frame. Whatever happened in
// the frames before (a caster moving and stopping, one switched off, the view creeping and then
// cutting far away, frames drawn without shadows), a frame is the one a fresh renderer draws.
TEST_F(GlRenderer, KeptShadowsMatchAFreshRendererAfterCastersAndTheViewChange) {
    auto& ground = w.create_object("ground");
    ground.add_component<mesh_renderer>(shapes::plane({120, 120}), material::create("ground", {0.8f, 0.8f, 0.8f, 1}));
    auto make_box = [&](const char* name, vec3 at, vec3 size) -> object& {
        auto& o = w.create_object(name);
        o.transform().set_position(at);
        o.add_component<mesh_renderer>(shapes::box(size), material::create(name, {0.2f, 0.8f, 0.2f, 1}));
        return o;
    };
    make_box("pole", {-3, 4, 2}, {0.5f, 8, 0.5f});
    object& mover = make_box("mover", {1, 1, 0}, {1, 2, 1});
    object& door = make_box("door", {-1, 1.5f, -1}, {2, 3, 0.2f});
    make_box("far tower", {40, 6, 40}, {2, 12, 2});
    light->object().transform().set_euler_angles({40, 160, 0});  // the shadows fall towards the camera
    auto* cam = camera::current(w);
    auto look = [&](vec3 from, vec3 at) {
        cam->transform().set_position(from);
        cam->transform().look_at(at);
    };
    auto matches_fresh = [&](const image& kept) {
        std::string error;
        auto fresh = gl_renderer::create(&error);
        if (!fresh)
            return ::testing::AssertionFailure() << error;
        fresh->render(w, window_->width(), window_->height());
        const image expected = window_->read_pixels();
        window_->swap();
        if (kept.rgba != expected.rgba)
            return ::testing::AssertionFailure() << "the kept map shows something a fresh one does not";
        return ::testing::AssertionSuccess();
    };
    look({0, 9, -12}, {0, 0, -2});
    for (int i = 0; i < 12; ++i)  // long enough for the still casters to be kept
        draw();
    EXPECT_TRUE(matches_fresh(draw()));

    for (int i = 1; i <= 5; ++i) {  // leaps away, walks on, then stands still again
        mover.transform().set_position({4 + 0.5f * static_cast<float>(i), 1, -3});
        draw();
    }
    EXPECT_TRUE(matches_fresh(draw())) << "a caster that moved";
    door.set_active(false);
    EXPECT_TRUE(matches_fresh(draw())) << "a caster switched off";
    for (int i = 0; i < 12; ++i)
        draw();
    door.set_active(true);
    EXPECT_TRUE(matches_fresh(draw())) << "a kept caster switched back on";

    for (int i = 0; i < 16; ++i) {  // a sway of a few texels each frame, there and back
        const float s = static_cast<float>(i < 8 ? i : 16 - i);
        look({0.15f * s, 9 + 0.1f * s, -12 + 0.12f * s}, {0, 0, -2});
        draw();
    }
    EXPECT_TRUE(matches_fresh(draw())) << "a creeping view";
    light->set_shadows(false);
    draw();
    light->set_shadows(true);
    look({38, 5, 32}, {40, 0, 40});  // a cut: the box jumps further than the map is wide
    EXPECT_TRUE(matches_fresh(draw())) << "a view that cut away";
    look({0, 9, -12}, {0, 0, -2});
    EXPECT_TRUE(matches_fresh(draw())) << "a view that cut back";
}

// The shadow pass draws only the side of a closed caster facing the light: the picture is the
// one drawn from both sides of the same casters but for a texel along some edges, shadows on
// the ground and on the casters themselves, a mirrored one and one touching the ground included.
TEST_F(GlRenderer, ClosedCastersDrawnFromTheLitSideOnlyCastTheSameShadows) {
    auto& ground = w.create_object("ground");
    ground.add_component<mesh_renderer>(shapes::plane({30, 30}), material::create("ground", {0.8f, 0.8f, 0.8f, 1}));
    const mat4 mirrored = glm::scale(glm::rotate(mat4(1), 0.5f, vec3{0, 0, 1}), vec3{-1, 1, 1});
    struct caster {
        const char* name;
        mesh_ptr m;
        vec3 at, angles;
    } casters[] = {
        {"ball", shapes::sphere(0.6f, 16, 12), {-1.5f, 1.2f, 0}, {0, 0, 0}},
        {"crate", shapes::box({1, 1.4f, 0.8f}), {0.5f, 0.7f, 0.5f}, {10, 35, 0}},
        {"limb", shapes::combine({{shapes::capsule(0.3f, 1.6f, 12, 4), mirrored}}), {1.8f, 1.0f, -1}, {0, 20, 40}},
        {"post", shapes::cylinder(0.25f, 2.5f, 12), {-0.2f, 1.25f, 1.8f}, {0, 0, 0}},
    };
    std::vector<mesh_renderer*> renderers;
    for (const caster& c : casters) {
        auto& o = w.create_object(c.name);
        o.transform().set_position(c.at);
        o.transform().set_euler_angles(c.angles);
        renderers.push_back(&o.add_component<mesh_renderer>(c.m, material::create(c.name, {0.9f, 0.6f, 0.3f, 1})));
        ASSERT_TRUE(c.m->closed) << c.name;
    }
    light->object().transform().set_euler_angles({35, 120, 0});
    auto* cam = camera::current(w);
    cam->transform().set_position({0, 5, -7});
    cam->transform().look_at({0, 0.8f, 0});

    std::string error;
    auto first = gl_renderer::create(&error);
    ASSERT_NE(first, nullptr) << error;
    const image lit_side = draw(first.get());
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        mesh open = *casters[i].m;
        open.closed = false;
        renderers[i]->set_mesh(finish_mesh(std::move(open)));
    }
    auto second = gl_renderer::create(&error);
    ASSERT_NE(second, nullptr) << error;
    const image both_sides = draw(second.get());
    // Where a light grazes a caster's edge the two can differ by a texel (the polygon offset of
    // the far side's triangles there is not the near side's), so only along edges.
    int differ = 0, inside = 0;
    for (int y = 0; y < lit_side.height; ++y)
        for (int x = 0; x < lit_side.width; ++x) {
            if (lit_side.pixel(x, y) == both_sides.pixel(x, y))
                continue;
            ++differ;
            int step = 0;  // the largest change of brightness within two pixels
            for (int v = std::max(0, y - 2); v <= std::min(lit_side.height - 1, y + 2); ++v)
                for (int u = std::max(0, x - 2); u <= std::min(lit_side.width - 1, x + 2); ++u)
                    step = std::max(step, std::abs(luminance(both_sides, u, v) - luminance(both_sides, x, y)));
            inside += step < 60;
        }
    EXPECT_LT(differ, lit_side.width * lit_side.height / 200);
    EXPECT_EQ(inside, 0) << "pixels away from any edge differ";
}

// While a fade hides a switch, the coming scene's drawing states are drawn ahead, one a frame:
// no frame shows them, and a renderer that drew them all draws the scene as a fresh one does
// (its leftovers in the shadow map included).
TEST_F(GlRenderer, DrawingAheadShowsInNoFrame) {
    auto& ground = w.create_object("ground");
    ground.add_component<mesh_renderer>(shapes::plane({20, 20}), material::create("ground", {0.8f, 0.8f, 0.8f, 1}));
    auto& box = w.create_object("box");
    box.transform().set_position({0, 1, 0});
    box.add_component<mesh_renderer>(shapes::box(), material::create("box", {0.2f, 0.8f, 0.2f, 1}));
    box.add_component<outline>();
    auto& glass = w.create_object("glass");
    glass.transform().set_position({1, 0.5f, -1});
    glass.add_component<mesh_renderer>(shapes::box(), material::create("glass", {1, 1, 1, 0.4f}, blend_mode::alpha));
    w.create_object("label").add_component<world_text>("ahead").set_face_camera(true);
    auto* cam = camera::current(w);
    cam->transform().set_position({0, 3, -6});
    cam->transform().look_at({0, 0, 0});
    const scene_draws every{true,
                            {draw_state::shadow_map, draw_state::shadow_casters, draw_state::opaque,
                             draw_state::outlines, draw_state::text, draw_state::blob_shadows,
                             draw_state::transparent, draw_state::particles}};
    std::string error;
    auto plain = gl_renderer::create(&error);
    ASSERT_NE(plain, nullptr) << error;
    const image expected = draw(plain.get());

    auto ahead = gl_renderer::create(&error);
    ASSERT_NE(ahead, nullptr) << error;
    render_warmup::of(w).expect(every, w.time().frame_count());
    for (std::size_t i = 0; i <= every.states.size(); ++i) {
        SCOPED_TRACE(i);
        w.step(1.0f / 30);
        EXPECT_TRUE(draw(ahead.get()).rgba == expected.rgba);
    }
    EXPECT_FALSE(render_warmup::of(w).is_pending());

    // A view without a camera is a black clear, drawn ahead or not.
    render_warmup::of(w).expect(every, w.time().frame_count());
    cam->set_enabled(false);
    w.step(1.0f / 30);
    const image black = draw(ahead.get());
    EXPECT_EQ(luminance(black, black.width / 2, black.height / 2), 0);
    EXPECT_EQ(luminance(black, 2, 2), 0);
}

// The sketch's meshes are uploaded ahead; the scene's own meshes, new ones, take over the
// buffers of those built the same bit for bit and no others (a box of another size has as many
// vertices and the same indices).
TEST_F(GlRenderer, MeshesUploadedAheadAreTakenOnlyByMeshesBuiltTheSame) {
    auto add_box = [&](const char* name, vec3 at, vec3 size) {
        auto& o = w.create_object(name);
        o.transform().set_position(at);
        o.add_component<mesh_renderer>(shapes::box(size), material::create(name, {0.2f, 0.8f, 0.2f, 1}));
    };
    add_box("same", {-1, 0.5f, 0}, vec3{1});
    add_box("other size", {1, 0.5f, 0}, vec3{1, 2, 1});
    add_box("out of view", {0, 0.5f, -50}, vec3{3});  // behind the camera; its shape is the sketch's
    std::string error;
    auto plain = gl_renderer::create(&error);
    ASSERT_NE(plain, nullptr) << error;
    const image expected = draw(plain.get());
    const std::size_t scene_meshes = plain->meshes_uploaded_in_frames();

    auto ahead = gl_renderer::create(&error);
    ASSERT_NE(ahead, nullptr) << error;
    render_warmup::of(w).expect({}, w.time().frame_count(),
                                {shapes::box(vec3{1}), shapes::box(vec3{1, 1, 2}), shapes::box(vec3{3})});
    w.step(1.0f / 30);
    EXPECT_TRUE(draw(ahead.get()).rgba == expected.rgba);
    EXPECT_EQ(ahead->meshes_uploaded_in_frames(), scene_meshes - 1) << "only the box built the same is taken over";
    for (int i = 0; i < 300; ++i)  // the one nothing uses is let go in time
        w.step(1.0f / 30), draw(ahead.get());
    EXPECT_TRUE(draw(ahead.get()).rgba == expected.rgba);

    w.find("out of view")->transform().set_position({0, 0.5f, 3});
    draw(ahead.get());
    EXPECT_EQ(ahead->meshes_uploaded_in_frames(), scene_meshes - 1) << "the shared shape kept its buffers";
}

TEST_F(GlRenderer, WorldTextDrawsGlyphs) {
    auto& label = w.create_object("label");
    label.transform().set_position({0, 0.5f, 0});
    auto& text = label.add_component<world_text>("Işık Ёж");
    text.set_face_camera(true);
    text.set_size(1.0f);
    text.set_color({1, 1, 1, 1});

    image img = draw();
    int bright = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            bright += luminance(img, x, y) > 600;
    EXPECT_GT(bright, 200);
    EXPECT_LT(bright, img.width * img.height / 4);
}

}  // namespace
}  // namespace engine
