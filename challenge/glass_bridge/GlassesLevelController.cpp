/*
 * Runs the crossing as a loop: a test sends one bot to a pane, and the pane that learns the answer
 * stores the real one in `LastGlassesRightPlatform`, then calls the gathering and the index step
 * in that order. Gathering schedules the next test, and the index step cancels it again once the
 * last pair is done. `bots` shrinks as testers fail, while `botsAmount` keeps the starting count
 * for the guard's win.
 */
#include "challenge/glass_bridge/GlassesLevelController.h"

#include <algorithm>

#include "challenge/glass_bridge/BotGlassesLevel.h"
#include "challenge/glass_bridge/GlassesLevelPlatform.h"
#include "player/Player.h"
#include "player/PlayerBasic.h"
#include "player/PlayerSecurity.h"

namespace {
constexpr float kNextTestDelay = 7.0f;
constexpr const char* kBreakSoundChild = "glassesBrokeSound";
}  // namespace

void GlassesLevelController::start() {
    if (const engine::object* child = object().find_child(kBreakSoundChild))
        glassesBrokeSound = child->get_component<engine::audio_source>();
    GeneratePlatformsPairs();

    bots.clear();
    for (BotGlassesLevel* bot : world().find_components<BotGlassesLevel>()) bots.emplace_back(bot);
    botsAmount = static_cast<std::int32_t>(bots.size());

    FinishPoint = world().find("FinishPoint");
    // The member `PlayerSecurity` hides the class of the same name here, hence the leading `::`.
    if (auto* guard = world().find_component<::PlayerSecurity>(true))
        PlayerSecurity = guard->object().get_component<Player>();
    if (auto* contestant = world().find_component<PlayerBasic>(true)) PlayerScript = &contestant->object();
    engine::logf("GlassesLevelController: ", PlatformsPairs.size(), " pairs, ", botsAmount, " bots");
}

void GlassesLevelController::GeneratePlatformsPairs() {
    for (const MyStruct& pair : PlatformsPairs) {
        GlassesLevelPlatform* fake = random().range(0, 2) == 0 ? pair.platform1.get() : pair.platform2.get();
        if (fake) fake->isFakeGlass = true;
    }
}

void GlassesLevelController::BotChoosePlatform() {
    // A bot whose object is gone can neither test nor gather.
    std::erase_if(bots, [](const engine::handle<BotGlassesLevel>& b) { return !b.get(); });
    // The index equals the pair count once the crossing is over: with 4 pairs, index 4 stops here.
    if (bots.empty() || ActivePlatformPairIndex < 0 ||
        ActivePlatformPairIndex >= static_cast<std::int32_t>(PlatformsPairs.size()))
        return;

    // The draw serves directly as an index, so it relies on the range excluding its upper bound:
    // three bots give 0, 1 or 2.
    BotGlassesLevel* tester = bots[static_cast<std::size_t>(random().range(0, static_cast<int>(bots.size())))].get();
    // A pane's trigger volume reacts only to a bot with this flag; gathering clears it from the
    // bots before the next draw.
    tester->IsBotCheckPlatform = true;

    const MyStruct& pair = PlatformsPairs[static_cast<std::size_t>(ActivePlatformPairIndex)];
    const bool first = random().range(0, 2) == 0;
    GlassesLevelPlatform* chosen = first ? pair.platform1.get() : pair.platform2.get();
    if (!chosen || chosen->IsBroken()) chosen = first ? pair.platform2.get() : pair.platform1.get();
    if (!chosen) return;
    if (engine::nav_agent* a = tester->AgentInBot()) a->set_destination(chosen->Center());
    engine::logf("GlassesLevelController: ", tester->object().name(), " tests pair ", ActivePlatformPairIndex);
}

void GlassesLevelController::GoToLastGlassesPlatform() {
    const GlassesLevelPlatform* gathering = LastGlassesRightPlatform.get();
    if (!gathering) return;
    // Drops a test still pending from an earlier find, so that the new 7 s count is the one that
    // runs.
    cancel_invoke();
    const engine::vec3 at = gathering->Center();
    for (const auto& handle : bots) {
        BotGlassesLevel* bot = handle.get();
        if (!bot) continue;
        bot->IsBotCheckPlatform = false;
        if (engine::nav_agent* a = bot->AgentInBot()) a->set_destination(at);
    }
    invoke(&GlassesLevelController::BotChoosePlatform, kNextTestDelay);
    if (const auto index = gathering->GetIndexPairPlatform())
        engine::logf("GlassesLevelController: pair ", *index, " found, bots gather");
}

// Has to run after GoToLastGlassesPlatform: with 4 pairs, a find at index 3 makes it 4, and
// GoToFinishPoint then cancels the test just scheduled and replaces the gathering destination. In
// the opposite order the bots would be sent back to the pane.
void GlassesLevelController::IncrementActivePlatformPairIndex() {
    ActivePlatformPairIndex += 1;
    const GlassesLevelPlatform* last = LastGlassesRightPlatform.get();
    if (!last || PlatformsPairs.empty()) return;
    const MyStruct& lastPair = PlatformsPairs.back();
    if (last == lastPair.platform1.get() || last == lastPair.platform2.get()) GoToFinishPoint();
}

void GlassesLevelController::GoToFinishPoint() {
    cancel_invoke();
    const engine::object* finish = FinishPoint.get();
    for (const auto& handle : bots) {
        BotGlassesLevel* bot = handle.get();
        if (!bot) continue;
        bot->IsBotCheckPlatform = false;
        if (finish)
            if (engine::nav_agent* a = bot->AgentInBot()) a->set_destination(finish->transform().position());
    }
    engine::log("GlassesLevelController: bridge crossed, bots head for the finish");
}

void GlassesLevelController::CheckWinRoundSecurity() {
    if (!Player::PlayerIsSecurity) return;
    const Player* guard = PlayerSecurity.get();
    // The kills are compared with the starting count, so bots already removed from `bots` still
    // have to be shot: with 6 at the start and 2 failed, the win still needs 6.
    if (!guard || static_cast<std::int32_t>(guard->KilledBots.size()) != botsAmount) return;
    if (engine::object* contestant = PlayerScript.get())
        if (Player* p = contestant->get_component<Player>()) p->ShowWinEffectGreenLight();
}
