#pragma once
// The pieces the obstacle courses are placed from. A course runs east (+X) from its start; the
// player starts facing east and every checkpoint's respawn pose faces east too. Platforms are
// given by the centre of their top face, so "at y = 0" means the player stands at y = 0.

#include <string>

#include "content/scenes/course_list.h"
#include "platform/core/world.h"

class CylinderInMove;
class RoadLeveLineController;
class SaveController;

namespace content::course {

/// The frame every course shares: the persistent services and the ads object, the in-level
/// menu "DemoControls", the sun, shadows and colliding particles, the store "SaveController" for
/// `info.levelNumber`, the player at `start` facing east, the screen with the progress bar,
/// the step counter, the play timer and the reset button with its dialog ("GameController" with
/// "ConfirmResetSaveModal"), the restart panel "RestartBlock", and the cursor lock.
/// Returns the store.
SaveController& AddCourseFrame(engine::world& w, const CourseInfo& info, engine::vec3 start);

/// A solid platform whose top face is centred on `top`, of `size`, seen by the nav mesh as floor.
engine::object& AddPlatform(engine::world& w, const std::string& name, engine::vec3 top, engine::vec3 size,
                            engine::vec4 color);

/// Checkpoint `number` standing on `feet`: the parent "Checkpoint<n>" (the respawn pose, facing
/// east) with the child "SavePoint" (its trigger volume, `width` across the course, and its
/// flags, which go with it once it is reached) and, with `arrow`, the direction marker
/// "arrowGreen" pointing east. `isFinal` marks the course's last checkpoint.
engine::object& AddCheckpoint(engine::world& w, int number, engine::vec3 feet, float width, bool arrow,
                              bool isFinal = false);

/// The finish: an arch on `feet` with the finish trigger across the course, and a portal just
/// beyond it back to the level-select menu.
void AddFinish(engine::world& w, engine::vec3 feet, float width);

/// A hazard volume that fails the player who falls into it (`RestartOnTrigger`).
engine::object& AddFallZone(engine::world& w, engine::vec3 center, engine::vec3 size);

/// A round lift whose top starts at `top`, riding `distance` up (down when negative).
CylinderInMove& AddLift(engine::world& w, const std::string& name, engine::vec3 top, float radius, float distance);

/// A block that fades away under the player and comes back (`TransparentOnPlayerTrigger`).
engine::object& AddVanishingBlock(engine::world& w, const std::string& name, engine::vec3 top, engine::vec3 size);

/// A gate across the course at `feet`, `width` wide, and the one-shot zone `zoneDistance` before
/// it (west) that sinks it into the ground when the player first steps in.
engine::object& AddSinkingGate(engine::world& w, engine::vec3 feet, float width, float zoneDistance);

/// A disc that turns about the vertical at `speed` degrees a second and carries whoever stands on it.
engine::object& AddTurntable(engine::world& w, const std::string& name, engine::vec3 top, float radius, float speed);

/// A hazard bar `length` long turning about the vertical through `pivot` (its height is the
/// bar's centre) at `speed` degrees a second (`RotationObj` with a `RestartOnTrigger`).
engine::object& AddSweeper(engine::world& w, const std::string& name, engine::vec3 pivot, float length, float speed);

/// A hazard ball that rolls from `at` and is put back there every 8 s (`SphereLevel`).
engine::object& AddRollingBall(engine::world& w, const std::string& name, engine::vec3 at, float radius);

/// A bubble gun on a post at `at`, facing `yaw`: the particles "BubbleGunParticles" that fail the
/// player they hit, fired in bursts.
engine::object& AddBubbleGun(engine::world& w, engine::vec3 at, float yaw);

/// Guard rails either side of a bridge from `from` to `to` (along X, `width` apart), solid only
/// between the bridge's entry volume and its exit volume (`LevelBox` and its two triggers).
void AddRailedBridge(engine::world& w, engine::vec3 from, float length, float width);

/// A car lane across the course along Z at `x`, from `zFrom` to `zTo`, with `cars` parked cars;
/// a car that touches the player fails him.
RoadLeveLineController& AddCarLane(engine::world& w, const std::string& name, float x, float y, float zFrom, float zTo,
                                   int cars, engine::vec4 color);

/// A wandering bot (`BotStupid`) on the nav mesh at `feet`, wandering within `radius`; over the
/// contestant figure it wears the random cap, wings and body colour of `BotRandomSkin`.
engine::object& AddWanderingBot(engine::world& w, engine::vec3 feet, float radius);

}  // namespace content::course
