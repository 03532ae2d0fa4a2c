/*
 * Plays obstacle courses by turning a list of moves into key and mouse input, one frame at a time,
 * and reads back what the course stored in the preferences. A test opens a scene first, then
 * alternates Play and WaitFor, and checks the stored step, time and coins.
 */
#include "tests/content/course_fixture.h"

#include <cctype>

#include "platform/storage/preferences.h"

namespace content_test {

void CourseTest::Open(const std::string& scene) {
    ASSERT_TRUE(w->load_scene_now(scene));
    w->run_for(1.3f, kFrame);
    ASSERT_EQ(w->active_scene_name(), scene);
}

void CourseTest::Play(const std::vector<Move>& route) {
    engine::input_state& in = engine::input_state::of(*w);
    auto key = [](char c) { return static_cast<engine::key_code>(std::tolower(static_cast<unsigned char>(c))); };
    for (const Move& m : route) {
        const std::string held = m.keys;
        // Rounds to the nearest frame: 1.16 s at 30 frames a second is 34.8, so 35 frames.
        const int frames = static_cast<int>(m.seconds / kFrame + 0.5f);
        for (int f = 0; f < frames; ++f) {
            in.begin_frame();
            // Only differences from the previous move are sent, so a key held through several
            // moves stays down without a fresh press.
            for (char c : std::string("WASD"))
                if (held.find(c) == std::string::npos && in.get_key(key(c))) in.key_up(key(c));
            for (char c : held)
                if (!in.get_key(key(c))) in.key_down(key(c));
            if (m.jump && f == 0) in.key_down(engine::key_code::space);
            if (m.jump && f == 1) in.key_up(engine::key_code::space);
            if (m.look != 0) in.add_mouse_delta({m.look, 0});
            Step();
        }
        // A jump of a single frame never reaches the release at frame 1, so Space is let go here.
        if (m.jump && frames < 2) {
            in.begin_frame();
            in.key_up(engine::key_code::space);
        }
    }
    in.begin_frame();
    for (char c : std::string("WASD"))
        if (in.get_key(key(c))) in.key_up(key(c));
    Step();
}

// The condition is tested before each step and once more after the last, so a zero limit still
// checks it once.
bool CourseTest::WaitFor(const std::function<bool()>& ready, float maxSeconds) {
    for (float t = 0; t < maxSeconds; t += kFrame) {
        if (ready()) return true;
        Step();
    }
    return ready();
}

int CourseTest::StoredStep(int level) const {
    return engine::preferences::of(*w).get_int("savePointStepLevel-" + std::to_string(level));
}

// The dollar sign is part of the stored key, as in "GlobalTimeNumber-$1".
float CourseTest::StoredTime(int level) const {
    return engine::preferences::of(*w).get_float("GlobalTimeNumber-$" + std::to_string(level));
}

int CourseTest::Coins() const { return engine::preferences::of(*w).get_int("Money"); }

engine::vec3 CourseTest::CheckpointPose(int n) const {
    engine::object* o = w->find("Checkpoint" + std::to_string(n));
    // A missing checkpoint yields a far-off point, so position comparisons fail instead of
    // crashing.
    return o ? o->transform().position() : engine::vec3{-1000};
}

engine::object& CourseTest::ThePlayer() const { return *w->find("Player"); }

}  // namespace content_test
