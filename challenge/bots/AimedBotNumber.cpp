/*
 * Turns the guard's current aim into a number on a screen label. start collects the menu and the
 * round-end blocks once, and blocks created later are not noticed. Each late_update then passes
 * Show one bot or nullptr, and Show alone switches the label and writes the text.
 */
#include "challenge/bots/AimedBotNumber.h"

#include <string>

#include "challenge/bots/BotCommon.h"
#include "platform/physics/collider.h"
#include "player/Player.h"
#include "shell/DemoMenu.h"
#include "shell/RoundEndBlock.h"

BotCommon* AimedBotNumber::AimedBot() const {
    const Player* guard = Guard.get();
    if (!guard || !guard->object().active_in_hierarchy()) return nullptr;
    engine::collider* hit = guard->AimedHit().collider.get();
    if (!hit) return nullptr;
    // The same test as the shot's: the top object is a bot by its name and its component.
    engine::object& top = hit->object().root();
    if (top.name().find("Bot") == std::string::npos) return nullptr;
    BotCommon* bot = top.get_component<BotCommon>();
    return bot && !bot->IsDeadForShot() ? bot : nullptr;
}

void AimedBotNumber::start() {
    if (engine::object* menu = world().find("DemoControls")) menu_ = menu->get_component<DemoMenu>();
    for (RoundEndBlock* block : world().find_components<RoundEndBlock>(true)) ends_.emplace_back(block);
    Show(nullptr);
}

void AimedBotNumber::late_update() {
    const DemoMenu* demo = menu_.get();
    bool covered = demo && demo->MenuShown();
    for (const auto& block : ends_) covered = covered || (block && block->Shown());
    Show(covered ? nullptr : AimedBot());
}

// Hiding keeps shown_ and the text, so aiming at bot 42, away and back only switches the label.
// Since shown_ starts at -1 and drawn numbers begin at 0, the first bot's number is written even
// when it is 0.
void AimedBotNumber::Show(const BotCommon* bot) {
    if (engine::object* label = Label.get()) label->set_active(bot != nullptr);
    if (!bot || bot->BotNumber == shown_) return;
    shown_ = bot->BotNumber;
    if (engine::ui::text* t = Number.get()) t->set(std::to_string(shown_));
}
