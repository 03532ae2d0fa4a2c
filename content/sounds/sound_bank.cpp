#include "content/sounds/sound_bank.h"

#include <chrono>
#include <thread>

#include "content/sounds/recipes.h"
#include "platform/core/log.h"

namespace content {
namespace {

// Every clip is kept as 16-bit samples: the bank is the game's largest block of memory after
// the GL driver, and 16 bits is as much as the ear (or the sound device) takes from it.
engine::audio_clip::pcm to_pcm(recipes::sound s) {
    constexpr auto kept_as = engine::audio_clip::storage::int16;
    if (s.right.empty()) {
        if (!s.loops) synth::fade_edges(s.left, 0.001f, 0.004f);
        return {1, std::move(s.left), kept_as};
    }
    std::vector<float> stereo(2 * s.left.size());
    for (std::size_t i = 0; i < s.left.size(); ++i) {
        stereo[2 * i] = s.left[i];
        stereo[2 * i + 1] = i < s.right.size() ? s.right[i] : 0.0f;
    }
    return {2, std::move(stereo), kept_as};
}

// The shared bank's background synthesis; its destructor, at exit, asks it to stop and waits.
std::jthread& background_synthesis() {
    static std::jthread thread;
    return thread;
}

}  // namespace

sound_bank::sound_bank() {
    const auto began = std::chrono::steady_clock::now();
    list_recipes();
    for (const auto& [name, clip] : clips_) clip->prepare();
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

sound_bank::sound_bank(deferred_t) {
    list_recipes();
    // The music first (every scene starts it, the first one in its first frame, which waits for
    // it: made here it is made once, with nothing else being made beside it), then the other
    // loops, then the rest.
    std::vector<engine::audio_clip_ptr> order;
    if (auto music = clips_.find("music"); music != clips_.end()) order.push_back(music->second);
    for (const auto& [name, clip] : clips_)
        if (loops_.count(name) && name != "music") order.push_back(clip);
    for (const auto& [name, clip] : clips_)
        if (!loops_.count(name)) order.push_back(clip);
    // An exit stops it after the clip in hand, so no thread is left making sound while the
    // process ends (the leak checker stops the world then).
    background_synthesis() = std::jthread([order = std::move(order)](std::stop_token stop) {
        for (const auto& clip : order) {
            if (stop.stop_requested()) return;
            clip->prepare();
        }
    });
}

void sound_bank::list_recipes() {
    std::vector<recipes::recipe> all;
    recipes::add_effects(all);
    recipes::add_signals(all);
    recipes::add_meme_voices(all);
    recipes::add_loops(all);
    for (auto& r : all) {
        clips_[r.name] = engine::audio_clip::make_deferred(r.name, [make = std::move(r.make)] { return to_pcm(make()); });
        if (r.loops) loops_.insert(r.name);
    }
}

const sound_bank& sound_bank::shared() {
    static const sound_bank* bank = new sound_bank(deferred_t{});
    return *bank;
}

engine::audio_clip_ptr sound_bank::find(std::string_view name) const {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    engine::logf("sound bank: no clip named '", name, "'");
    return nullptr;
}

std::vector<std::string> sound_bank::names() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace content
