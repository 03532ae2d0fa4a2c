/*
 * Walks the bot round its circuit as a small state machine run in late_update: walking until close
 * to a waypoint, then waiting, then walking on. `stayOnPlace` tells the two states apart, and
 * `currentPointIndex` names the waypoint being walked to or, during a wait, the one that comes
 * next. Death stops the machine from any state, and reaching the last waypoint hands over to
 * OnFinishTrigger.
 */
#include "challenge/cycle_tests/BotCycleTests.h"

#include "challenge/cycle_tests/CycleTestLevelController.h"

namespace {
constexpr float kArriveDistance = 1.5f;

// Inclusive bounds of the wait before the leg to each waypoint (index 0 is unused).
struct WaitRange {
    int lo, hi;
};
// Needs an entry for each element of `timeToTest`, since start() reads both with the same index.
constexpr WaitRange kWaits[] = {{0, 0}, {7, 19}, {8, 16}, {5, 14}, {5, 14}, {5, 14}};
}  // namespace

void BotCycleTests::start() {
    BotCommon::start();

    // The `+ 1` makes the upper bound inclusive: {7, 19} calls range(7, 20), which gives 7 to 19.
    for (std::size_t leg = 1; leg < timeToTest.size(); ++leg)
        timeToTest[leg] = random().range(kWaits[leg].lo, kWaits[leg].hi + 1);

    _animator = object().get_component_in_children<engine::animator>();
    agent = object().get_component_in_children<engine::nav_agent>();
    BotWrapper = object().find_child("BotWrapper");
    points.clear();
    if (const engine::object* list = object().find_child("points"))
        for (engine::object* point : list->children()) points.emplace_back(point);
    if (points.size() > timeToTest.size()) {
        // A wait exists only for the first six stops; further waypoints are left out.
        engine::logf("BotCycleTests '", object().name(), "': ", points.size(), " waypoints, only the first ",
                     timeToTest.size(), " are walked");
        points.resize(timeToTest.size());
    }

    if (!points.empty()) {
        if (engine::nav_agent* a = agent.get())
            if (engine::object* first = points.front().get()) a->set_destination(first->transform().position());
        if (engine::animator* a = _animator.get()) a->set_trigger("walk");
    }

    if (engine::object* level = world().find("CycleTestLevelController"))
        _cycleTestLevelController = level->get_component<CycleTestLevelController>();
}

void BotCycleTests::late_update() {
    if (IsDead()) {
        // A dead bot stays where it fell, whoever shot it.
        if (engine::nav_agent* a = agent.get(); a && a->enabled()) a->set_enabled(false);
        return;
    }
    // Also ends the circuit: after the last arrival the index equals the number of points, so the
    // walk behind the finish is left to the agent alone. An empty list stops here too.
    if (currentPointIndex < 0 || currentPointIndex >= static_cast<std::int32_t>(points.size())) return;
    const engine::object* point = points[static_cast<std::size_t>(currentPointIndex)].get();

    if (stayOnPlace) {
        stayTimer += time().delta_time();
        if (stayTimer > static_cast<float>(timeToTest[static_cast<std::size_t>(currentPointIndex)])) {
            stayOnPlace = false;
            if (engine::nav_agent* a = agent.get(); a && point) a->set_destination(point->transform().position());
            if (engine::animator* a = _animator.get()) a->set_trigger("walk");
        }
        return;
    }

    const engine::object* wrapper = BotWrapper.get();
    if (!point || !wrapper) return;
    if (glm::distance(point->transform().position(), wrapper->transform().position()) >= kArriveDistance) return;
    stayOnPlace = true;
    stayTimer = 0;
    // Moves on at arrival, before the wait, so the wait reads the entry of the coming leg: on
    // reaching waypoint 0 the index becomes 1 and the bot stays for `timeToTest[1]`, 7 to 19
    // seconds.
    currentPointIndex += 1;
    if (engine::animator* a = _animator.get()) a->set_trigger("idle");
    if (currentPointIndex == static_cast<std::int32_t>(points.size())) OnFinishTrigger();
}

void BotCycleTests::InvokeBotFail(float time) { invoke(&BotCommon::OnFailedBot, time); }

void BotCycleTests::OnFinishTrigger() {
    CycleTestLevelController* level = _cycleTestLevelController.get();
    engine::nav_agent* a = agent.get();
    // The agent is off while the position jumps, so it does not steer against the move. It must be
    // on again before it gets its new destination.
    if (a) a->set_enabled(false);
    if (level) transform().set_position(level->GetRandomPosAfterCycle());
    if (a) {
        a->set_enabled(true);
        if (level) a->set_destination(level->GetRandomPosAfterCycle());
    }
    // Keeps the bot off the list of failures that the level controller completes when time runs
    // out.
    completedCycle = true;
}
