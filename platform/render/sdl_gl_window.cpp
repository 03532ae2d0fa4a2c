/*
 * Opens a window with a current OpenGL context, reads its back buffer into an image, and tears
 * everything down in reverse order. Opening runs in a fixed sequence: check for a display, start
 * SDL video, set the context attributes, create the window, then the context, then check the
 * version actually obtained. A failure at any step ends in one helper that logs and reports the
 * reason, and once the window object exists its destructor undoes whatever had been set up so far.
 */
#include "platform/render/sdl_gl_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/log.h"
#include "platform/render/window_fit.h"

namespace engine {
namespace {

// Logs first, because the string is moved into `error` afterwards. The null result lets a caller
// return the call itself.
std::unique_ptr<sdl_gl_window> fail(std::string why, std::string* error) {
    logf("window: ", why);
    if (error)
        *error = std::move(why);
    return nullptr;
}

// Closing the window unloads the GL driver, and the leak checker would then report the driver's
// one-time allocations from code it can no longer name, which no suppression can match. Under
// the sanitizers every library loaded so far stays loaded until the process ends instead.
void keep_libraries_loaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // RTLD_NOLOAD loads nothing new and RTLD_NODELETE pins a library already in memory.
            // The handle is dropped on purpose; entries without a name are skipped.
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

// A variable set to an empty string counts as not set.
bool has_env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

std::unique_ptr<sdl_gl_window> sdl_gl_window::open(const window_options& options, std::string* error) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    bool offscreen_driver = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // The offscreen and dummy drivers need no display server, so they skip this test.
    if (!offscreen_driver && !has_env("DISPLAY") && !has_env("WAYLAND_DISPLAY"))
        return fail(
            "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set; "
            "run under xvfb-run for a virtual one)",
            error);
    // No window object exists yet, so the destructor does not run for a subsystem that failed to
    // start.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("cannot open the display: ") + SDL_GetError(), error);

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_size usable;
    // If the query fails, `usable` keeps its default value and fit_window works from that.
    if (SDL_Rect bounds; SDL_GetDisplayUsableBounds(0, &bounds) == 0) usable = {bounds.w, bounds.h};
    const window_size size = fit_window(usable, {options.width, options.height});
    // A width or height of 0 asks for an automatic size, so only an explicit request that was
    // changed is logged.
    if (options.width > 0 && options.height > 0 && !(size == window_size{options.width, options.height}))
        logf("window: ", options.width, "x", options.height, " does not fit the screen (", usable.width, "x",
             usable.height, "), opening ", size.width, "x", size.height);
    const int w = size.width, h = size.height;

    // The constructor is private, which rules out std::make_unique. From here on the destructor
    // owns the video subsystem too.
    std::unique_ptr<sdl_gl_window> win(new sdl_gl_window());
    win->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!win->window_) {
        // The error text is copied before the reset, since the SDL calls in the destructor could
        // replace it.
        std::string why = std::string("cannot create a window: ") + SDL_GetError();
        win.reset();
        return fail(why, error);
    }
    win->context_ = SDL_GL_CreateContext(win->window_);
    if (!win->context_) {
        std::string why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        win.reset();
        return fail(why, error);
    }
    // The swap interval and the version query below both act on the current context.
    SDL_GL_MakeCurrent(win->window_, win->context_);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // epoxy reports ten times the major version plus the minor: 3.3 is 33, and 21 would be printed
    // as 2.1.
    if (epoxy_gl_version() < 33) {
        std::string why = "the OpenGL context is version " + std::to_string(epoxy_gl_version() / 10) + "." +
                          std::to_string(epoxy_gl_version() % 10) + ", 3.3 is needed";
        win.reset();
        return fail(why, error);
    }
    return win;
}

sdl_gl_window::~sdl_gl_window() {
    keep_libraries_loaded();
    // Both handles may be null after a failed open. The context goes before the window it was made
    // for.
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();  // the last user: also frees SDL's D-Bus link
}

int sdl_gl_window::width() const {
    int w = 0, h = 0;
    // On a high-DPI screen the drawable can have more pixels than the window's nominal size, and
    // GL works in the former.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int sdl_gl_window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void sdl_gl_window::swap() {
    SDL_GL_SwapWindow(window_);
}

image sdl_gl_window::read_pixels() const {
    image img;
    img.width = width();
    img.height = height();
    if (img.empty())
        return img;
    const std::size_t row = static_cast<std::size_t>(img.width) * 4;
    std::vector<std::uint8_t> bottom_up(row * static_cast<std::size_t>(img.height));
    // The read framebuffer binding stays at the window's own after the call, so code that reads
    // from another must bind it again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    img.rgba.resize(bottom_up.size());
    // GL returns the bottom row first while an image starts at the top: with 3 rows, row 0 is
    // copied from row 2.
    for (int y = 0; y < img.height; ++y)
        std::memcpy(&img.rgba[static_cast<std::size_t>(y) * row],
                    &bottom_up[static_cast<std::size_t>(img.height - 1 - y) * row], row);
    return img;
}

bool sdl_gl_window::save_png(const std::string& path) const {
    return engine::save_png(read_pixels(), path);
}

}  // namespace engine
