#include "challenge/bots/NumberPatch.h"

#include <string>

void NumberPatch::update() {
    if (!bot_) bot_ = object().get_component_in_parent<BotCommon>(true);
    const BotCommon* bot = bot_.get();
    if (!bot || bot->BotNumber == shown_) return;
    shown_ = bot->BotNumber;
    std::string text = std::to_string(shown_);
    text.insert(0, text.size() < 3 ? 3 - text.size() : 0, '0');
    for (const auto& h : labels)
        if (engine::world_text* t = h.get()) t->set_text(text);
}
