#pragma once
// The windowed frame loop: a resizable SDL window with an OpenGL 3.3 core context, the GL
// renderer and the sound card. Each frame:
//   1. input_state::begin_frame, then SDL's events into the input (platform/input/sdl_input.h);
//      focus changes become world::set_application_focus, minimise and restore
//      world::set_application_pause (each only when it changes), and a close request ends the
//      loop before the frame runs; then the script's input (script_runner::feed);
//   2. world::step with the real time since the previous frame started (the first frame: 1/30 s);
//   3. the cursor follows the input's lock state and visibility;
//   4. the 3D scene, then the UI over it; swap (nothing is drawn while minimised);
//   5. a wait that holds time().target_frame_rate(); below 1 the loop runs as fast as vsync lets it.
//      Every kReleaseEveryFrames-th frame hands freed memory back to the system (allocator.h) first.
// The limits, the quit check and Ctrl-C stop it as they stop the headless loop (frame_loop.h).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/frame_loop.h"
#include "platform/input/sdl_input.h"
#include "platform/render/screenshot.h"

namespace engine {
class gl_renderer;
class sdl_gl_window;
namespace ui {
class gl_ui_renderer;
}
}  // namespace engine

namespace app {

class game_window {
public:
    /// Opens the window for `w`, which must outlive it: the device stops being headless and the
    /// mixer moves to the sound card (without one it stays on the null device, with a log line).
    /// nullptr with the reason in `error` when no window or no OpenGL 3.3 context can be had.
    /// `width` x `height` is the size asked for; 0 fits the window to the screen.
    static std::unique_ptr<game_window> open(engine::world& w, std::string& error, int width = 0, int height = 0);
    /// Puts the mixer back on the null device and closes the window.
    ~game_window();
    game_window(const game_window&) = delete;
    game_window& operator=(const game_window&) = delete;

    /// Keeps the picture of the frame that ends the loop (read before its swap), for save_last_frame.
    void keep_last_frame(bool on) { keep_last_frame_ = on; }
    /// Each frame advances the game by the headless frame time (1/30 s) however long it really
    /// took, so that a scripted windowed run plays the same on a slow machine.
    void fixed_step(bool on) { fixed_step_ = on; }
    loop_end run(const run_limits& limits, const quit_check& quit);
    /// Writes the kept frame as PNG. When the loop ended without drawing one (a close request,
    /// Ctrl-C, --frames 0) the world's current state is drawn for it. False with a log line on failure.
    bool save_last_frame(const std::filesystem::path& file);

private:
    explicit game_window(engine::world& w);
    bool pump_events();  // false: the window was asked to close
    void refresh_view();
    void apply_cursor();
    void apply_swap_interval(int target_fps);
    void draw();

    engine::world& world_;
    std::unique_ptr<engine::sdl_gl_window> window_;
    std::unique_ptr<engine::gl_renderer> renderer_;
    std::unique_ptr<engine::ui::gl_ui_renderer> ui_;
    engine::sdl_input sdl_;
    engine::image last_frame_;
    bool sound_card_ = false;
    bool keep_last_frame_ = false;
    bool fixed_step_ = false;
    bool minimised_ = false;
    std::optional<bool> focused_;
    std::optional<engine::sdl_cursor> cursor_;
    std::optional<bool> vsync_;
    bool cursor_warned_ = false;
};

}  // namespace app
