/*
 * Runs the endless phase cycle: `GreenLightFun` and `RedLightFun` each schedule the other after a
 * random delay, together with the sound and doll turn of their own phase. `StateGame` carries the
 * phase to the bots, the bats, the banner and `late_update`, which watches how far the contestant
 * strays. Rockets for bots and contestant alike go through `SpawnRocket`. The win is decided
 * separately, in `CheckCompletedLevelSecurity`, from the finished and shot bots.
 */
#include "challenge/red_light/RedLightController.h"

#include <algorithm>

#include "challenge/bots/BotCommon.h"
#include "challenge/red_light/BotController.h"
#include "challenge/red_light/RocketScript.h"
#include "player/Player.h"
#include "player/PlayerBasic.h"
#include "player/PlayerSecurity.h"

namespace {
constexpr float kMinPhase = 2.0f, kMaxPhase = 5.0f;
// Shorter than the shortest phase, so a call sounds within its own phase. The turn it starts ends
// about 0.5 + 2 = 2.5 s in, which is also the earliest moment for the next turn (2 + 0.5).
constexpr float kPhaseCallDelay = 0.5f;
constexpr float kDollTurnSeconds = 2.0f;
constexpr float kDollTurnRate = 4.0f;
constexpr float kGreenYaw = 0.0f, kRedYaw = -180.0f;
constexpr float kAllowedRedMove = 7.0f;
constexpr int kBatsPerGreen = 4;
constexpr const char* kBatTag = "BatPrefabTag";
}  // namespace

void RedLightController::start() {
    bots.clear();
    for (BotCommon* bot : world().find_components<BotCommon>()) bots.emplace_back(bot);
    accounted_.assign(bots.size(), false);
    // Must come before `GreenLightFun`, whose `DropBats` needs the contestant's position;
    // otherwise the first phase would have no bats.
    if (auto* contestant = world().find_component<PlayerBasic>(true)) PlayerScript = &contestant->object();
    GreenLightFun();
    if (auto* guard = world().find_component<::PlayerSecurity>(true))
        PlayerSecurity = guard->object().get_component<Player>();
}

void RedLightController::GreenLightFun() {
    engine::log("RedLightController: green light");
    StateGame = "GreenLight";
    // Rearms the contestant's rocket for the coming red phase.
    SpawnRocketForPlayer = true;
    if (engine::animator* a = animator.get()) a->set_trigger("GreenTrigger");
    invoke(&RedLightController::RedLightFun, random().range(kMinPhase, kMaxPhase));
    invoke(&RedLightController::SoundGreenLight, kPhaseCallDelay);
    // Old pick-ups go before `DropBats` runs, or the new ones would be cleared with them.
    for (engine::object* pickUp : world().find_all_with_tag(kBatTag)) pickUp->destroy();
    DropBats();
}

void RedLightController::DropBats() {
    const engine::object* contestant = PlayerScript.get();
    if (!contestant || BatObject.empty()) return;
    const engine::vec3 around = contestant->transform().position();
    for (int i = 0; i < kBatsPerGreen; ++i) {
        const int dx = random().range(-5, -15);  // -14 to -5
        const int dz = random().range(-20, 20);  // -20 to 19
        const engine::vec3 at = around + engine::vec3{static_cast<float>(dx), 4.0f, static_cast<float>(dz)};
        world().instantiate(BatObject, at, engine::quat_identity);
    }
}

void RedLightController::RedLightFun() {
    engine::log("RedLightController: red light");
    if (engine::animator* a = animator.get()) a->set_trigger("RedTrigger");
    // Recorded afresh at each red light, so that ground covered during green does not count in
    // `late_update`.
    if (const engine::object* contestant = PlayerScript.get()) playerPosition = contestant->transform().position();
    StateGame = "RedLight";
    invoke(&RedLightController::GreenLightFun, random().range(kMinPhase, kMaxPhase));
    invoke(&RedLightController::SoundRedLight, kPhaseCallDelay);
    RedModeStart();
}

void RedLightController::SoundGreenLight() {
    if (engine::audio_source* call = GreenLightAudio.get()) call->play();
    start_routine(BarbieRotate());
}

void RedLightController::SoundRedLight() {
    if (engine::audio_source* call = RedLightAudio.get()) call->play();
    start_routine(BarbieRotate());
}

engine::routine RedLightController::BarbieRotate() {
    // Fixed when the turn starts; a later phase change does not redirect a turn already under way.
    const float yaw = StateGame == "RedLight" ? kRedYaw : kGreenYaw;
    for (float clock = 0;;) {
        // Fetched again every frame, since the doll may be destroyed while the routine waits.
        engine::object* doll = BarbieObj.get();
        if (!doll) co_return;
        engine::transform& t = doll->transform();
        const engine::vec3 current = t.local_euler_angles();
        // Only the yaw is replaced; the doll keeps its current x and z angles.
        const engine::quat target = engine::euler(current.x, yaw, current.z);
        const float dt = time().delta_time();
        // Blends by a share of what is left, so the turn slows towards its end: at 0.02 s per
        // frame the share is 0.08. The clock ends the routine, not the arrival at the yaw.
        t.set_local_rotation(engine::nlerp(t.local_rotation(), target, kDollTurnRate * dt));
        clock += dt;
        if (clock >= kDollTurnSeconds) co_return;
        co_await engine::next_frame{};
    }
}

void RedLightController::RedModeStart() {
    for (BotController* bot : world().find_components<BotController>()) bot->RedModeStart();
}

void RedLightController::late_update() {
    if (StateGame != "RedLight" || Player::PlayerIsSecurity || !SpawnRocketForPlayer) return;
    engine::object* contestant = PlayerScript.get();
    if (!contestant) return;
    // Straight-line distance from the recorded spot, not path length: 5 units out and back is
    // allowed, and so is exactly 7.
    if (engine::distance(contestant->transform().position(), playerPosition) <= kAllowedRedMove) return;
    SpawnRocketForPlayer = false;
    SpawnRocket(contestant);
}

void RedLightController::SpawnRocket(engine::object* ObjectFollow) {
    if (Player::PlayerIsSecurity) return;
    if (PointsSpanRocket.empty()) {
        engine::log("RedLightController: no rocket launch points, no rocket");
        return;
    }
    // The upper bound is exclusive: three points give 0, 1 or 2. The check for an empty list above
    // keeps the range valid.
    const int index = random().range(0, static_cast<int>(PointsSpanRocket.size()));
    const engine::object* point = PointsSpanRocket[static_cast<std::size_t>(index)].get();
    if (!point) {
        engine::logf("RedLightController: rocket launch point ", index, " is gone, no rocket");
        return;
    }
    engine::object* rocket =
        world().instantiate(RocketTemplate, point->transform().position(), point->transform().local_rotation());
    if (!rocket) return;
    auto* script = rocket->get_component<RocketScript>();
    if (!script) {
        engine::logf("RedLightController: template '", RocketTemplate, "' has no RocketScript");
        return;
    }
    // The target goes in before the launch, because the rocket's steering routine ends for good
    // when it finds none. `RocketStart` then fetches the body that its flight step pushes and sets
    // its lifetime.
    script->Player = ObjectFollow;
    script->RocketStart();
    engine::logf("RedLightController: rocket launched at ", ObjectFollow ? ObjectFollow->name() : std::string("nothing"));
}

void RedLightController::AddCompletedLevelBot(BotCommon* bot) {
    if (!bot) return;
    // Keeps the list free of duplicates when a bot is reported more than once.
    for (const auto& done : BotsCompletedLevel)
        if (done.get() == bot) return;
    BotsCompletedLevel.emplace_back(bot);
}

// Marks are only ever set, never taken back, so a bot counted once stays counted after its object
// is destroyed. One whose object goes before it was counted keeps its false and holds back the
// win. With three bots, two finished and one shot gives the win; two finished and one hit by a
// rocket does not.
void RedLightController::CheckCompletedLevelSecurity() {
    const Player* guard = PlayerSecurity.get();
    auto listed = [](const auto& list, const engine::component* bot) {
        return std::any_of(list.begin(), list.end(), [bot](const auto& h) { return h.get() == bot; });
    };
    accounted_.resize(bots.size(), false);
    for (std::size_t i = 0; i < bots.size(); ++i) {
        const BotCommon* bot = bots[i].get();
        if (!bot || accounted_[i]) continue;
        accounted_[i] = listed(BotsCompletedLevel, bot) || (guard && listed(guard->KilledBots, bot));
    }
    // A level without bots is never won here; without this test an empty list would pass as
    // complete.
    if (bots.empty() || std::find(accounted_.begin(), accounted_.end(), false) != accounted_.end()) return;
    if (engine::object* contestant = PlayerScript.get())
        if (Player* p = contestant->get_component<Player>()) p->ShowWinEffectGreenLight();
}
