// The game on this machine's GL, each figure against a baseline taken in the same run:
//   cubes     a raw GL loop drawing 2,000 lit cubes, all on screen, at 1280x720 with no engine at
//             all: the yardstick for the scenes' frame rates (cubes.png beside the given folder);
//   scenes    every scene as the game builds it, windowed at 1280x720, its frames as fast as they
//             go (the game itself holds 30 a second; only this bench lifts the cap): a frame is
//             the 1/30 s step, the 3D pass, the UI pass, the swap and a one-pixel read-back;
//             with its processor time (the driver's threads too), the shadow casters drawn and
//             the share of the shadow map drawn;
//   shadows   the red-light level with and without the sun's shadows: two runs, and one run
//             that switches them every four frames (the steadier figure on a loaded machine);
//   switch    the menu switching into each level through the fade loader, three times each: the
//             frame that switches and the new scene's first frame (both drawn) of the median
//             run, against the 1 s fade that covers them, the fade's slowest frame, the frame
//             after, the slowest run, the main thread's processor time in the two frames and the
//             meshes they uploaded;
//   start     the game's process up to the end of its first frame (--frames 1, windowed and
//             headless: the line it writes then), against a process that opens an empty SDL
//             window and shows one frame; the time to each one's exit beside it;
//   memory    the peak resident memory of a process that plays each scene windowed for 3 s of
//             frames, against the empty window's.
// Every process but the empty window sets the allocator up as the game's does; the memory child
// also hands freed memory back as often as the game's window loop.
//
// Usage: game_bench [frames [png folder]]   (default 150 timed frames per scene after 60 warm-up
// frames). Run it under xvfb-run where there is no display. `game_bench --switch` runs the switch
// table alone, `game_bench --shadows [frames]` the interleaved shadows' share three times, and
// `game_bench --picture SCENE FILE` writes the scene's 161st frame as a PNG (the same picture in
// every run). Internal modes (the child processes): --empty-window, --scene-memory NAME.

#include <SDL.h>
#include <epoxy/gl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/allocator.h"
#include "content/register.h"
#include "content/scenes/scenes.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/device/device.h"
#include "platform/input/input_state.h"
#include "platform/physics/scene_presses.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/sdl_gl_window.h"
#include "platform/storage/preferences.h"
#include "platform/ui/gl_ui_renderer.h"
#include "shell/SceneManagerCustom.h"

using namespace engine;
using bench_clock = std::chrono::steady_clock;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kWarmFrames = 60;
constexpr int kMemoryFrames = 90;
constexpr int kStartRuns = 5;
constexpr int kSwitchRuns = 3;
const char* const kLevels[] = {"GreenRedLight", "GlassesPlatforms", "Rooms", "CyclesTests", "CookieGame"};

double seconds_since(bench_clock::time_point t0) {
    return std::chrono::duration<double>(bench_clock::now() - t0).count();
}

void finish_frame(sdl_gl_window& window) {
    window.swap();
    unsigned char px[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);  // the driver has finished the frame
}

std::unique_ptr<sdl_gl_window> open_window(const char* title) {
    window_options options;
    options.title = title;
    options.width = kWidth;
    options.height = kHeight;
    options.resizable = false;
    const log_capture quiet;
    return sdl_gl_window::open(options);
}

// ---------------------------------------------------------------- raw GL cubes

GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
}

struct cube_loop {
    GLuint program = 0, vao = 0, vbo = 0;
    GLint mvp_at = -1, model_at = -1, colour_at = -1;

    cube_loop() {
        const char* vs = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 mvp;
uniform mat4 model;
out vec3 world_normal;
void main() {
    world_normal = mat3(model) * normal;
    gl_Position = mvp * vec4(position, 1.0);
})";
        const char* fs = R"(#version 330 core
in vec3 world_normal;
uniform vec3 colour;
out vec4 frag;
void main() {
    vec3 sun = normalize(vec3(0.4, 0.8, 0.3));
    float lit = max(dot(normalize(world_normal), sun), 0.0);
    frag = vec4(colour * (0.25 + 0.75 * lit), 1.0);
})";
        program = glCreateProgram();
        glAttachShader(program, compile(GL_VERTEX_SHADER, vs));
        glAttachShader(program, compile(GL_FRAGMENT_SHADER, fs));
        glLinkProgram(program);
        mvp_at = glGetUniformLocation(program, "mvp");
        model_at = glGetUniformLocation(program, "model");
        colour_at = glGetUniformLocation(program, "colour");

        std::vector<float> v;  // 36 vertices: position, normal
        const int faces[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}};
        for (int f = 0; f < 6; ++f) {
            const int n = faces[f][0], u = faces[f][1], w = faces[f][2];
            const float sign = f % 2 ? -1.0f : 1.0f;
            const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
            for (const auto& c : corners) {
                float p[3], nn[3] = {0, 0, 0};
                p[n] = 0.5f * sign;
                p[u] = 0.5f * c[0] * sign;
                p[w] = 0.5f * c[1];
                nn[n] = sign;
                v.insert(v.end(), {p[0], p[1], p[2], nn[0], nn[1], nn[2]});
            }
        }
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
    }
    ~cube_loop() {
        glDeleteBuffers(1, &vbo);
        glDeleteVertexArrays(1, &vao);
        glDeleteProgram(program);
    }

    // 50 x 40 cubes on a grid that fills the view, each turned a little, each its own draw.
    void draw(float t) {
        glViewport(0, 0, kWidth, kHeight);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glClearColor(0.5f, 0.65f, 0.8f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vao);
        const mat4 view = glm::lookAt(vec3{0, 34, -44}, vec3{0, 0, 2}, vec3{0, 1, 0});
        const mat4 proj = glm::perspective(glm::radians(60.0f), static_cast<float>(kWidth) / kHeight, 0.3f, 200.0f);
        const mat4 vp = proj * view;
        for (int i = 0; i < 2000; ++i) {
            const int x = i % 50, z = i / 50;
            mat4 model = glm::translate(mat4(1), vec3{(static_cast<float>(x) - 24.5f) * 1.3f, 0.5f,
                                                      (static_cast<float>(z) - 19.5f) * 1.3f});
            model = glm::rotate(model, t + static_cast<float>(i) * 0.37f, glm::normalize(vec3{0.3f, 1, 0.2f}));
            const mat4 mvp = vp * model;
            glUniformMatrix4fv(mvp_at, 1, GL_FALSE, &mvp[0][0]);
            glUniformMatrix4fv(model_at, 1, GL_FALSE, &model[0][0]);
            glUniform3f(colour_at, 0.3f + 0.09f * static_cast<float>(i % 8), 0.8f - 0.07f * static_cast<float>(i % 8), 0.5f);
            glDrawArrays(GL_TRIANGLES, 0, 36);
        }
    }
};

// ---------------------------------------------------------------- the game's worlds

/// A world as the game starts one (preferences in memory), with `scene` loaded.
std::unique_ptr<world> game_world(const std::string& scene) {
    auto w = std::make_unique<world>(1);
    preferences::of(*w);
    device::of(*w).set_headless(false);
    input_state::of(*w).set_screen_size({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    enable_scene_presses(*w);
    content::register_content(*w);
    w->load_scene_now(scene);
    return w;
}

struct drawer {
    sdl_gl_window& window;
    std::unique_ptr<gl_renderer> gl = gl_renderer::create();
    std::unique_ptr<ui::gl_ui_renderer> gl_ui = ui::gl_ui_renderer::create();

    void frame(world& w) {
        w.step(kFrame);
        input_state::of(w).begin_frame();
        gl->render(w, kWidth, kHeight);
        gl_ui->render(w, kWidth, kHeight);
    }
};

std::vector<std::string> all_scenes() {
    std::vector<std::string> out{"MenuMain", content::levels_menu_scene};
    for (const char* l : kLevels) out.emplace_back(l);
    return out;
}

// The processor time of the whole process (the driver's rasterizing threads too): steadier than
// the wall clock on a shared machine, since time spent waiting for a core is not counted.
double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct frame_cost {
    double seconds = 0, cpu = 0;  // a frame's wall-clock and processor time
};

frame_cost timed_frames(int frames, const std::function<void()>& frame) {
    const auto t0 = bench_clock::now();
    const double c0 = cpu_seconds();
    for (int i = 0; i < frames; ++i) frame();
    return {seconds_since(t0) / frames, (cpu_seconds() - c0) / frames};
}

// ---------------------------------------------------------------- the switch into a level

struct switch_run {
    double fade = 0, switching = 0, first = 0, next = 0;  // seconds
    double main_cpu = 0;  // this thread's processor time in the switching and the first frame
    std::size_t uploads = 0;  // meshes uploaded in those two frames (not those made ahead)
};

double thread_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The menu, then `level` through its fade loader, on a renderer of its own; nothing without a
/// loader.
std::optional<switch_run> switch_into(sdl_gl_window& window, const char* level) {
    auto w = game_world("MenuMain");
    drawer d{window};
    for (int i = 0; i < 10; ++i) d.frame(*w), finish_frame(window);
    SceneManagerCustom* loader = SceneManagerCustom::Live(*w);
    if (!loader) return std::nullopt;
    switch_run r;
    auto timed = [&] {
        const auto t0 = bench_clock::now();
        d.frame(*w);
        finish_frame(window);
        return seconds_since(t0);
    };
    loader->loadSceneByName(level);
    double cpu = 0;
    std::size_t uploaded = 0;
    for (int i = 0; i < 120; ++i) {
        cpu = thread_cpu_seconds();
        uploaded = d.gl->meshes_uploaded_in_frames();
        const double s = timed();  // the last one switches at its end
        if (w->active_scene_name() == level) {
            r.switching = s;
            break;
        }
        r.fade = std::max(r.fade, s);
    }
    r.first = timed();  // the level's starts and first draw
    r.main_cpu = thread_cpu_seconds() - cpu;
    r.uploads = d.gl->meshes_uploaded_in_frames() - uploaded;
    r.next = timed();
    return r;
}

// ---------------------------------------------------------------- child processes

struct child_run {
    double seconds = -1;        // to the process's exit
    double first_frame = -1;    // to the line it writes once its first frame is done
    long peak_kb = -1;
};

// The game writes "run ended ..." as its frame loop ends (after `--frames 1`, its first frame);
// the empty window writes "first frame" after its swap. What comes after (saving, teardown, the
// sound bank's thread finishing its clip) is the process ending, not starting.
child_run run_child(const std::vector<std::string>& args, const char* first_frame_line = nullptr) {
    std::fflush(stdout);
    int out[2] = {-1, -1};
    if (pipe(out) != 0) return {};
    const auto t0 = bench_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        close(out[0]);
        dup2(out[1], STDOUT_FILENO);
        close(out[1]);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    child_run result;
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
        text.append(buf, static_cast<std::size_t>(n));
        if (first_frame_line && result.first_frame < 0 && text.find(first_frame_line) != std::string::npos)
            result.first_frame = seconds_since(t0);
    }
    close(out[0]);
    int status = 0;
    rusage use{};
    if (pid > 0 && wait4(pid, &status, 0, &use) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        result.seconds = seconds_since(t0);
        result.peak_kb = use.ru_maxrss;
    } else {
        result.first_frame = -1;
    }
    return result;
}

child_run median_child(const std::vector<std::string>& args, int runs, const char* first_frame_line = nullptr) {
    std::vector<child_run> all;
    for (int i = 0; i < runs; ++i) all.push_back(run_child(args, first_frame_line));
    std::sort(all.begin(), all.end(), [](const child_run& a, const child_run& b) { return a.first_frame < b.first_frame; });
    return all[all.size() / 2];
}

int empty_window() {
    auto window = open_window("empty");
    if (!window) return 1;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    finish_frame(*window);
    std::puts("first frame");
    std::fflush(stdout);
    return 0;
}

int scene_memory(const std::string& scene) {
    auto window = open_window("memory");
    if (!window) return 1;
    const log_capture quiet;
    auto w = game_world(scene);
    drawer d{*window};
    glReleaseShaderCompiler();  // as the game's window does once its renderers are made
    for (int i = 0; i < kMemoryFrames; ++i) {
        d.frame(*w);
        finish_frame(*window);
        if ((i + 1) % app::kReleaseEveryFrames == 0) app::release_freed_memory();  // as the window loop does
    }
    return 0;
}

// The switch from the menu into each level, through the fade loader as a menu button starts
// it: the frame that switches and the new scene's first frame (both drawn), the slowest frame
// of the fade before them (the work done ahead of the switch shows there) and the frame after
// (what a frame of the level costs anyway). Each level three times: the median run (by the
// switch and the first frame together), since a single frame is at the mercy of the machine,
// with the slowest run's two frames beside it (the first switch of the process pays for what
// the driver makes once), and the median of the main thread's processor time in those two
// frames (which waiting for a core on a busy machine does not count; the driver's
// rasterizing threads are not in it), and the meshes those two frames uploaded (those uploaded
// during the fade and taken over are not counted).
void switch_table(sdl_gl_window& window) {
    std::printf("\n%-18s %10s %15s %11s %16s %14s %14s %12s %9s\n", "switch into", "switch ms", "first frame ms",
                "x 1 s fade", "slowest fade ms", "next frame ms", "slowest run ms", "main cpu ms", "uploads");
    {
        const log_capture quiet;
        for (const char* level : kLevels) {
            std::vector<switch_run> runs;
            for (int i = 0; i < kSwitchRuns; ++i)
                if (auto r = switch_into(window, level)) runs.push_back(*r);
            if (runs.empty()) {
                std::printf("%-18s no fade loader in the menu\n", level);
                continue;
            }
            std::sort(runs.begin(), runs.end(), [](const switch_run& a, const switch_run& b) {
                return a.switching + a.first < b.switching + b.first;
            });
            const switch_run& r = runs[runs.size() / 2];
            double fade = 0;
            for (const switch_run& each : runs) fade = std::max(fade, each.fade);
            std::vector<double> cpu;
            for (const switch_run& each : runs) cpu.push_back(each.main_cpu);
            std::sort(cpu.begin(), cpu.end());
            std::printf("%-18s %10.1f %15.1f %10.3fx %16.1f %14.1f %14.1f %12.1f %9zu\n", level, r.switching * 1000,
                        r.first * 1000, r.switching + r.first, fade * 1000, r.next * 1000,
                        (runs.back().switching + runs.back().first) * 1000, cpu[cpu.size() / 2] * 1000, r.uploads);
            std::fflush(stdout);
        }
    }
}

// The shadows' share with the shadows switched on and off every few frames of one run of the
// red-light level, so that the machine's load falls on both alike.
void shadow_share_interleaved(sdl_gl_window& window, int frames) {
    const log_capture quiet;
    auto w = game_world("GreenRedLight");
    drawer d{window};
    for (int i = 0; i < kWarmFrames; ++i) d.frame(*w), finish_frame(window);
    const float distance = render_settings::of(*w).shadow_distance;
    frame_cost on, off;
    for (int i = 0; i < frames * 2; ++i) {
        const bool shadows = (i / 4) % 2 == 0;
        render_settings::of(*w).shadow_distance = shadows ? distance : 0;
        const frame_cost c = timed_frames(1, [&] {
            d.frame(*w);
            finish_frame(window);
        });
        if (i % 4 == 0) continue;  // the frame after the switch
        frame_cost& sum = shadows ? on : off;
        sum.seconds += c.seconds;
        sum.cpu += c.cpu;
    }
    const double timed = frames * 3 / 4;
    std::printf("%-24s %10.2f ms a frame, %.2fx the rest of the frame (processor time: %.2fx), interleaved"
                " (%.2f / %.2f ms)\n",
                "  the shadows' share", (on.seconds - off.seconds) * 1000 / timed,
                (on.seconds - off.seconds) / off.seconds, (on.cpu - off.cpu) / off.cpu, on.seconds * 1000 / timed,
                off.seconds * 1000 / timed);
}

// The 161st frame of `scene` (after the warm-up and 100 more), the same in every run.
int write_picture(sdl_gl_window& window, const std::string& scene, const std::string& path) {
    const log_capture quiet;
    auto w = game_world(scene);
    drawer d{window};
    for (int i = 0; i < kWarmFrames + 100; ++i) d.frame(*w), finish_frame(window);
    d.frame(*w);
    return window.save_png(path) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string self = argv[0];
    if (argc > 1 && std::string(argv[1]) == "--empty-window") return empty_window();
    app::tune_allocator();
    if (argc > 2 && std::string(argv[1]) == "--scene-memory") return scene_memory(argv[2]);
    if (argc > 1 && std::string(argv[1]) == "--switch") {
        auto window = open_window("game bench");
        if (!window) return 1;
        switch_table(*window);
        return 0;
    }
    if (argc > 3 && std::string(argv[1]) == "--picture") {
        auto window = open_window("game bench");
        return window ? write_picture(*window, argv[2], argv[3]) : 1;
    }
    if (argc > 1 && std::string(argv[1]) == "--shadows") {
        auto window = open_window("game bench");
        if (!window) return 1;
        const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 150;
        for (int run = 0; run < 3; ++run) shadow_share_interleaved(*window, frames);
        return 0;
    }
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 150;
    const std::string png_folder = argc > 2 ? std::string(argv[2]) + "/" : "";

    // Start to the end of the first frame, and peak memory: child processes, run first while
    // this one is still small (a child's peak memory starts from its parent's at the fork).
    const child_run empty = median_child({self, "--empty-window"}, kStartRuns, "first frame");
    const child_run windowed = median_child({GAME_EXE, "--frames", "1"}, kStartRuns, "run ended");
    const child_run headless = median_child({GAME_EXE, "--headless", "--frames", "1"}, kStartRuns, "run ended");
    std::printf("\n%-30s %14s %12s %14s\n", "start to first frame", "seconds", "x empty", "to exit s");
    for (const auto& [label, r] : {std::pair<const char*, const child_run&>{"empty SDL window", empty},
                                   {"game, windowed", windowed},
                                   {"game, headless", headless}})
        std::printf("%-30s %14.3f %11.2fx %14.3f\n", label, r.first_frame, r.first_frame / empty.first_frame, r.seconds);
    std::printf("\n%-18s %10s %12s\n", "peak memory", "MB", "x empty");
    std::printf("%-18s %10.1f %11.2fx\n", "empty SDL window", empty.peak_kb / 1024.0, 1.0);
    for (const std::string& name : all_scenes()) {
        const child_run r = run_child({self, "--scene-memory", name});
        std::printf("%-18s %10.1f %11.2fx\n", name.c_str(), r.peak_kb / 1024.0,
                    static_cast<double>(r.peak_kb) / static_cast<double>(empty.peak_kb));
        std::fflush(stdout);
    }

    auto window = open_window("game bench");
    if (!window) {
        std::printf("game_bench: no display or no OpenGL 3.3 context; nothing measured\n");
        return 0;
    }
    std::printf("game_bench: %s, %s, %dx%d; %d timed frames per scene after %d\n\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)), window->width(), window->height(), frames,
                kWarmFrames);

    // The yardstick.
    double cube_seconds = 0;
    {
        cube_loop cubes;
        float t = 0;
        for (int i = 0; i < 10; ++i) cubes.draw(t), finish_frame(*window);
        cube_seconds = timed_frames(frames, [&] {
            cubes.draw(t += kFrame);
            finish_frame(*window);
        }).seconds;
        if (!png_folder.empty()) {
            cubes.draw(t);
            window->save_png(png_folder + "cubes.png");
        }
    }
    std::printf("raw GL, 2,000 lit cubes: %7.2f ms a frame, %6.1f fps\n\n", cube_seconds * 1000, 1 / cube_seconds);

    // Every scene, uncapped.
    std::printf("%-24s %10s %8s %12s %10s %13s %9s\n", "scene (windowed)", "ms/frame", "fps", "x cubes fps",
                "cpu ms", "shadow draws", "map used");
    const std::vector<std::string> scenes = all_scenes();
    {
        const log_capture quiet;  // the levels log their phases
        std::vector<std::pair<std::string, bool>> runs;
        for (const std::string& name : scenes) runs.emplace_back(name, true);
        runs.emplace_back("GreenRedLight", false);  // what the sun's shadows cost
        frame_cost shadowed;
        for (const auto& [name, shadows] : runs) {
            auto w = game_world(name);
            if (!shadows) render_settings::of(*w).shadow_distance = 0;
            drawer d{*window};
            for (int i = 0; i < kWarmFrames; ++i) d.frame(*w), finish_frame(*window);
            double map_used = 0;  // the share of the shadow map drawn, over the timed frames
            const frame_cost s = timed_frames(frames, [&] {
                d.frame(*w);
                finish_frame(*window);
                const frame_plan& last = d.gl->last_frame();
                if (last.shadows)
                    map_used += static_cast<double>(last.shadow_texels()) /
                                (frame_plan::shadow_map_size * frame_plan::shadow_map_size) / frames;
            });
            if (!png_folder.empty() && shadows) {
                d.frame(*w);
                window->save_png(png_folder + name + ".png");
            }
            const std::string label = shadows ? name : name + ", no shadows";
            std::printf("%-24s %10.2f %8.1f %11.2fx %10.2f %13d %8.0f%%\n", label.c_str(), s.seconds * 1000,
                        1 / s.seconds, cube_seconds / s.seconds, s.cpu * 1000, d.gl->stats().shadow_draw_calls,
                        map_used * 100);
            if (name == "GreenRedLight" && shadows) shadowed = s;
            if (!shadows)
                std::printf("%-24s %10.2f ms a frame, %.2fx the rest of the frame (processor time: %.2fx)\n",
                            "  the shadows' share", (shadowed.seconds - s.seconds) * 1000,
                            (shadowed.seconds - s.seconds) / s.seconds, (shadowed.cpu - s.cpu) / s.cpu);
            std::fflush(stdout);
        }

    }
    shadow_share_interleaved(*window, frames);

    switch_table(*window);
    window.reset();

    return 0;
}
