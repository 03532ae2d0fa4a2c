#include "content/sounds/sound_bank.h"

#include <chrono>

#include "content/sounds/recipes.h"
#include "platform/core/log.h"

namespace content {

sound_bank::sound_bank() {
    const auto began = std::chrono::steady_clock::now();
    std::vector<recipes::sound> sounds;
    recipes::add_effects(sounds);
    recipes::add_signals(sounds);
    recipes::add_loops(sounds);
    for (auto& s : sounds) {
        if (s.right.empty()) {
            if (!s.loops) synth::fade_edges(s.left, 0.001f, 0.004f);
            clips_[s.name] = engine::audio_clip::make(s.name, 1, std::move(s.left));
        } else {
            std::vector<float> stereo(2 * s.left.size());
            for (std::size_t i = 0; i < s.left.size(); ++i) {
                stereo[2 * i] = s.left[i];
                stereo[2 * i + 1] = i < s.right.size() ? s.right[i] : 0.0f;
            }
            clips_[s.name] = engine::audio_clip::make(s.name, 2, std::move(stereo));
        }
        if (s.loops) loops_.insert(s.name);
    }
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

const sound_bank& sound_bank::shared() {
    static const sound_bank bank;
    return bank;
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
