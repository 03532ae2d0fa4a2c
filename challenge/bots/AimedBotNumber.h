#pragma once
// The number of the contestant under the guard's crosshair, on a screen label beside it: the
// numbers on the uniforms are too small to read from the guard's stand. Every frame, after the
// camera has moved, it follows the guard's shot ray (`Player::AimedHit`, so it names exactly the
// bot a shot would hit) and, when that meets a living contestant bot, shows the bot's number in
// plain decimal, as the kill order writes it. Otherwise `Label` is hidden; also while a round-end
// panel or the in-level menu is up. Without a guard it shows nothing.

#include <cstdint>
#include <vector>

#include "platform/core/world.h"
#include "platform/ui/text.h"

class BotCommon;
class DemoMenu;
class RoundEndBlock;
class Player;

class AimedBotNumber : public engine::component {
public:
    engine::handle<Player> Guard;
    /// Shown while a bot is aimed at.
    engine::handle<engine::object> Label;
    /// Where the number is written.
    engine::handle<engine::ui::text> Number;

    /// The living contestant bot a shot fired now would hit, or nullptr.
    BotCommon* AimedBot() const;

    void start() override;
    void late_update() override;

private:
    void Show(const BotCommon* bot);

    // Looked up once: what covers the middle of the screen when it is up.
    engine::handle<DemoMenu> menu_;
    std::vector<engine::handle<RoundEndBlock>> ends_;
    std::int32_t shown_ = -1;
};
