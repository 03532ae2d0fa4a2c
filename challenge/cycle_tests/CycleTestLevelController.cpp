/*
 * Runs the cycle-test level for both roles, contestant and guard. Setup gathers the bots, guards,
 * player and labels and dooms some bots early; late_update counts the time down and, at zero, adds
 * every unfinished bot to `failedBots`. From there the roles part: for a contestant, guard bots
 * shoot the failed ones in passes of KillFailedBots, which empties the list; for a guard player
 * the list stays whole and its size is the number of kills needed to win.
 */
#include "challenge/cycle_tests/CycleTestLevelController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "challenge/bots/BotSecurity.h"
#include "challenge/cycle_tests/BotCycleTests.h"
#include "platform/anim/animator.h"
#include "platform/physics/rigid_body.h"
#include "player/AdvancedWalkerController.h"
#include "player/AnimationControl.h"
#include "player/Player.h"
#include "player/PlayerBasic.h"
#include "player/PlayerSecurity.h"

namespace {
const LocalText kTimeUp{"Time ran out before you passed every test", "Время вышло, а испытания не пройдены",
                        "Tüm testleri geçemeden süre doldu"};
constexpr float kDoomChance = 0.7f;  // a draw above this dooms the bot
constexpr float kMinFailDelay = 10.0f, kMaxFailDelay = 60.0f;
constexpr float kShootDelay = 2.0f;
constexpr float kShootRetryDelay = 3.5f;
constexpr float kWinDelay = 2.0f;
// Start value of the nearest-guard search, so a guard this far away or farther is not chosen.
constexpr float kNoGuardDistance = 10000.0f;
// The number that opens the final trigger in setTriggerTest, kept apart from tests 1 to 5.
constexpr std::int32_t kFinishTrigger = 99;

// Compares the objects behind the handles. An emptied handle would match a null `bot`, so callers
// pass a real one.
bool Contains(const std::vector<engine::handle<BotCycleTests>>& list, const BotCycleTests* bot) {
    return std::any_of(list.begin(), list.end(), [bot](const auto& h) { return h.get() == bot; });
}

// Prefers a body on the object itself and falls back to one on its children.
engine::rigid_body* BodyOf(engine::object& o) {
    if (auto* body = o.get_component<engine::rigid_body>()) return body;
    return o.get_component_in_children<engine::rigid_body>();
}
}  // namespace

void CycleTestLevelController::start() { Setup(); }

// Order matters: the bots must be gathered before SetFailedBots draws from them, and PlayerObject
// must be found before the contestant can be placed.
void CycleTestLevelController::Setup() {
    if (engine::object* area = world().find("PlaceToBotsAfterCircle"))
        PlaceToBotsAfterCircle = area->get_component<engine::mesh_renderer>();
    if (auto* guard = world().find_component<PlayerSecurity>(true))
        PlayerSecutiry = guard->object().get_component<Player>();
    if (auto* contestant = world().find_component<PlayerBasic>(true)) PlayerObject = &contestant->object();
    bots.clear();
    for (BotCycleTests* bot : world().find_components<BotCycleTests>()) bots.emplace_back(bot);
    userPlace = world().find("userPlaceStartLevel");

    if (!Player::PlayerIsSecurity) {
        engine::object* contestant = PlayerObject.get();
        const engine::object* place = userPlace.get();
        // Moves the body's own transform, since the body may sit on a child of the player object.
        // Without a player, a start place or a body, the contestant stays where the scene put it.
        if (engine::rigid_body* body = contestant && place ? BodyOf(*contestant) : nullptr)
            body->transform().set_position_and_rotation(place->transform().position(), place->transform().rotation());
    }

    setTriggerTest(1);

    MinutesTimer.reset();
    SecondsTimer.reset();
    if (engine::object* label = world().find("minutes")) MinutesTimer = label->get_component<engine::ui::text>();
    if (engine::object* label = world().find("seconds")) SecondsTimer = label->get_component<engine::ui::text>();
    securityBots.clear();
    for (BotSecurity* guard : world().find_components<BotSecurity>()) securityBots.emplace_back(guard);

    SetFailedBots();
    engine::logf("CycleTestLevelController: set-up with ", bots.size(), " bots, ", securityBots.size(),
                 " guards, ", failedBots.size(), " doomed");
}

// Leaves at most one trigger on. 1 to 5 open that test, so 3 opens `triggers[2]`; 99 opens the
// final one; any other number, such as 0 or 6, closes them all.
void CycleTestLevelController::setTriggerTest(std::int32_t numberTrigger) {
    engine::handle<engine::object>* const triggers[] = {&TriggerTest1, &TriggerTest2, &TriggerTest3,
                                                        &TriggerTest4, &TriggerTest5, &FinalTrigger};
    for (auto* trigger : triggers)
        if (engine::object* o = trigger->get()) o->set_active(false);

    engine::handle<engine::object>* open = nullptr;
    if (numberTrigger >= 1 && numberTrigger <= 5) open = triggers[numberTrigger - 1];
    if (numberTrigger == kFinishTrigger) open = &FinalTrigger;
    if (engine::object* o = open ? open->get() : nullptr) o->set_active(true);
}

// Picks the bots that fail before the time is up. They join `failedBots` at once, although each
// fails only after its own delay.
void CycleTestLevelController::SetFailedBots() {
    for (const auto& handle : bots) {
        BotCycleTests* bot = handle.get();
        // Skips bots already listed, so a second call neither doubles an entry nor schedules
        // another failure for them.
        if (!bot || Contains(failedBots, bot)) continue;
        // A draw of 0.65 spares the bot and 0.85 dooms it, so about three bots in ten fail early.
        if (random().range(0.0f, 1.0f) <= kDoomChance) continue;
        failedBots.emplace_back(bot);
        bot->InvokeBotFail(random().range(kMinFailDelay, kMaxFailDelay));
    }
}

// Counts down and settles the level at zero. The timer is set back to 0 and falls below it again
// with the next frame's time, so this block keeps running after the end: `timerEnd` limits the
// first part to one run, while the guard's win is checked again each time.
void CycleTestLevelController::late_update() {
    _levelTimer -= time().delta_time();
    if (_levelTimer < 0) {
        _levelTimer = 0;
        if (!timerEnd) {
            timerEnd = true;
            // Bots doomed at the start are already in the list. Adding them twice would raise the
            // number of kills the guard player needs.
            for (BotCycleTests* bot : world().find_components<BotCycleTests>())
                if (!bot->completedCycle && !Contains(failedBots, bot)) failedBots.emplace_back(bot);
            if (Player::PlayerIsSecurity) {
                // For a guard player the bots only fail here; shooting them is left to the player.
                // In the contestant's game the guard bots do it after a short delay.
                for (const auto& handle : failedBots)
                    if (BotCycleTests* bot = handle.get()) bot->OnFailedBot();
            } else {
                invoke(&CycleTestLevelController::KillFailedBots, kShootDelay);
            }
            engine::logf("CycleTestLevelController: time is up, ", failedBots.size(), " bots failed");
            OnEndTimePlayer();
        }
        if (Player::PlayerIsSecurity && !gameCompletedSecurity) {
            const Player* guard = PlayerSecutiry.get();
            // Compares counts only, not which bots were shot: with five failed bots the guard wins
            // once `KilledBots` holds five. If no bot failed and none was shot, he wins at once.
            if (guard && failedBots.size() == guard->KilledBots.size()) {
                gameCompletedSecurity = true;
                ShowWinEffectInvoke();
            }
        }
    }
    UpdateTimerVisual();
}

// Decides the contestant's fate when the time is up: a win after a short delay if the circuit was
// completed, otherwise death with the time-out message. The guard's result is settled in
// late_update instead.
void CycleTestLevelController::OnEndTimePlayer() {
    if (Player::PlayerIsSecurity) return;
    if (PlayerCompletedLevel) {
        invoke(&CycleTestLevelController::ShowWinEffectInvoke, kWinDelay);
        return;
    }
    if (engine::object* contestant = PlayerObject.get())
        if (auto* player = contestant->get_component<Player>()) player->ShowDieEffectGreenLight(kTimeUp);
}

void CycleTestLevelController::ShowWinEffectInvoke() {
    if (engine::object* contestant = PlayerObject.get())
        if (auto* player = contestant->get_component<Player>()) player->ShowWinEffectGreenLight();
}

void CycleTestLevelController::UpdateTimerVisual() {
    engine::ui::text* minutesLabel = MinutesTimer.get();
    engine::ui::text* secondsLabel = SecondsTimer.get();
    if (!minutesLabel || !secondsLabel) return;
    // Rounded to tenths before the minutes are split off, so 59.96 s reads 1:00.0, not 0:60.0.
    const double tenths = std::round(std::max(0.0, static_cast<double>(_levelTimer)) * 10);
    // Whole-number division by 600 tenths a minute. For 83.44 s, `tenths` is 834, `minutes` is 1
    // and the remaining 234 tenths print as "23.4".
    const int minutes = static_cast<int>(tenths) / 600;
    char buffer[32];
    // Pads to four characters, so 5 seconds reads "05.0" and the label keeps its width.
    std::snprintf(buffer, sizeof buffer, "%04.1f", (tenths - 600.0 * minutes) / 10);
    minutesLabel->set(std::to_string(minutes));
    secondsLabel->set(buffer);
}

// Makes one pass over the failed bots and gives each the nearest free guard. Bots that find none
// are kept for another pass 3.5 s later, by when guards may have finished their shots. With five
// bots and three free guards in range, three are served now and two wait.
void CycleTestLevelController::KillFailedBots() {
    std::vector<engine::handle<BotCycleTests>> unserved;
    for (const auto& handle : failedBots) {
        BotCycleTests* bot = handle.get();
        if (!bot) continue;  // its object is gone: nothing left to shoot
        // The agent walks the bot's "BotWrapper": that is where the bot is, not its own object.
        engine::object* body = bot->BotWrapper ? bot->BotWrapper.get() : &bot->object();
        BotSecurity* guard = GetNearestSecurityBot(body);
        if (!guard) {
            unserved.push_back(handle);
            continue;
        }
        // The guard reads this handle when the shot goes off, not here, so it has to hold the
        // victim until then.
        guard->BotCycleTests = bot;
        // Marks the guard busy at once, so the search for the next bot in this same loop passes it
        // over and no victim is overwritten.
        guard->InitShootToPoint(body);
    }
    // Drops the served bots, so each is handed to a guard only once. The list must not be changed
    // inside the loop above, which is still walking it.
    failedBots = std::move(unserved);
    if (!failedBots.empty()) invoke(&CycleTestLevelController::KillFailedBots, kShootRetryDelay);
}

// Straight search over all guards, in three dimensions. Returns nullptr when there is no body to
// aim at or no guard is both free and near enough; KillFailedBots then keeps the bot for later.
BotSecurity* CycleTestLevelController::GetNearestSecurityBot(engine::object* failedBot) {
    if (!failedBot) return nullptr;
    const engine::vec3 at = failedBot->transform().position();
    BotSecurity* nearest = nullptr;
    float best = kNoGuardDistance;
    for (const auto& handle : securityBots) {
        BotSecurity* guard = handle.get();
        if (!guard) continue;
        const float distance = glm::distance(guard->transform().position(), at);
        // The strict comparison keeps the first of two equally distant guards.
        if (distance < best && !guard->ShootActive) {
            nearest = guard;
            best = distance;
        }
    }
    return nearest;
}

// Freezes the contestant: control, animation script and camera rig go off, and the kinematic body
// no longer answers to gravity or pushes. It does nothing in the guard's game.
void CycleTestLevelController::DisablePlayer() {
    engine::object* contestant = PlayerObject.get();
    if (Player::PlayerIsSecurity || !contestant) return;
    if (auto* walker = contestant->get_component<AdvancedWalkerController>()) walker->set_enabled(false);
    if (auto* animation = contestant->get_component<AnimationControl>()) animation->set_enabled(false);
    if (engine::object* rig = contestant->find_child("CameraRoot")) rig->set_active(false);
    // Leaves the animator in its grounded state even if the player was stopped in mid-air.
    // EnablePlayer does not reset this flag.
    if (auto* animator = contestant->get_component_in_children<engine::animator>())
        animator->set_bool("IsGrounded", true);
    if (engine::rigid_body* body = BodyOf(*contestant)) body->is_kinematic = true;
}

// Undoes DisablePlayer step by step. A part switched off there must be switched on again here, or
// the contestant stays partly frozen.
void CycleTestLevelController::EnablePlayer() {
    engine::object* contestant = PlayerObject.get();
    if (Player::PlayerIsSecurity || !contestant) return;
    if (auto* walker = contestant->get_component<AdvancedWalkerController>()) walker->set_enabled(true);
    if (auto* animation = contestant->get_component<AnimationControl>()) animation->set_enabled(true);
    if (engine::object* rig = contestant->find_child("CameraRoot")) rig->set_active(true);
    if (engine::rigid_body* body = BodyOf(*contestant)) body->is_kinematic = false;
}

// Picks a random point in the box around the area's mesh, height included. A centre of 10 with an
// extent of 2 gives 8 to 12 on that axis. Each call draws anew, so the place where a finished bot
// is set down and the point it then walks to differ.
engine::vec3 CycleTestLevelController::GetRandomPosAfterCycle() {
    const engine::mesh_renderer* area = PlaceToBotsAfterCircle.get();
    // Without an area, finished bots gather at the controller's own position.
    if (!area) return transform().position();
    const engine::bounds box = area->world_bounds();
    const engine::vec3 lo = box.center - box.extents, hi = box.center + box.extents;
    const float x = random().range(lo.x, hi.x);
    const float y = random().range(lo.y, hi.y);
    const float z = random().range(lo.z, hi.z);
    return {x, y, z};
}
