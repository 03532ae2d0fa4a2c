/*
 * Carries one run from options to exit code. The script and the state file's path are checked
 * before the game starts, so a refusal there costs no start-up. The world then runs in one of two
 * loops, which share the same limits and quit check, and afterwards preferences are saved before
 * any dump is written.
 */
#include "app/run.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/headless_loop.h"
#include "app/interrupt.h"
#include "app/script_runner.h"
#include "app/startup.h"
#include "app/state_dump.h"
#include "app/window_loop.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace app {
namespace {

int refuse(const std::string& why) {
    std::fprintf(stderr, "challenge_run: %s\n", why.c_str());
    return 2;
}

}  // namespace

int run(const options& opts) {
    std::optional<script> commands;
    if (!opts.script.empty()) {
        parsed_script parsed = load_script(opts.script);
        // A refused script ends the run here, before a world exists.
        if (!parsed.ok()) return refuse(parsed.error);
        commands = std::move(parsed.value);
    }

    if (!opts.dump_state.empty())
        if (std::string problem = state_file_problem(opts.dump_state); !problem.empty()) return refuse("--dump-state: " + problem);

    started_game game = start_game(opts);
    if (!game.world) return refuse(game.error);
    engine::world& w = *game.world;

    // attach takes over the events, so commands holds only a moved-from script afterwards. Without
    // a script the runner stays null, and later uses test for that.
    const script_runner* runner = commands ? &script_runner::attach(w, std::move(*commands)) : nullptr;
    engine::device& device = engine::device::of(w);
    catch_interrupts();
    const run_limits limits{opts.frames, opts.seconds};
    // Captures by reference, so device and runner must outlive the loop; both belong to the world
    // held by game.
    const quit_check quit = [&] { return device.quit_requested() || (runner && runner->quit_requested()); };

    loop_end end = loop_end::quit;
    bool screenshot_ok = true;
    if (opts.headless) {
        end = run_headless(w, limits, quit);
    } else {
        std::string error;
        std::unique_ptr<game_window> window = game_window::open(w, error, opts.window_width, opts.window_height);
        if (!window) {
            std::fprintf(stderr, "challenge_run: cannot open a window: %s. Use --headless, or run under xvfb-run.\n",
                         error.c_str());
            return 3;
        }
        // Has to be set before run, because save_last_frame is called only after the loop has
        // ended.
        window->keep_last_frame(!opts.screenshot.empty());
        window->fixed_step(opts.fixed_step);
        end = window->run(limits, quit);
        if (!opts.screenshot.empty()) screenshot_ok = window->save_last_frame(opts.screenshot);
    }
    engine::logf("run ended (", to_string(end), ") after ", w.time().frame_count(), " frames");

    auto& prefs = engine::preferences::of(w);
    prefs.save();
    if (opts.dump_prefs) {
        const std::string listing = prefs_listing(prefs);
        std::fwrite(listing.data(), 1, listing.size(), stdout);
        std::fflush(stdout);
    }
    if (!opts.dump_state.empty() && !write_state(w, opts.dump_state)) return 1;
    // Failed dump events do not stop the loop; they are counted as they happen and turn into exit
    // code 1 here.
    if (runner && runner->dump_failures() > 0) return 1;
    return screenshot_ok ? 0 : 1;
}

}  // namespace app
