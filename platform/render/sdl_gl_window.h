#pragma once
// A resizable SDL2 window with an OpenGL 3.3 core context (functions through libepoxy).
// The context is current on the thread that opened the window. Destroy GL users
// (gl_renderer) before the window.

#include <memory>
#include <string>

#include "platform/render/screenshot.h"

struct SDL_Window;

namespace engine {

struct window_options {
    std::string title = "game";
    /// Pixels; 0 picks a size that fits the screen (see window_fit.h). A size larger than the
    /// screen's usable area is scaled down, keeping its shape.
    int width = 0, height = 0;
    bool resizable = true;
    bool hidden = false;  // offscreen use: screenshots, tests
    bool vsync = false;
};

class sdl_gl_window {
public:
    /// nullptr with the reason in `error` (and a log line) when no display can be opened or
    /// no OpenGL 3.3 core context can be made.
    static std::unique_ptr<sdl_gl_window> open(const window_options& options = {}, std::string* error = nullptr);
    /// Under the sanitizers it first keeps every library loaded so far in memory, so that the leak
    /// checker can still name the GL driver's one-time allocations at exit.
    ~sdl_gl_window();
    sdl_gl_window(const sdl_gl_window&) = delete;
    sdl_gl_window& operator=(const sdl_gl_window&) = delete;

    /// Drawable size in pixels (follows resizes).
    int width() const;
    int height() const;
    /// Shows the frame just drawn.
    void swap();
    /// The frame just drawn, read back from the back buffer: call after rendering and before
    /// swap (after swap the back buffer holds nothing defined).
    image read_pixels() const;
    /// read_pixels written as PNG; false with a log line on failure.
    bool save_png(const std::string& path) const;

    SDL_Window* native() const { return window_; }

private:
    sdl_gl_window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
