#include "tests/support/game_test.h"

#include "app/headless_loop.h"
#include "platform/input/input_state.h"
#include "tests/support/process_state.h"

namespace test_support {

const float kHeadlessFrame = app::headless_frame_time;

GameTest::GameTest() { ResetProcessState(); }

GameTest::~GameTest() {
    w.reset();
    ResetProcessState();
}

engine::world& GameTest::NewWorld(std::uint64_t seed) {
    w.reset();
    w = std::make_unique<engine::world>(seed);
    return *w;
}

void GameTest::Step(int frames) {
    // The headless loop's frame is begin_frame, the script's input, the step. The input frame of
    // the next frame begins as soon as this one is done, so the test's own input lands where the
    // script's would.
    auto& input = engine::input_state::of(*w);
    for (int i = 0; i < frames; ++i) {
        app::finish_headless_frame(*w);
        input.begin_frame();
    }
}

void GameTest::Run(float seconds) { Step(static_cast<int>(seconds / kHeadlessFrame + 0.5f)); }

bool GameTest::RunUntil(const std::function<bool()>& done, float max_seconds) {
    for (float t = 0; t < max_seconds; t += kHeadlessFrame) {
        Step();
        if (done()) return true;
    }
    return false;
}

}  // namespace test_support
