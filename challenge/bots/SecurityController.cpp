/*
 * Keeps the queue of numbers to shoot and the panel in step. MakeKillPlayerMessage both queues a
 * new number and redraws the panel, and OnDieBot calls it again to bring back the oldest number
 * once another has left the queue.
 */
#include "challenge/bots/SecurityController.h"

#include <algorithm>
#include <string>

#include "challenge/bots/KillPlayerNumberText.h"
#include "challenge/bots/killPlayerMessage.h"

void SecurityController::start() {
    // The leading `::` names the class, since a member with the same name hides it inside this
    // class.
    if (auto* panel = world().find_component<::killPlayerMessage>(true)) KillPlayerMessage = &panel->object();
    if (auto* marker = world().find_component<::KillPlayerNumberText>(true))
        KillPlayerNumberText = marker->object().get_component<engine::ui::text>();
    SetPanelShown(false);
    if (engine::object* child = object().find_child("messageSound"))
        MessageSound = child->get_component<engine::audio_source>();
}

void SecurityController::MakeKillPlayerMessage(std::int32_t playerNumber) {
    engine::log("MakeKillPlayerMessage");
    SetPanelShown(true);
    if (engine::ui::text* label = KillPlayerNumberText.get()) label->set(std::to_string(playerNumber));
    // The label already shows the number even if it is a repeat. Returning here keeps the queue
    // free of duplicates and lets OnDieBot show the front number again without sounding the alert.
    if (std::find(toKillsBots.begin(), toKillsBots.end(), playerNumber) != toKillsBots.end()) return;
    toKillsBots.push_back(playerNumber);
    if (engine::audio_source* sound = MessageSound.get(); sound && !sound->is_playing()) sound->play();
}

void SecurityController::OnDieBot(std::int32_t playerNumber) {
    engine::log("OnDieBot");
    if (auto it = std::find(toKillsBots.begin(), toKillsBots.end(), playerNumber); it != toKillsBots.end()) {
        engine::logf("Remove(playerNumber ", playerNumber);
        toKillsBots.erase(it);
    }
    // Runs even if the number was not queued. With {4, 7} queued the panel may show 7; when 7 dies
    // it falls back to 4, and when 4 dies too it hides.
    if (!toKillsBots.empty()) {
        MakeKillPlayerMessage(toKillsBots.front());
        return;
    }
    engine::log("Count == 0");
    SetPanelShown(false);
}

void SecurityController::SetPanelShown(bool shown) {
    if (engine::object* panel = KillPlayerMessage.get()) panel->set_active(shown);
}
