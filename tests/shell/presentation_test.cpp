// The small presentation components: hiding by device, link buttons, the opacity pulse, the
// drag-to-turn showcase, the reload key and the mesh-combining command.

#include <cmath>

#include "platform/core/log.h"
#include "platform/input/input_state.h"
#include "platform/render/mesh_shapes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "player/Player.h"
#include "shell/HideInPC.h"
#include "shell/MeshCombiner2.h"
#include "shell/OpenLink.h"
#include "shell/PulseOpacityAnimation.h"
#include "shell/RotateObjectController.h"
#include "shell/TestFile.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// Starts each test in a fresh, empty world; the tests add the components they need by hand instead
// of loading a scene.
class PresentationTest : public ShellTest {
protected:
    void SetUp() override { NewWorld(); }
    engine::input_state& In() { return engine::input_state::of(*w); }
};

TEST_F(PresentationTest, HideInPCHidesByFlagAndDeviceAfterADelay) {
    struct Case {
        bool hiddenInPC, hiddenInMobile, mobile, hidden;
    };
    // The eight rows cover each combination of the three inputs. The device picks which flag
    // counts: on touch `hidden` equals hiddenInMobile, otherwise it equals hiddenInPC.
    const Case cases[] = {
        {false, false, false, false}, {false, false, true, false}, {true, false, false, true}, {true, false, true, false},
        {false, true, false, false},  {false, true, true, true},   {true, true, false, true},  {true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pc " << c.hiddenInPC << " mobile " << c.hiddenInMobile << " on touch "
                                        << c.mobile);
        // Set by hand in place of a Player, and before the component exists, so it is in force
        // when the delay ends.
        Player::_isMobile = c.mobile;
        engine::object& o = w->create_object("Hint");
        auto& hide = o.add_component<HideInPC>();
        hide.HiddenInPC = c.hiddenInPC;
        hide.HiddenInMobile = c.hiddenInMobile;
        // 0.25 s is still inside the 0.3 s delay; the further 0.1 s brings the total to 0.35 s and
        // past it.
        Run(0.25f);
        EXPECT_TRUE(o.active_self()) << "waits 0.3 s";
        Run(0.1f);
        EXPECT_EQ(o.active_self(), !c.hidden);
        o.destroy();
    }
}

TEST_F(PresentationTest, HideInPCChecksAgainAtEveryActivation) {
    Player::_isMobile = false;
    engine::object& o = w->create_object("KeysHint");
    auto& hide = o.add_component<HideInPC>();
    hide.HiddenInPC = false;
    Run(0.5f);
    ASSERT_TRUE(o.active_self());
    hide.HiddenInPC = true;
    o.set_active(false);
    // Switching the object off and on starts a new delay, and the check at its end sees the
    // changed flag. 0.4 s is enough for the 0.3 s wait.
    o.set_active(true);
    Run(0.4f);
    EXPECT_FALSE(o.active_self());
}

TEST_F(PresentationTest, OpenLinkOpensItsAddressOnlyFromAButton) {
    engine::log_capture log;
    w->create_object("NoButton").add_component<OpenLink>().Link = "https://example.com/a";
    engine::object& b = w->create_object("LinkButton");
    b.add_component<engine::ui::button>();
    b.add_component<OpenLink>().Link = "https://example.com/b";
    Step();
    // Neither component may open its address merely by starting, with or without a button beside
    // it.
    EXPECT_TRUE(log.lines().empty());
    ASSERT_TRUE(engine::ui::click_by_name(*w, "LinkButton"));
    EXPECT_EQ(log.count("open_url: https://example.com/b"), 1);
    EXPECT_EQ(log.count("example.com/a"), 0);
}

TEST_F(PresentationTest, PulseFallsFromHalfToZeroThenRisesToOneInTwoHundredFrames) {
    engine::object& o = w->create_object("TapToStart");
    auto& group = o.add_component<engine::ui::canvas_group>();
    group.set_alpha(0.5f);
    o.add_component<PulseOpacityAnimation>();
    // Returns how many frames pass from the call until alpha equals the target, or -1 after 400
    // frames. The comparison is exact, so the pulse has to land on 0 and 1 precisely and not just
    // pass near them.
    auto framesUntil = [&](float target) {
        for (int frame = 1; frame <= 400; ++frame) {
            Step();
            if (group.alpha() == target) return frame;
        }
        return -1;
    };
    // Alpha moves by 0.005 a frame: 0.5 / 0.005 = 100 frames down, then 1 / 0.005 = 200 frames up,
    // counted from where the first call stopped.
    EXPECT_EQ(framesUntil(0.0f), 100);
    EXPECT_EQ(framesUntil(1.0f), 200);
    Step();
    EXPECT_LT(group.alpha(), 1.0f) << "and turns down again";

    o.set_active(false);  // a hidden menu panel stops the pulse's routine
    // Read while the object is hidden. Alpha was already falling, so a lower value after three
    // frames shows that the routine runs again and keeps its direction.
    const float at = group.alpha();
    o.set_active(true);
    Step(3);
    EXPECT_LT(group.alpha(), at) << "it carries on when shown again";
}

TEST_F(PresentationTest, OneScreenWidthOfDragIsAFullTurnTheNegativeWayAboutUp) {
    In().set_screen_size({1000, 600});
    engine::object& o = w->create_object("Showcase");
    o.transform().set_rotation(engine::euler(0, 30, 0));
    o.add_component<RotateObjectController>();
    Step();
    // Opens a new input frame, moves the pointer and runs one step. y stays at 300, so the turn
    // comes from x alone.
    auto dragTo = [&](float x) {
        In().begin_frame();
        In().set_mouse_position({x, 300});
        Step();
    };
    In().begin_frame();
    In().set_mouse_position({100, 300});
    // The press at x = 100 is the origin for the positions below. With a width of 1000, one pixel
    // is 0.36 degrees.
    In().mouse_button_down(0);
    Step();
    // 350 - 100 = 250 pixels, or 90 degrees the negative way: 30 - 90 = -60.
    dragTo(350);  // a quarter of the screen to the right
    EXPECT_LT(engine::angle(o.transform().rotation(), engine::euler(0, -60, 0)), 0.05f);
    // 1000 pixels from the press is a full turn, which brings the object back to its starting 30
    // degrees.
    dragTo(1100);
    EXPECT_LT(engine::angle(o.transform().rotation(), engine::euler(0, 30, 0)), 0.05f);
    // 250 pixels to the left of the press turns the positive way: 30 + 90 = 120.
    dragTo(-150);  // a quarter to the left of the press
    EXPECT_LT(engine::angle(o.transform().rotation(), engine::euler(0, 120, 0)), 0.05f);

    In().mouse_button_up(0);
    dragTo(900);
    EXPECT_LT(engine::angle(o.transform().rotation(), engine::euler(0, 120, 0)), 0.05f) << "released: stays";
}

TEST_F(PresentationTest, ReloadKeyAndCallRaiseTheEvent) {
    auto& file = w->create_object("TestFile").add_component<TestFile>();
    int raised = 0;
    file.EventReload.add([&] { ++raised; });
    In().begin_frame();
    In().key_down(engine::key_code::b);
    Step();
    for (int frame = 0; frame < 3; ++frame) {  // held: no new press
        // A new input frame turns the press into a held key, which must not raise the event again.
        In().begin_frame();
        Step();
    }
    In().key_up(engine::key_code::b);
    file.ReloadScene();
    // One from the key press and one from the direct call; the three held frames add none.
    EXPECT_EQ(raised, 2);
}

TEST_F(PresentationTest, MeshCombinerJoinsTheSourcesInWorldSpace) {
    auto& combiner = w->create_object("Combiner").add_component<MeshCombiner2>();
    auto& target = w->create_object("Target").add_component<engine::mesh_renderer>();
    engine::object& a = w->create_object("A");
    auto& boxA = a.add_component<engine::mesh_renderer>(engine::shapes::box());
    engine::object& b = w->create_object("B");
    b.transform().set_position({4, 0, 0});
    auto& sphereB = b.add_component<engine::mesh_renderer>(engine::shapes::sphere());
    // The null entry sits in the middle to show that it is skipped with a log line giving its
    // index, and that the source after it is still joined.
    combiner.sourceMeshFilters = {&boxA, nullptr, &sphereB};
    combiner.targetMeshFilter = &target;

    engine::log_capture log;
    combiner.CombineMeshes();
    ASSERT_TRUE(target.mesh());
    EXPECT_EQ(target.mesh()->positions.size(), boxA.mesh()->positions.size() + sphereB.mesh()->positions.size());
    // The sphere stands at x = 4 and reaches 0.5 further. Vertices left in local space would end
    // near 0.5.
    EXPECT_NEAR(target.mesh()->local_bounds.max().x, 4.5f, 1e-4f);
    EXPECT_EQ(log.count("source 1 has no mesh"), 1);

    combiner.targetMeshFilter = nullptr;
    combiner.sourceMeshFilters.clear();
    combiner.CombineMeshes();  // nothing to do, nothing breaks
}

}  // namespace
}  // namespace shell_test
