// Frame cost at 1280x720 of three scenes, each as a multiple of the empty scene measured in the
// same run:
//   empty       a camera and the sun (casting shadows), nothing to draw: the fixed cost of a frame;
//   primitives  2,000 lit primitives (boxes, spheres, capsules, cylinders, cones) on a ground
//               plane, casting and receiving shadows;
//   menu        the game's "MenuMain", reached the way the game reaches it (content registered,
//               "Boot" loaded, frames stepped until the menu is the active scene).
// A frame is the 3D pass and then the UI pass over it, as the game draws one. The headless
// backends' figure is the frame worked out alone (the 3D frame plan: culling, sorting, counting;
// the UI layout and draw list); the GL backends' is a whole frame: both passes, the swap and a
// one-pixel read-back, so the driver has finished it.
//
// Usage: render_bench [frames [png]]   (default 60 GL frames per scene, five times as many
// headless, after a few warm-up frames; medians). With `png`, the GL frame of the primitives
// scene is saved there and the menu's as menu.png beside it, to see what was measured. Run it under xvfb-run where there is no display; when no
// window can be opened it prints one line and exits 0 with the headless figures only.

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/register.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/input_state.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/headless_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/sdl_gl_window.h"
#include "platform/storage/preferences.h"
#include "platform/ui/gl_ui_renderer.h"
#include "platform/ui/ui_renderer.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kWarmFrames = 5;
constexpr int kPrimitives = 2000;
constexpr int kMenuFrameLimit = 1800;  // 60 s of 1/30 s frames to reach the menu

void add_camera_and_sun(world& w) {
    auto& cam = w.create_object("camera");
    cam.transform().set_position({0, 28, -48});
    cam.transform().look_at({0, 0, 4});
    cam.add_component<camera>();
    auto& sun = w.create_object("sun");
    sun.transform().set_euler_angles({50, -30, 0});
    sun.add_component<directional_light>();
}

void build_primitives(world& w) {
    add_camera_and_sun(w);
    w.create_object("ground").add_component<mesh_renderer>(shapes::plane({90, 70}),
                                                           material::create("ground", {0.6f, 0.62f, 0.6f, 1}));
    const std::vector<mesh_ptr> kinds{shapes::box(), shapes::sphere(0.5f), shapes::capsule(0.4f, 1.4f),
                                      shapes::cylinder(0.45f, 1.0f), shapes::cone(0.5f, 1.0f)};
    std::vector<material_ptr> palette;
    for (int i = 0; i < 8; ++i)
        palette.push_back(material::create("m" + std::to_string(i), {0.3f + 0.09f * i, 0.8f - 0.07f * i, 0.5f, 1}));
    for (int i = 0; i < kPrimitives; ++i) {
        const int x = i % 50, z = i / 50;
        auto& o = w.create_object("primitive");
        o.transform().set_position({(static_cast<float>(x) - 24.5f) * 1.6f, 0.7f + static_cast<float>(i % 3) * 0.4f,
                                    (static_cast<float>(z) - 19.5f) * 1.6f});
        o.transform().set_euler_angles({static_cast<float>(i * 23 % 40), static_cast<float>(i * 37 % 360), 0});
        o.add_component<mesh_renderer>(kinds[static_cast<std::size_t>(i) % kinds.size()],
                                       palette[static_cast<std::size_t>(i) % palette.size()]);
    }
}

/// The game's start-up as the app does it headless (preferences in memory), then frames until
/// "MenuMain" is the active scene. False when it never gets there.
bool build_menu(world& w) {
    preferences::of(w);
    device::of(w).set_headless(true);
    input_state::of(w);
    content::register_content(w);
    if (!w.load_scene_now(content::boot_scene)) return false;
    for (int i = 0; i < kMenuFrameLimit && w.active_scene_name() != "MenuMain"; ++i) w.step(1.0f / 30.0f);
    if (w.active_scene_name() != "MenuMain") return false;
    w.step(1.0f / 30.0f);  // the menu's components start
    return true;
}

struct scene {
    const char* name;
    std::unique_ptr<world> w;
    frame_stats stats;
    std::size_t ui_commands = 0;
    int ui_glyphs = 0;
    double headless_ms = 0, gl_ms = 0;
};

double median_ms(int frames, const std::function<void()>& frame) {
    for (int i = 0; i < kWarmFrames; ++i) frame();  // uploads, shader compiles, first allocations
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;

    std::vector<scene> scenes;
    scenes.push_back({"empty", std::make_unique<world>(), {}});
    add_camera_and_sun(*scenes.back().w);
    scenes.push_back({"primitives", std::make_unique<world>(), {}});
    build_primitives(*scenes.back().w);
    auto menu = std::make_unique<world>();
    if (build_menu(*menu))
        scenes.push_back({"menu", std::move(menu), {}});
    else
        std::printf("menu: \"MenuMain\" did not become the active scene within %d frames; left out\n", kMenuFrameLimit);

    headless_renderer headless;
    ui::headless_ui_renderer headless_ui;
    for (scene& s : scenes) {
        s.headless_ms = median_ms(frames * 5, [&] {
            headless.render(*s.w, kWidth, kHeight);
            headless_ui.render(*s.w, kWidth, kHeight);
        });
        s.stats = headless.stats();
        s.ui_commands = headless_ui.last_frame().commands.size();
        s.ui_glyphs = headless_ui.last_frame().glyph_count();
    }
    const double empty_headless = scenes.front().headless_ms;

    std::printf("render_bench: %dx%d, medians of %d headless and %d GL frames per scene\n\n", kWidth, kHeight,
                frames * 5, frames);
    std::printf("%-11s %6s %6s %10s %8s %7s %7s | %-22s\n", "scene", "draws", "shadow", "triangles", "visible",
                "ui cmds", "glyphs", "headless ms/frame  x empty");
    for (const scene& s : scenes)
        std::printf("%-11s %6d %6d %10zu %8d %7zu %7d | %9.4f %12.1fx\n", s.name, s.stats.draw_calls,
                    s.stats.shadow_draw_calls, s.stats.triangles, s.stats.visible_renderers, s.ui_commands, s.ui_glyphs,
                    s.headless_ms, s.headless_ms / empty_headless);

    std::string error;
    window_options options;
    options.title = "render bench";
    options.width = kWidth;
    options.height = kHeight;
    options.resizable = false;
    std::unique_ptr<sdl_gl_window> window;
    std::unique_ptr<gl_renderer> gl;
    std::unique_ptr<ui::gl_ui_renderer> gl_ui;
    {
        const log_capture quiet;  // the reason goes into the one line below
        window = sdl_gl_window::open(options, &error);
        if (window) gl = gl_renderer::create(&error);
        if (gl) gl_ui = ui::gl_ui_renderer::create(&error);
    }
    if (!gl_ui) {
        std::printf("\ngl: no display or no OpenGL 3.3 context (%s); headless figures only\n", error.c_str());
        return 0;
    }
    std::printf("\ngl: %s, %s, drawable %dx%d\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)), window->width(), window->height());
    for (scene& s : scenes)
        s.gl_ms = median_ms(frames, [&] {
            gl->render(*s.w, window->width(), window->height());
            gl_ui->render(*s.w, window->width(), window->height());
            window->swap();
            unsigned char px[4];
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        });
    const double empty_gl = scenes.front().gl_ms;
    std::printf("%-11s %10s %8s %10s\n", "scene", "ms/frame", "fps", "x empty");
    for (const scene& s : scenes)
        std::printf("%-11s %10.3f %8.1f %9.1fx\n", s.name, s.gl_ms, 1000.0 / s.gl_ms, s.gl_ms / empty_gl);
    // The primitives frame, and the menu's next to it (menu.png beside the given file).
    for (std::size_t i = 1; argc > 2 && i < scenes.size(); ++i) {
        gl->render(*scenes[i].w, window->width(), window->height());
        gl_ui->render(*scenes[i].w, window->width(), window->height());
        std::string file = argv[2];
        if (i > 1) file = file.substr(0, file.find_last_of('/') + 1) + scenes[i].name + ".png";
        window->save_png(file);
    }
    gl_ui.reset();  // GL objects go before their context
    gl.reset();
    return 0;
}
