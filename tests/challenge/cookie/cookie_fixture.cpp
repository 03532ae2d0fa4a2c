/*
 * Builds the cookie level from layout strings and drives it through simulated pointer input. Make
 * must come first: it sets the object pointers and the stored layouts that the other helpers read.
 * Tap finds a piece on the screen and lets whole frames pass, so a tap takes the same road as a
 * player's press instead of calling the piece directly. TapWins joins the two, choosing pieces by
 * their layout letters and tapping them one by one. The lookups go through the controller's
 * children, in the order Make created them.
 */
#include "tests/challenge/cookie/cookie_fixture.h"

#include <string>

#include "challenge/cookie/CookieGameController.h"
#include "challenge/cookie/CookieNewScript.h"
#include "challenge/cookie/GameCookie.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/scene_presses.h"
#include "platform/render/camera.h"
#include "player/Player.h"

namespace cookie_test {

using engine::vec3;

namespace {

// Pieces are 0.8 wide and 1.5 apart, which leaves a gap of 0.7, so a press on one piece's centre
// does not touch its neighbour.
constexpr float kPieceSize = 0.8f;
constexpr float kSpacing = 1.5f;

// A closed cube of 8 corners and 12 triangles. Bits 0, 1 and 2 of the corner index pick the sign
// of x, y and z: corner 5 (binary 101) is (0.4, -0.4, 0.4).
std::shared_ptr<const engine::collision_mesh> PieceMesh() {
    const float h = kPieceSize * 0.5f;
    std::vector<vec3> v;
    for (int i = 0; i < 8; ++i) v.push_back(vec3{i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h});
    std::vector<std::uint32_t> tris = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                       2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return engine::make_collision_mesh(std::move(v), std::move(tris), "piece");
}

// Any letter other than 'w' and 'l' gives a neutral piece, so a mistyped layout does not fail
// here.
StateSelected KindOf(char c) {
    return c == 'w' ? StateSelected::WinPuzzle : c == 'l' ? StateSelected::LosePuzzle : StateSelected::Default;
}

}  // namespace


void CookieTest::Make(const std::vector<CookieLayout>& cookies) {
    // Kept because TapWins needs the letters after the scene is built.
    layouts_ = cookies;
    Build([&](engine::world& s) {
        contestant = &challenge_test::AddContestant(s, vec3{0, 0, -20});
        guard = &challenge_test::AddGuardPlayer(s, vec3{2, 0, -20});
        s.create_object("Main Camera").add_component<engine::camera>().transform().set_position(vec3{0, 0, -10});

        engine::object& root = s.create_object("CookieGameController");
        level = &root.add_component<CookieGameController>();
        crunch = &root.add_component<engine::audio_source>(challenge_test::TestClip(0.5f));
        const auto mesh = PieceMesh();
        for (std::size_t c = 0; c < cookies.size(); ++c) {
            engine::object& cookieObject = s.create_object("Cookie" + std::to_string(c), &root);
            auto& cookie = cookieObject.add_component<GameCookie>();
            const std::string& kinds = cookies[c].pieces;
            for (std::size_t i = 0; i < kinds.size(); ++i) {
                engine::object& piece =
                    s.create_object("Piece" + std::to_string(c) + "_" + std::to_string(i), &cookieObject);
                // Centres the row on x = 0: four pieces stand at -2.25, -0.75, 0.75 and 2.25.
                piece.transform().set_position(
                    vec3{(static_cast<float>(i) - static_cast<float>(kinds.size() - 1) * 0.5f) * kSpacing, 0, 0});
                piece.transform().set_euler_angles(vec3{0, 0, 90});
                // Kinematic, so gravity leaves the row alone until a counted tap frees the piece.
                piece.add_component<engine::rigid_body>().is_kinematic = true;
                piece.add_component<engine::mesh_collider>().mesh = mesh;
                piece.add_component<CookieNewScript>().ValueObjectPuzzle = KindOf(kinds[i]);
                if (kinds[i] == 'w' && cookies[c].winList < 0) cookie.WinList.emplace_back(&piece);
            }
            // Only the length matters to the tests, so the cookie itself fills the list: winList 3
            // adds it three times, while 0 and -1 add nothing here.
            for (int extra = 0; extra < cookies[c].winList; ++extra) cookie.WinList.emplace_back(&cookieObject);
        }
    });
    engine::enable_scene_presses(*w);
    Step();
    // The round intro ends with both player objects hidden.
    contestant->set_active(false);
    guard->set_active(false);
    Step();
}

void CookieTest::Tap(engine::object& piece, Pointer pointer) {
    const auto* cam = engine::camera::current(*w);
    // A failed assertion leaves only Tap; the calling test goes on.
    ASSERT_NE(cam, nullptr);
    engine::input_state& in = engine::input_state::of(*w);
    const engine::vec2 screen = in.screen_size();
    // Read anew at each tap, since a piece tapped before may already be flying off.
    const vec3 centre = piece.get_component<engine::collider>()->world_bounds().center;
    const vec3 p = cam->world_to_screen_point(centre, static_cast<int>(screen.x), static_cast<int>(screen.y));
    const engine::vec2 pixel{p.x, p.y};
    if (pointer == Pointer::Mouse) {
        in.set_mouse_position(pixel);
        in.mouse_button_down(0);
        Step();
        in.mouse_button_up(0);
    } else {
        in.touch_down(0, pixel);
        Step();
        in.touch_up(0, pixel);
    }
    // Lets a frame see the release, so the next tap starts with the pointer up. One tap thus takes
    // two frames.
    Step();
}

// The cookie must be the one on screen and its winning pieces must still exist, as the lookup
// result is dereferenced unchecked.
void CookieTest::TapWins(int cookie) {
    const std::string& kinds = layouts_.at(static_cast<std::size_t>(cookie)).pieces;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == 'w') Tap(*Piece(cookie, static_cast<int>(i)));
}

// Searches by name, so the removal of one piece does not shift the others' indices. Gives null
// once the piece is gone.
engine::object* CookieTest::Piece(int cookie, int index) const {
    engine::object* c = level->object().child(static_cast<std::size_t>(cookie));
    return c ? c->find_child("Piece" + std::to_string(cookie) + "_" + std::to_string(index)) : nullptr;
}

GameCookie& CookieTest::Cookie(int cookie) const {
    return *level->object().child(static_cast<std::size_t>(cookie))->get_component<GameCookie>();
}

Player& CookieTest::Contestant() const { return *contestant->get_component<Player>(); }
Player& CookieTest::Guard() const { return *guard->get_component<Player>(); }

}  // namespace cookie_test
