/*
 * Runs the game in an SDL window: open builds the window, the GL renderers and the sound output,
 * and run then repeats input, step, drawing and waiting until a limit, a quit check or a close
 * request ends it. The window's members remember what SDL and the world were last told (focus,
 * minimised, cursor, vsync), so each is told again only on a change. The GL context belongs to the
 * window, so the renderers are created after it and destroyed before it.
 */
#include "app/window_loop.h"

#include <SDL.h>
#include <epoxy/gl.h>

#if defined(__SANITIZE_ADDRESS__)
#endif

#include "app/allocator.h"
#include "app/frame_pacer.h"
#include "app/headless_loop.h"
#include "app/script_runner.h"
#include "platform/audio/audio_mixer.h"
#include "platform/device/device.h"
#include "platform/input/input_state.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/sdl_gl_window.h"
#include "platform/ui/gl_ui_renderer.h"

namespace app {
namespace {

using clock = frame_pacer::clock;

// While minimised nothing is swapped, so vsync cannot hold an uncapped loop back.
constexpr int minimised_frame_rate = 30;


}  // namespace

game_window::game_window(engine::world& w) : world_(w) {}

// A failure at any stage returns nullptr, and the destructor releases whatever was already made.
// Sound and the headless flag are touched only after all the graphics succeeded, so a failed open
// leaves the world's device and mixer as they were.
std::unique_ptr<game_window> game_window::open(engine::world& w, std::string& error, int width, int height) {
    // Ctrl-C stays ours (interrupt.h): SDL would turn it into a close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<game_window> win(new game_window(w));
    engine::window_options options;
    options.title = "Challenge Run";
    options.width = width;
    options.height = height;
    {
        // The reason comes back in `error`; the caller prints it as one line.
        engine::log_capture quiet;
        win->window_ = engine::sdl_gl_window::open(options, &error);
    }
    if (!win->window_) return nullptr;
    win->renderer_ = engine::gl_renderer::create(&error);
    if (!win->renderer_) return nullptr;
    win->ui_ = engine::ui::gl_ui_renderer::create(&error);
    if (!win->ui_) return nullptr;
    // Every program is built: the driver may let its shader compiler go (Mesa keeps its library
    // of GLSL built-in functions, some 6 MB, until asked to).
    glReleaseShaderCompiler();

    win->sound_card_ = engine::audio_mixer::of(w).open_sdl_device();
    engine::device::of(w).set_headless(false);
    // Gives the input the real window size before the first frame, without waiting for a resize
    // event.
    win->refresh_view();
    return win;
}

game_window::~game_window() {
    // sound_card_ is still false when open gave up early, and the mixer is then left alone.
    if (sound_card_) engine::audio_mixer::of(world_).set_device(nullptr);
    ui_.reset();  // GL objects go before their context
    renderer_.reset();
    window_.reset();
}

// Window sizes come in two units, which differ on a high-density display: 1280x720 points may be
// 2560x1440 pixels. sdl_ gets both so that it can convert between them, while the game's screen
// size is in pixels.
void game_window::refresh_view() {
    int points_w = 0, points_h = 0;
    SDL_GetWindowSize(window_->native(), &points_w, &points_h);
    const int pixels_w = window_->width(), pixels_h = window_->height();
    sdl_.set_view({{static_cast<float>(points_w), static_cast<float>(points_h)},
                   {static_cast<float>(pixels_w), static_cast<float>(pixels_h)}});
    // A minimised window may report no size; the game keeps the last real one.
    if (pixels_w > 0 && pixels_h > 0)
        engine::input_state::of(world_).set_screen_size({static_cast<float>(pixels_w), static_cast<float>(pixels_h)});
}

// Drains the whole queue even after a close request, so events queued behind it still reach the
// input and the world before false is returned.
bool game_window::pump_events() {
    auto& in = engine::input_state::of(world_);
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        const engine::window_signal signal = sdl_.apply(e, in);
        switch (signal) {
            case engine::window_signal::quit: open = false; break;
            case engine::window_signal::focus_gained:
            case engine::window_signal::focus_lost: {
                const bool focused = signal == engine::window_signal::focus_gained;
                // focused_ is empty until the first focus event, so that one is passed on
                // whichever way it goes; after it, repeats are dropped.
                if (focused_ != focused) {
                    focused_ = focused;
                    world_.set_application_focus(focused);
                }
                break;
            }
            case engine::window_signal::minimized:
                if (!minimised_) {
                    minimised_ = true;
                    world_.set_application_pause(true);
                }
                break;
            case engine::window_signal::restored:
                if (minimised_) {
                    minimised_ = false;
                    world_.set_application_pause(false);
                    // The size may have been reported as zero while minimised, so it is read again
                    // here.
                    refresh_view();
                }
                break;
            case engine::window_signal::resized: refresh_view(); break;
            case engine::window_signal::none: break;
        }
    }
    return open;
}

void game_window::apply_cursor() {
    const auto& in = engine::input_state::of(world_);
    const engine::sdl_cursor want = engine::sdl_cursor_for(in.lock_state, in.cursor_visible);
    // cursor_ is empty before the first call, so the first frame applies every setting.
    if (cursor_ == want) return;
    if ((!cursor_ || cursor_->relative != want.relative) &&
        SDL_SetRelativeMouseMode(want.relative ? SDL_TRUE : SDL_FALSE) != 0 && !cursor_warned_) {
        engine::logf("window: cannot lock the mouse: ", SDL_GetError());
        cursor_warned_ = true;
    }
    SDL_SetWindowGrab(window_->native(), want.grab ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(want.show ? SDL_ENABLE : SDL_DISABLE);
    // Stored even when locking the mouse failed, so SDL is not asked again each frame, only once
    // the wanted relative mode changes.
    cursor_ = want;
}

// A target of 60 turns vsync off, while 0 or -1 turns it on. vsync_ starts empty, so the first
// call sets the interval in either case.
void game_window::apply_swap_interval(int target_fps) {
    // Capped, the pacer holds the rate (vsync would round it to the display's); uncapped, vsync
    // keeps the loop from drawing frames nobody sees. Adaptive vsync where the driver has it.
    const bool vsync = target_fps < 1;
    if (vsync_ == vsync) return;
    vsync_ = vsync;
    if (!vsync) SDL_GL_SetSwapInterval(0);
    else if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void game_window::draw() {
    const int width = window_->width(), height = window_->height();
    renderer_->render(world_, width, height);
    ui_->render(world_, width, height);
}

loop_end game_window::run(const run_limits& limits, const quit_check& quit) {
    auto& in = engine::input_state::of(world_);
    const stop_rule stop(world_, limits, quit);
    clock::time_point previous_start{};
    bool first = true;
    long frames = 0;
    frame_pacer pacer(clock::now());
    for (;;) {
        if (auto end = stop.check(world_)) return *end;
        const clock::time_point start = clock::now();
        // The first frame has no earlier start to measure from: previous_start is still the
        // clock's epoch, and the difference would be a huge step.
        const float dt = first || fixed_step_ ? headless_frame_time
                                              : std::chrono::duration<float>(start - previous_start).count();
        previous_start = start;
        first = false;

        in.begin_frame();
        if (!pump_events()) return loop_end::quit;
        script_runner::feed(world_, dt);
        world_.step(dt);
        apply_cursor();

        const int target = world_.time().target_frame_rate();
        apply_swap_interval(target);
        // Asked after the step but before the drawing, because the picture must be read before the
        // swap; the back buffer's contents are undefined after it.
        const bool last = stop.check(world_).has_value();
        if (!minimised_) {
            draw();
            if (last && keep_last_frame_) last_frame_ = window_->read_pixels();
            window_->swap();
        }
        if (last) continue;  // ends at the top without waiting

        const clock::time_point done = clock::now();
        // The 30 applies only when minimised without a cap; a minimised game with a target of 60
        // is still paced at 60.
        const auto wait = pacer.frame_done(done, minimised_ && target < 1 ? minimised_frame_rate : target);
        if (++frames % kReleaseEveryFrames == 0) release_freed_memory();  // in the time the frame waits
        // The sleep ends at a fixed moment counted from `done`, so time spent releasing memory
        // comes out of the wait: with 10 ms to wait and 2 ms of releasing, about 8 ms are slept.
        if (wait > clock::duration::zero()) sleep_until_precisely(done + wait);
    }
}

bool game_window::save_last_frame(const std::filesystem::path& file) {
    if (last_frame_.empty()) {
        // Drawn without a swap and read straight back, so the window must still be open when this
        // is called.
        draw();
        last_frame_ = window_->read_pixels();
    }
    if (!engine::save_png(last_frame_, file.string())) return false;
    engine::logf("screenshot: ", file.string(), " (", last_frame_.width, "x", last_frame_.height, ")");
    return true;
}

}  // namespace app
