#pragma once
// Playing the real obstacle courses headless: a route of moves with the real keys (W to run,
// A and D to sidestep, Space to jump), the course's stored progress, and the checkpoints' poses.

#include <functional>
#include <string>
#include <vector>

#include "platform/input/input_state.h"
#include "tests/content/content_fixture.h"

namespace content_test {

/// One move of a route: hold `keys` (letters of "WASD", none for standing still) for `seconds`,
/// pressing Space on its first frame when `jump`, and moving the mouse `look` pixels to the right
/// every frame (negative: left).
struct Move {
    const char* keys;
    float seconds;
    bool jump = false;
    float look = 0;
};

class CourseTest : public ContentTest {
public:
    engine::world& World() { return *w; }
    /// Loads `scene` at once and lets it settle (the player's set-up takes a second).
    void Open(const std::string& scene);
    /// Plays the moves in order, one frame at a time, releasing every key at the end.
    void Play(const std::vector<Move>& route);
    /// Stands still, watching, until `ready` holds (at most `maxSeconds`); true if it did.
    bool WaitFor(const std::function<bool()>& ready, float maxSeconds);
    int StoredStep(int level) const;
    float StoredTime(int level) const;
    int Coins() const;
    /// The respawn pose of checkpoint `n`: its parent's position.
    engine::vec3 CheckpointPose(int n) const;
    engine::object& ThePlayer() const;
};

}  // namespace content_test
