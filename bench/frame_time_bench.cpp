// Frame time of a scene of 2,000 lit, shadowed boxes at 1280x720: the headless backend and,
// when a display opens, the GL backend. Not a test; run it by hand (under xvfb-run).
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/headless_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/sdl_gl_window.h"

using namespace engine;

namespace {

// Fills the world with a fixed scene that depends on no clock or random number, so each run draws
// the same boxes.
void build(world& w) {
    auto& cam = w.create_object("camera");
    cam.transform().set_position({0, 28, -48});
    cam.transform().look_at({0, 0, 4});
    cam.add_component<camera>();
    auto& sun = w.create_object("sun");
    sun.transform().set_euler_angles({50, -30, 0});
    sun.add_component<directional_light>();
    w.create_object("ground").add_component<mesh_renderer>(shapes::plane({90, 70}),
                                                           material::create("ground", {0.6f, 0.62f, 0.6f, 1}));
    // One mesh and eight materials are shared by all the boxes, so the load comes from the number
    // of objects and not from distinct assets.
    mesh_ptr box = shapes::box();
    std::vector<material_ptr> palette;
    for (int i = 0; i < 8; ++i)
        palette.push_back(material::create("m" + std::to_string(i), {0.3f + 0.09f * i, 0.8f - 0.07f * i, 0.5f, 1}));
    for (int i = 0; i < 2000; ++i) {
        // Column 0 to 49 and row 0 to 39, centred on the origin: i = 1999 gives x = 49, z = 39 and
        // so the position (39.2, 31.2) on the ground.
        int x = i % 50, z = i / 50;
        auto& o = w.create_object("box");
        o.transform().set_position({(static_cast<float>(x) - 24.5f) * 1.6f, 0.5f + static_cast<float>(i % 3) * 0.4f,
                                    (static_cast<float>(z) - 19.5f) * 1.6f});
        // Turns neighbours by different whole degrees: i = 10 gives 370 % 360 = 10.
        o.transform().set_euler_angles({0, static_cast<float>(i * 37 % 360), 0});
        o.add_component<mesh_renderer>(box, palette[static_cast<std::size_t>(i) % palette.size()]);
    }
}

// Needs at least one frame, since the median and the minimum index into the samples. `frame` has
// to draw through `r`, whose stats are read once after the loop and not summed over the frames.
template <class Fn>
void time_frames(const char* label, int frames, Fn&& frame, const renderer& r) {
    for (int i = 0; i < 5; ++i)
        frame();  // warm up: uploads, shader compiles
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    // Sorting puts the minimum first and the median at size / 2; with 60 samples that is index 30,
    // the upper of the two middle ones.
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    const frame_stats& s = r.stats();
    std::printf(
        "%-9s median %7.2f ms  mean %7.2f ms  min %7.2f ms  | draws %d (shadow %d), triangles %zu, visible %d, culled "
        "%d\n",
        label, ms[ms.size() / 2], sum / static_cast<double>(ms.size()), ms.front(), s.draw_calls, s.shadow_draw_calls,
        s.triangles, s.visible_renderers, s.culled_renderers);
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is no number makes atoi return 0, which is raised to 1 so that there is a sample
    // to report.
    const int width = 1280, height = 720, frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    world w;
    build(w);

    // Timed before a window is tried, so these figures appear even without a display. The world is
    // never stepped, so both backends draw the same still scene.
    headless_renderer headless;
    time_frames(
        "headless", frames, [&] { headless.render(w, width, height); }, headless);

    std::string error;
    auto window = sdl_gl_window::open({"frame time", width, height, false, false, false}, &error);
    if (!window) {
        std::printf("gl        skipped: %s\n", error.c_str());
        // A missing display counts as a skip, not a failure.
        return 0;
    }
    auto gl = gl_renderer::create(&error);
    if (!gl) {
        std::printf("gl        skipped: %s\n", error.c_str());
        return 0;
    }
    std::printf("gl        %s, %s, %dx%d\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)), window->width(), window->height());
    // Each frame ends with a swap and a one-pixel read, so the driver has finished it.
    auto gl_frame = [&] {
        gl->render(w, window->width(), window->height());
        window->swap();
        unsigned char px[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    };
    time_frames("gl", frames, gl_frame, *gl);
    if (argc > 2) {
        // Drawn again without a swap, because the back buffer's contents are undefined after one.
        gl->render(w, window->width(), window->height());
        window->save_png(argv[2]);
    }
    // The renderer is released while the window it drew to still exists.
    gl.reset();
    return 0;
}
