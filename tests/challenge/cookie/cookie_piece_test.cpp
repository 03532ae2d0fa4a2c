// One piece under the pointer: the crunch, the push in the piece's own axes, the removal 5 s
// later, and the neutral piece that stays.

#include <algorithm>

#include "challenge/cookie/CookieGameController.h"
#include "challenge/cookie/CookieNewScript.h"
#include "challenge/cookie/GameCookie.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input_state.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "tests/challenge/cookie/cookie_fixture.h"

namespace cookie_test {
namespace {

using engine::vec3;

TEST_F(CookieTest, CountedPiecesFlyOffAndGoWhileNeutralOnesStay) {
    Make({{"wwln"}, {"w"}, {"w"}});
    engine::object* win = Piece(0, 0);
    engine::object* lose = Piece(0, 2);
    engine::object* neutral = Piece(0, 3);
    const vec3 neutralAt = neutral->transform().position();
    for (engine::object* p : {win, lose, neutral}) Tap(*p);

    for (engine::object* p : {win, lose}) {
        SCOPED_TRACE(p->name());
        auto* body = p->get_component<engine::rigid_body>();
        EXPECT_FALSE(body->is_kinematic);
        EXPECT_TRUE(p->get_component<engine::mesh_collider>()->convex);
        // The pieces are rolled 90 degrees about the view axis: their own (3, 0, 3) points along
        // world y and z. Gravity has pulled on them since, so only the push along z is compared.
        const vec3 push = p->transform().rotation() * vec3{3, 0, 3};
        EXPECT_NEAR(body->velocity().z, push.z, 0.05f);
        EXPECT_LT(body->velocity().x * body->velocity().x, 0.01f);
    }
    EXPECT_TRUE(neutral->get_component<engine::rigid_body>()->is_kinematic);

    Run(4.7f);  // the first push was 4 frames before the last
    EXPECT_NE(Piece(0, 0), nullptr);
    Run(0.5f);
    EXPECT_EQ(Piece(0, 0), nullptr);
    EXPECT_EQ(Piece(0, 2), nullptr);
    Run(5.0f);
    ASSERT_EQ(Piece(0, 3), neutral);
    EXPECT_EQ(neutral->transform().position(), neutralAt);
}

TEST_F(CookieTest, EveryTapCrunchesAtARandomPitch) {
    Make({{"wwwwwwnl"}, {"w"}, {"w"}});
    float lowest = 2, highest = 0;
    // Five of the six winning pieces: the cookie stays on screen.
    for (int i : {7, 6, 0, 1, 2, 3, 4, 6}) {
        crunch->stop();
        Tap(*Piece(0, i));
        EXPECT_TRUE(crunch->is_playing()) << "piece " << i;
        lowest = std::min(lowest, crunch->pitch());
        highest = std::max(highest, crunch->pitch());
    }
    EXPECT_GE(lowest, CookieNewScript::MinPitch);
    EXPECT_LE(highest, CookieNewScript::MaxPitch);
    EXPECT_LT(lowest, highest);
}

TEST_F(CookieTest, TouchesTapLikeTheMouseAndMissesDoNothing) {
    Make({{"ww"}, {"w"}, {"w"}});
    Tap(*Piece(0, 0), Pointer::Touch);
    EXPECT_EQ(Cookie(0).CountValueWin, 1);

    // A press beside the cookie reaches the scene but no piece.
    crunch->stop();
    engine::input_state& in = engine::input_state::of(*w);
    in.set_mouse_position({10, 10});
    in.mouse_button_down(0);
    Step(2);
    EXPECT_EQ(Cookie(0).CountValueWin, 1);
    EXPECT_FALSE(crunch->is_playing());
}

}  // namespace
}  // namespace cookie_test
