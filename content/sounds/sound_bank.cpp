#include "content/sounds/sound_bank.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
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
    return {2, std::move(s.left), kept_as, std::move(s.right)};  // interleaved as it is kept
}

}  // namespace

// The shared bank's thread: it makes the clips asked for, in the order asked, and waits for
// more in between. An exit stops it after the clip in hand, so no thread is left making sound
// while the process ends (the leak checker stops the world then).
class sound_bank::synthesis {
public:
    void ask(engine::audio_clip_ptr clip) {
        {
            const std::lock_guard lock(mutex_);
            asked_.push_back(std::move(clip));
        }
        wake_.notify_one();
    }

private:
    void run(const std::stop_token& stop) {
        for (;;) {
            engine::audio_clip_ptr clip;
            {
                std::unique_lock lock(mutex_);
                if (!wake_.wait(lock, stop, [this] { return !asked_.empty(); }) || stop.stop_requested())
                    return;
                clip = std::move(asked_.front());
                asked_.pop_front();
            }
            clip->prepare();  // at once if it is made already
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<engine::audio_clip_ptr> asked_;
    std::jthread thread_{[this](std::stop_token stop) { run(stop); }};  // last: stopped and joined first
};

sound_bank::sound_bank() {
    const auto began = std::chrono::steady_clock::now();
    list_recipes();
    for (const auto& [name, clip] : clips_) clip->prepare();
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

sound_bank::sound_bank(deferred_t) {
    list_recipes();
    // Destroyed at exit, which stops and joins its thread; the bank itself is never destroyed.
    static synthesis background;
    synthesis_ = &background;
    // The music now: every scene plays it, the first one in its first frame, which waits for it.
    if (auto music = clips_.find("music"); music != clips_.end()) synthesis_->ask(music->second);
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
    if (it != clips_.end()) {
        if (synthesis_) synthesis_->ask(it->second);
        return it->second;
    }
    engine::logf("sound bank: no clip named '", name, "'");
    return nullptr;
}

std::vector<std::string> sound_bank::names() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace content
