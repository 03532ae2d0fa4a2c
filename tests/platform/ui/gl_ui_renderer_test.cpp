// The GL backend of the UI on a real (usually virtual) display. Skips when no display can be opened.
#include "platform/ui/gl_ui_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/sdl_gl_window.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"

namespace engine::ui {
namespace {

class GlUi : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window_options opt;
        opt.title = "ui test";
        opt.width = 320;
        opt.height = 240;
        window_ = sdl_gl_window::open(opt, &error_).release();
        if (window_) {
            scene_ = gl_renderer::create(&error_).release();
            ui_ = gl_ui_renderer::create(&error_).release();
        }
    }
    // Closed before the process ends, as in the render test (tests/platform/render/lsan_gl.supp).
    static void TearDownTestSuite() {
        delete ui_;
        delete scene_;
        ui_ = nullptr;
        scene_ = nullptr;
        delete window_;
        window_ = nullptr;
    }
    void SetUp() override {
        if (!window_) GTEST_SKIP() << "no display for the GL test: " << error_;
        ASSERT_NE(scene_, nullptr) << error_;
        ASSERT_NE(ui_, nullptr) << error_;
    }

    engine::image Draw() {
        scene_->render(w, window_->width(), window_->height());
        ui_->render(w, window_->width(), window_->height());
        engine::image img = window_->read_pixels();
        window_->swap();
        return img;
    }
    /// Red, green and blue at a point given with the origin at the bottom-left.
    vec3 At(const engine::image& img, int x, int y) const {
        int row = img.height - 1 - y;
        return {img.channel(x, row, 0), img.channel(x, row, 1), img.channel(x, row, 2)};
    }

    static inline sdl_gl_window* window_ = nullptr;
    static inline gl_renderer* scene_ = nullptr;
    static inline gl_ui_renderer* ui_ = nullptr;
    static inline std::string error_;
    world w;
};

void ExpectColour(vec3 got, vec3 want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 6) << what;
    EXPECT_NEAR(got.g, want.g, 6) << what;
    EXPECT_NEAR(got.b, want.b, 6) << what;
}

TEST_F(GlUi, PanelWithAButtonAndCyrillicLabelIsDrawnAndSaved) {
    auto& root = w.create_object("Canvas").add_component<canvas>();
    root.scaling = scale_mode::constant_pixel_size;
    auto& panel_obj = w.create_object("Panel", &root.object());
    auto& panel_rect = panel_obj.add_component<rect_transform>();
    panel_rect.size_delta = {260, 180};
    auto& panel = panel_obj.add_component<image>(vec4{0.1f, 0.2f, 0.6f, 1}, rounded_rect_sprite(16));
    panel.type = image_type::sliced;

    auto& button_obj = w.create_object("PlayButton", &panel_obj);
    auto& button_rect = button_obj.add_component<rect_transform>();
    button_rect.size_delta = {200, 60};
    button_rect.anchored_position = {0, -40};
    button_obj.add_component<image>(vec4{0.9f, 0.5f, 0.1f, 1}, rounded_rect_sprite(12)).type = image_type::sliced;
    button_obj.add_component<button>();
    auto& label_obj = w.create_object("Text", &button_obj);
    label_obj.add_component<rect_transform>().stretch_to_parent();
    auto& label = label_obj.add_component<text>("Играть");
    label.set_font_size(36);

    engine::image img = Draw();
    ASSERT_EQ(img.width, window_->width());
    ASSERT_EQ(ui_->last_frame().glyph_count(), 6);
    ExpectColour(At(img, 160, 180), {26, 51, 153}, "panel above the button");
    ExpectColour(At(img, 2, 2), {0, 0, 0}, "cleared corner outside the panel");
    ExpectColour(At(img, 160 - 95, 80), {230, 128, 26}, "button edge beside the label");
    int bright = 0;
    std::set<std::uint32_t> colours;
    for (int y = 50; y < 110; ++y)
        for (int x = 60; x < 260; ++x) {
            vec3 c = At(img, x, y);
            bright += c.r > 240 && c.g > 240 && c.b > 240;
            colours.insert(img.pixel(x, img.height - 1 - y));
        }
    EXPECT_GT(bright, 150) << "the white label shows over the button";
    EXPECT_GT(colours.size(), 20u) << "anti-aliased glyph edges blend into the button";

    auto path = std::filesystem::current_path() / "ui_gl_test.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(engine::save_png(img, path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 500u);
}

TEST_F(GlUi, WorldSpaceCanvasIsHiddenBehindNearerGeometry) {
    auto& cam_obj = w.create_object("Camera");
    auto& cam = cam_obj.add_component<camera>();
    cam.set_clear_color({0, 0, 0, 1});
    auto& sign = w.create_object("Sign");
    sign.transform().set_position({0, 0, 10});
    sign.transform().set_local_scale(vec3{0.02f});
    auto& board = sign.add_component<canvas>();
    board.mode = render_mode::world_space;
    sign.add_component<rect_transform>().size_delta = {400, 300};
    auto& face = w.create_object("Face", &sign);
    face.add_component<rect_transform>().stretch_to_parent();
    face.add_component<image>(vec4{0, 1, 0, 1});
    // A black box in front of the sign's left half.
    auto& box = w.create_object("Box");
    box.transform().set_position({-1.5f, 0, 6});
    auto mat = material::create("black", {0, 0, 0, 1});
    box.add_component<mesh_renderer>(shapes::box({1, 1, 1}), mat);

    engine::image img = Draw();
    vec3 in_front = cam.world_to_screen_point({-1.5f, 0, 6}, img.width, img.height);
    vec3 open = At(img, img.width - static_cast<int>(in_front.x), static_cast<int>(in_front.y));
    vec3 hidden = At(img, static_cast<int>(in_front.x), static_cast<int>(in_front.y));
    EXPECT_GT(open.g, 200) << "the sign is drawn in the world";
    EXPECT_LT(open.r + open.b, 20);
    EXPECT_LT(hidden.g, 40) << "the box in front hides the sign";
}

}  // namespace
}  // namespace engine::ui
