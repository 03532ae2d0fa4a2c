#include "challenge/bots/NumberPatch.h"

#include <string>

void NumberPatch::update() {
    if (!bot_) bot_ = object().get_component_in_parent<BotCommon>(true);
    const BotCommon* bot = bot_.get();
    if (!bot || bot->BotNumber == shown_) return;
    shown_ = bot->BotNumber;
    // In plain decimal, as the kill order shows it, so that the guard finds the number he is told.
    const std::string text = std::to_string(shown_);
    for (const auto& h : labels)
        if (engine::world_text* t = h.get()) t->set_text(text);
}
