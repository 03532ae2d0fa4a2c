#include "app/run.h"

#include <cstdio>
#include <optional>

#include "app/headless_loop.h"
#include "app/interrupt.h"
#include "app/script_runner.h"
#include "app/startup.h"
#include "app/state_dump.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace app {
namespace {

int refuse(const std::string& why) {
    std::fprintf(stderr, "challenge_run: %s\n", why.c_str());
    return 2;
}

loop_end run_frames(engine::world& w, const options& opts, const quit_check& quit) {
    const run_limits limits{opts.frames, opts.seconds};
    if (opts.headless) return run_headless(w, limits, quit);
    // The windowed loop (SDL window, real-time pacing at the target frame rate) goes here.
    engine::log("windowed mode is not available yet: running headless");
    return run_headless(w, limits, quit);
}

}  // namespace

int run(const options& opts) {
    std::optional<script> commands;
    if (!opts.script.empty()) {
        parsed_script parsed = load_script(opts.script);
        if (!parsed.ok()) return refuse(parsed.error);
        commands = std::move(parsed.value);
    }

    started_game game = start_game(opts);
    if (!game.world) return refuse(game.error);
    engine::world& w = *game.world;

    const script_runner* runner = commands ? &script_runner::attach(w, std::move(*commands)) : nullptr;
    engine::device& device = engine::device::of(w);
    catch_interrupts();
    const loop_end end = run_frames(w, opts, [&] { return device.quit_requested() || (runner && runner->quit_requested()); });
    engine::logf("run ended (", to_string(end), ") after ", w.time().frame_count(), " frames");

    auto& prefs = engine::preferences::of(w);
    prefs.save();
    if (opts.dump_prefs) {
        const std::string listing = prefs_listing(prefs);
        std::fwrite(listing.data(), 1, listing.size(), stdout);
        std::fflush(stdout);
    }
    if (!opts.dump_state.empty() && !write_state(w, opts.dump_state)) return 1;
    return 0;
}

}  // namespace app
