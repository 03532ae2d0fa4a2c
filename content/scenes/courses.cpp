// The three obstacle courses, each a run east from its start over platforms floating above a
// fall zone, with checkpoints between the obstacles and the finish and the way back to the cards
// at the end.
//   "Main1", warm-up: gaps, a step up, vanishing blocks, a sinking gate, a lift and a railed bridge.
//   "Main2", moving parts: turntables, sweepers, a bubble gun and balls rolling down a ramp.
//   "Main3", rush hour: vanishing steps, the wandering bot, a lift, two streets with lanes of cars,
//   sweepers, a fast turntable and a long row of vanishing blocks.

#include "content/kit/scene_kit.h"
#include "content/scenes/course_list.h"
#include "content/scenes/course_pieces.h"
#include "content/scenes/scenes.h"
#include "obstacle/platforms/RotationObj.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_shapes.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;
using namespace course;

constexpr float kWidth = 6;  // the usual platform width across the course (z)

struct Look {
    vec4 ground;
    vec4 accent;
};
constexpr Look kLook1{{0.42f, 0.72f, 0.38f, 1}, {0.95f, 0.95f, 0.9f, 1}};
constexpr Look kLook2{{0.93f, 0.62f, 0.25f, 1}, {0.97f, 0.9f, 0.75f, 1}};
constexpr Look kLook3{{0.55f, 0.52f, 0.62f, 1}, {0.95f, 0.85f, 0.3f, 1}};

engine::object& Ground(engine::world& w, float x0, float x1, float y, const Look& look, float width = kWidth) {
    return AddPlatform(w, "Platform", {(x0 + x1) * 0.5f, y, 0}, {x1 - x0, 1, width}, look.ground);
}

// Low kerbs along both edges of a stretch, to read the course's line.
void Kerbs(engine::world& w, float x0, float x1, float y, const Look& look, float width = kWidth) {
    for (float z : {-width * 0.5f + 0.15f, width * 0.5f - 0.15f})
        kit::AddShape(w, "Kerb", engine::shapes::box({x1 - x0, 0.12f, 0.3f}), kit::Material(w, "Kerb", look.accent),
                      {.position = {(x0 + x1) * 0.5f, y + 0.06f, z}});
}

void FallZone(engine::world& w, float x1) { AddFallZone(w, {x1 * 0.5f, -9, 0}, {x1 + 60, 4, 80}); }

}  // namespace

void build_main1(engine::world& w) {
    const CourseInfo& info = kCourses[0];
    AddCourseFrame(w, info, {0, 0, 0});
    const Look& l = kLook1;
    Ground(w, -4, 8, 0, l);
    Kerbs(w, -4, 8, 0, l);

    Ground(w, 10, 18, 0, l);  // a first gap
    AddCheckpoint(w, 1, {15, 0, 0}, kWidth, true);
    Ground(w, 20, 28, 1, l);  // a gap and a step up
    AddCheckpoint(w, 2, {25, 1, 0}, kWidth, true);

    // A row of vanishing blocks, then the long platform with the sinking gate.
    for (int i = 0; i < 5; ++i)
        AddVanishingBlock(w, "VanishingBlock" + std::to_string(i + 1), {30.5f + 4.5f * static_cast<float>(i), 1, 0},
                          {3, 0.6f, 4});
    Ground(w, 51, 71, 1, l);
    Kerbs(w, 51, 71, 1, l);
    AddCheckpoint(w, 3, {54, 1, 0}, kWidth, true);
    AddSinkingGate(w, {59, 1, 0}, kWidth, 2.5f);
    AddCheckpoint(w, 4, {64, 1, 0}, kWidth, true);

    // The lift up to the high bridge.
    AddLift(w, "Lift", {73.6f, 1, 0}, 2.2f, 8);
    Ground(w, 76, 87, 9, l);
    AddCheckpoint(w, 5, {82, 9, 0}, kWidth, true);
    // A narrow bridge whose rails turn solid while it is crossed.
    AddPlatform(w, "Bridge", {93, 9, 0}, {12, 0.6f, 1.6f}, l.accent);
    AddRailedBridge(w, {87, 9, 0}, 12, 1.6f);
    Ground(w, 99, 117, 9, l);
    Kerbs(w, 99, 117, 9, l);
    AddCheckpoint(w, 6, {102, 9, 0}, kWidth, true, true);
    AddFinish(w, {107, 9, 0}, kWidth);

    FallZone(w, 120);
    engine::nav_world::of(w).bake();
}

void build_main2(engine::world& w) {
    const CourseInfo& info = kCourses[1];
    AddCourseFrame(w, info, {0, 0, 0});
    const Look& l = kLook2;
    constexpr bool kArrows = false;  // this course has no direction markers
    Ground(w, -4, 8, 0, l);
    Kerbs(w, -4, 8, 0, l);

    Ground(w, 10, 20, 0, l);
    AddCheckpoint(w, 1, {16, 0, 0}, kWidth, kArrows);
    AddTurntable(w, "Turntable1", {24.5f, 0, 0}, 3.6f, 35);
    Ground(w, 29, 40, 0, l);
    AddCheckpoint(w, 2, {35, 0, 0}, kWidth, kArrows);
    Ground(w, 42, 62, 1.2f, l);  // a gap and a step up, then a sweeper
    Kerbs(w, 42, 62, 1.2f, l);
    AddCheckpoint(w, 3, {45, 1.2f, 0}, kWidth, kArrows);
    AddSweeper(w, "Sweeper1", {53, 1.65f, 0}, 5.6f, 80);
    AddCheckpoint(w, 4, {60, 1.2f, 0}, kWidth, kArrows);

    // The bubble gun fires across the next stretch from its north side.
    Ground(w, 64, 80, 1.2f, l);
    Kerbs(w, 64, 80, 1.2f, l);
    AddBubbleGun(w, {72, 2.2f, 3.6f}, 180);
    AddCheckpoint(w, 5, {78, 1.2f, 0}, kWidth, kArrows);

    // A ramp up, with balls rolling down it.
    constexpr float kRampRise = 3.8f, kRampRun = 12;
    const float slope = std::atan2(kRampRise, kRampRun) * 57.2958f;
    const float rampLength = std::sqrt(kRampRise * kRampRise + kRampRun * kRampRun);
    kit::AddBlock(w, "Ramp", {rampLength, 0.6f, kWidth}, l.accent,
                  {.position = {80 + kRampRun * 0.5f, 1.2f + kRampRise * 0.5f - 0.3f, 0}, .rotation = {0, 0, slope}});
    Ground(w, 92, 100, 5, l);
    for (int i = 0; i < 2; ++i) AddRollingBall(w, "RollingBall" + std::to_string(i + 1), {97, 5.8f, i == 0 ? -1.5f : 1.5f}, 0.7f);
    AddCheckpoint(w, 6, {96, 5, 0}, kWidth, kArrows);

    // A faster turntable, two sweepers, and the last stretch.
    AddTurntable(w, "Turntable2", {104, 5, 0}, 3.4f, 60);
    Ground(w, 108, 126, 5, l);
    Kerbs(w, 108, 126, 5, l);
    AddSweeper(w, "Sweeper2", {113, 5.45f, 0}, 5.6f, 100);
    AddSweeper(w, "Sweeper3", {119.5f, 5.45f, 0}, 5.6f, -110);
    AddCheckpoint(w, 7, {124, 5, 0}, kWidth, kArrows);
    Ground(w, 128, 146, 5, l);
    Kerbs(w, 128, 146, 5, l);
    AddCheckpoint(w, 8, {131, 5, 0}, kWidth, kArrows, true);
    AddFinish(w, {136, 5, 0}, kWidth);

    FallZone(w, 150);
    engine::nav_world::of(w).bake();
}

void build_main3(engine::world& w) {
    const CourseInfo& info = kCourses[2];
    AddCourseFrame(w, info, {0, 0, 0});
    const Look& l = kLook3;
    Ground(w, -4, 8, 0, l);
    Kerbs(w, -4, 8, 0, l);
    Ground(w, 10, 20, 0, l);
    AddCheckpoint(w, 1, {14, 0, 0}, kWidth, true);

    // Vanishing steps up to the yard where the bot wanders.
    constexpr float kYard = 16;
    for (int i = 0; i < 3; ++i)
        AddVanishingBlock(w, "VanishingStep" + std::to_string(i + 1),
                          {23 + 4.0f * static_cast<float>(i), 0.8f * static_cast<float>(i + 1), 0}, {3, 0.6f, 4});
    Ground(w, 33, 50, 2.4f, l, kYard);
    AddWanderingBot(w, {42, 2.4f, 5}, 3);
    AddCheckpoint(w, 2, {46, 2.4f, 0}, kYard, true);

    // The lift up to the streets.
    AddLift(w, "Lift", {52.6f, 2.4f, 0}, 2.2f, 4);
    Ground(w, 55, 62, 6.4f, l);
    AddCheckpoint(w, 3, {59, 6.4f, 0}, kWidth, true);

    // The first street: two lanes of cars across the way.
    constexpr float kStreet = 16;
    Ground(w, 62, 84, 6.4f, l, kStreet);
    AddCarLane(w, "Lane1", 68, 6.4f, -kStreet * 0.5f, kStreet * 0.5f, 2, {0.9f, 0.2f, 0.2f, 1});
    AddCarLane(w, "Lane2", 74, 6.4f, kStreet * 0.5f, -kStreet * 0.5f, 2, {0.2f, 0.45f, 0.95f, 1});
    AddCheckpoint(w, 4, {80, 6.4f, 0}, kStreet, true);

    // The sweeper gauntlet.
    Ground(w, 84, 104, 6.4f, l);
    Kerbs(w, 84, 104, 6.4f, l);
    AddSweeper(w, "Sweeper1", {90, 6.85f, 0}, 5.6f, 120);
    AddSweeper(w, "Sweeper2", {97.5f, 6.85f, 0}, 5.6f, -120);
    AddCheckpoint(w, 5, {102, 6.4f, 0}, kWidth, true);

    // The second street: three lanes.
    Ground(w, 104, 128, 6.4f, l, kStreet);
    AddCarLane(w, "Lane3", 110, 6.4f, -kStreet * 0.5f, kStreet * 0.5f, 2, {0.95f, 0.75f, 0.1f, 1});
    AddCarLane(w, "Lane4", 115, 6.4f, kStreet * 0.5f, -kStreet * 0.5f, 2, {0.25f, 0.8f, 0.4f, 1});
    AddCarLane(w, "Lane5", 120, 6.4f, -kStreet * 0.5f, kStreet * 0.5f, 2, {0.8f, 0.3f, 0.9f, 1});
    AddCheckpoint(w, 6, {125, 6.4f, 0}, kStreet, true);

    // A fast turntable, then a long row of vanishing blocks.
    AddTurntable(w, "Turntable", {132, 6.4f, 0}, 3.4f, 75);
    Ground(w, 136, 144, 6.4f, l);
    AddCheckpoint(w, 7, {141, 6.4f, 0}, kWidth, true);
    for (int i = 0; i < 4; ++i)
        AddVanishingBlock(w, "VanishingBlock" + std::to_string(i + 1), {146.5f + 4.2f * static_cast<float>(i), 6.4f, 0},
                          {3, 0.6f, 4});
    Ground(w, 161, 192, 6.4f, l);
    Kerbs(w, 161, 192, 6.4f, l);
    AddCheckpoint(w, 8, {165, 6.4f, 0}, kWidth, true);
    AddSweeper(w, "Sweeper3", {171, 6.85f, 0}, 5.6f, 140);
    AddCheckpoint(w, 9, {176, 6.4f, 0}, kWidth, true, true);
    AddFinish(w, {181, 6.4f, 0}, kWidth);

    FallZone(w, 197);
    engine::nav_world::of(w).bake();
}

}  // namespace content
