#pragma once
// The cut-scene that opens every challenge level, and the countdown display.
//
// AddRoundIntro builds the root object "RoundIntro" at `focus` with:
//   - an animator declaring the triggers "greenLight", "rooms", "glasses", "cycles" and
//     "cookie", any of which plays the level's fly-over clip ("IntroGreenLight", "IntroRooms",
//     "IntroGlasses", "IntroCycles" or "IntroCookie", `round_intro_seconds` long, once) ending in
//     the event "BeginCutSceneEnd";
//   - the child "IntroCamera", a camera of priority `round_intro_camera_priority` that the clip
//     swings in an arc round the focus, descending and always looking at it;
//   - the child "IntroTitle", a big world-space label with the level's name above the focus,
//     turned to the camera, in the player's language;
//   - the child "IntroGoalCanvas", a screen canvas with the level's one-line goal (the guard's
//     goal in guard mode) on a dark plate at the bottom of the screen;
//   - the `BeginRoundCutScene` with the level's flag set.
// The intro hides both player objects when it starts; when the clip ends it hides its own
// object (and so its camera) and shows the player object of the mode, whose camera then
// renders. Build it inside the scene builder, beside the two player objects.

#include <string>

#include "platform/core/world.h"

class BeginRoundCutScene;
class TimerGameScript;

namespace content {

enum class RoundIntroLevel { GreenLight, Rooms, Glasses, Cycles, Cookie };

/// Length of every fly-over clip, seconds of game time.
inline constexpr float round_intro_seconds = 3.5f;
/// Above the player cameras (priority 0), so the fly-over is seen while it lasts.
inline constexpr float round_intro_camera_priority = 10;

/// Where the fly-over goes. The camera starts at `distance` from the focus (horizontally) and
/// `height` above it, on the side given by `yaw` (degrees about the up axis; 0 puts the camera
/// on the -Z side looking along +Z), and sweeps `sweep` degrees round the focus while it comes
/// down to half its height and two thirds of its distance.
struct RoundIntroShot {
    engine::vec3 focus{0};
    float distance = 22;
    float height = 12;
    float yaw = 0;
    float sweep = 70;
    /// The title; empty takes the level's own name.
    std::string title;
};

/// The animator trigger that plays the intro of `level`.
const char* RoundIntroTrigger(RoundIntroLevel level);

/// The intro object described above; returns its root.
engine::object& AddRoundIntro(engine::world& w, RoundIntroLevel level, const RoundIntroShot& shot);
inline engine::object& AddRoundIntro(engine::world& w, RoundIntroLevel level, engine::vec3 focus) {
    RoundIntroShot shot;
    shot.focus = focus;
    return AddRoundIntro(w, level, shot);
}

/// A countdown from `seconds` shown as "mm:ss": the object "CountdownDisplay" under `parent`
/// (a root when null) at `position` in the parent's space, with a world-space label of em
/// height `size` metres facing along the object's +Z, and the `TimerGameScript` that writes it.
/// It only displays; nothing happens at zero.
TimerGameScript& AddCountdownDisplay(engine::world& w, engine::object* parent, engine::vec3 position, float seconds,
                                     float size = 1.0f);

}  // namespace content
