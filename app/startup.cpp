/*
 * Assembles a runnable world and returns either that world or an error message, not both. The
 * services are attached first, so the content registration and the first scene's load run with
 * them in place. Each failing step leaves through one lambda that drops the half-built world.
 */
#include "app/startup.h"

#include "content/register.h"
#include "platform/ads/ads_sdk.h"
#include "platform/analytics/analytics.h"
#include "platform/device/device.h"
#include "platform/input/input_state.h"
#include "platform/physics/scene_presses.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace app {
namespace {

std::string known_scenes(const engine::world& w) {
    std::string list;
    for (const auto& name : w.scene_names()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

}  // namespace

started_game start_game(const options& opts) {
    started_game out;
    // Captures `out` by reference, so the explicit move is needed: the result holds a unique_ptr
    // and cannot be copied.
    auto fail = [&](std::string why) {
        out.world.reset();
        out.error = std::move(why);
        return std::move(out);
    };
    out.world = std::make_unique<engine::world>(opts.seed);
    engine::world& w = *out.world;

    const auto folder = engine::data_folder("challenge-run", opts.data_dir);
    if (!folder.empty()) {
        engine::preferences::attach(w, folder / "prefs.json");
        engine::analytics::analytics::attach(w, folder / "ad-events.jsonl");
    } else if (!opts.data_dir.empty()) {
        // An empty folder is an error only when the player named one; otherwise the run goes on
        // without files.
        return fail("cannot use the data folder '" + opts.data_dir.string() + "'");
    } else {
        engine::log("no data folder: preferences are kept in memory for this run");
        engine::preferences::of(w);
    }

    // An empty folder is passed on as it is: joined with the name it would become the relative
    // path "ads.json", looked up in the working directory.
    engine::ads::sdk::attach(w, engine::ads::load_settings(folder.empty() ? folder : folder / "ads.json"));

    engine::device& device = engine::device::of(w);
    device.set_touch(opts.touch);
    if (!opts.lang.empty() && !device.set_language_code(opts.lang))
        return fail("unknown language code '" + opts.lang + "'");
    if (opts.headless) device.set_headless(true);

    engine::input_state::of(w);
    engine::enable_scene_presses(w);
    content::register_content(w);

    const std::string scene = opts.scene.empty() ? std::string(content::boot_scene) : opts.scene;
    if (!w.has_scene(scene)) return fail("unknown scene '" + scene + "' (known scenes: " + known_scenes(w) + ")");
    w.load_scene_now(scene);
    return out;
}

}  // namespace app
