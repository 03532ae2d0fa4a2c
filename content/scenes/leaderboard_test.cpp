// "LeaderboardTest": the glass bridge with a sandbox button, "ShowLeaderboardButton", that counts
// one more won run and shows the leaderboard, as the win of a full run does.

#include "content/scenes/scenes.h"
#include "content/templates/ui_parts.h"
#include "meta/LeaderboardManager.h"

namespace content {

void build_leaderboard_test(engine::world& w) {
    build_glasses_platforms(w);
    engine::object& canvas = AddScreenCanvas(w, "SandboxCanvas", 3);
    engine::object& show = AddButton(w, canvas, "ShowLeaderboardButton", {"Win the run", "Выиграть забег", "Turu kazan"},
                                     {300, 56});
    Place(show, {0, 1}, {20, -20}, {300, 56});
    OnClick(show, show, [&w] {
        if (auto* board = w.find_component<LeaderboardManager>(true)) {
            board->IncrementScore();
            board->InvokeStart();
        }
    });
}

}  // namespace content
